/*
 * Drives the music scene through its buttons, its list and its progress bar, and checks the sound
 * source, the panel and the dancing rings against one another. SetUp enters the scene, whose
 * player starts on track 0, and the static helpers look the player up afresh on each call, so they
 * stay valid when a test leaves the scene and comes back. Some tests feed the player by hand, with
 * a seek or a made-up spectrum, to reach a moment that would take long to come by itself.
 */
#include <algorithm>

#include "battle/spawn/canva_manager.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "flow/player/audio_play_manager.h"
#include "flow/player/program_create_shape.h"
#include "flow/scenes/main_menu_manager.h"
#include "screens/player/ui_audio_player.h"
#include "screens/player/ui_song_list_pre.h"
#include "support/game_fixture.h"

using namespace engine;

namespace {

class MusicPlayer : public GameFixture {
protected:
    void SetUp() override {
        Start();
        Enter(GameData::sceneName_AudioPlay);
    }
    static AudioPlayManager& Player() { return *AudioPlayManager::Instance; }
    static UI_AudioPlayer& Panel() { return *Player().panel; }
    static AudioSource& Source() { return *Player().audioSource; }
    static int LastTrack() { return static_cast<int>(Player().audios.size()) - 1; }

    /// The source, the title and the list agree on it.
    static void ExpectPlaying(int track) {
        const AudioClip* clip = Player().audios.at(static_cast<std::size_t>(track));
        EXPECT_TRUE(Source().IsPlaying());
        EXPECT_EQ(Source().clip, clip);
        EXPECT_EQ(Panel().nameText->Text(), clip->name);
        for (const auto& item : Panel().songList) {
            // Comparing two conditions checks both directions: the playing row must be green and
            // the others must not be.
            EXPECT_EQ(item->bg->color == CanvaManager::Instance->audioGreen, item->id == track) << item->id;
        }
    }
    // Stops in the frame in which the source reports its end, before the test has let the player
    // react. Callers therefore step a few frames before they look for the next track. The
    // assertion leaves only this helper, not the calling test.
    void PlayOut() {
        Player().GoOnMusicWithPro(1);
        ASSERT_TRUE(RunUntil([] { return Source().HasEnded(); }, 2));
    }
    void PointAtBar(PointerInput::Action action, float share) {
        const Rect track = Panel().musicProSli->handle->GetNode().GetAbove<UiRect>(1)->OnCanvas();
        // A share of 0.2 on a bar from 100 to 600 gives x = 200.
        const Vec2 point(std::lerp(track.min.x, track.max.x, share), track.Centre().y);
        // The bar is measured in canvas units while pointer events carry screen positions, hence
        // the conversion.
        Controls().Feed({.action = action, .position = Canvas::ToScreen(point)});
        Step();
    }
};

TEST_F(MusicPlayer, ButtonsAndListChooseTheTrack) {
    ExpectPlaying(0);
    Click(*Panel().frontButton);
    // Going back from track 0 wraps round to the last one, and going on from there returns to 0.
    ExpectPlaying(LastTrack());
    Click(*Panel().nextButton);
    ExpectPlaying(0);
    Click(*Panel().songList[2]->thisButton);
    ExpectPlaying(2);
    // A second of play tells the two outcomes apart: had the click on the playing track restarted
    // it, the position would be near 0.
    Run(1);
    Click(*Panel().songList[2]->thisButton);
    EXPECT_GT(Source().Position(), 1);
}

TEST_F(MusicPlayer, GoesOnAtTheEndOfATrackOrRepeatsIt) {
    Player().ChangeSong(LastTrack());
    PlayOut();
    Step(3);
    ExpectPlaying(0);

    Click(*Panel().loopTog);
    PlayOut();
    Step(3);
    ExpectPlaying(0);
    // The track number is 0 either way, so the low position is what proves the repeat.
    EXPECT_LT(Source().Position(), 0.1f);
}

TEST_F(MusicPlayer, PlaysOnAfterASeekInTheFrameInWhichTheTrackEnds) {
    PlayOut();
    // Comes after the end was reached but before another frame runs. The seek has to win, or the
    // player would move on to track 1.
    Player().GoOnMusicWithPro(0.5f);
    Run(1);
    ExpectPlaying(0);
}

TEST_F(MusicPlayer, PauseHoldsTrackAndRingsUntilPlayOrAnotherTrack) {
    Click(*Panel().pauseButton);
    const float position = Source().Position();
    const float turn = Player().pcs->GetNode().LocalRotation();
    Run(1);
    EXPECT_EQ(Source().Position(), position);
    EXPECT_EQ(Player().pcs->GetNode().LocalRotation(), turn);
    Click(*Panel().playButton);
    EXPECT_GT(Source().Position(), position);
    // Position and turn have already moved on here because the click itself lets frames pass.
    EXPECT_NE(Player().pcs->GetNode().LocalRotation(), turn);

    Click(*Panel().pauseButton);
    Click(*Panel().nextButton);
    ExpectPlaying(1);
    // Choosing a track while paused also ends the pause, so the pause button is back.
    EXPECT_TRUE(CanClick(*Panel().pauseButton));
}

TEST_F(MusicPlayer, TheBarStaysWhereItIsHeldAndSeeksWhenLetGo) {
    PointAtBar(PointerInput::Action::Down, 0.2f);
    PointAtBar(PointerInput::Action::Move, 0.5f);
    Run(1);
    EXPECT_NEAR(Panel().musicProSli->Value(), 0.5f, 0.01f);
    // While held, the bar shows 0.5 but the sound plays on from the start; only letting go seeks.
    EXPECT_LT(Source().Position(), 2);
    PointAtBar(PointerInput::Action::Up, 0.5f);
    Run(2);
    // Two seconds have run since the release, so a track of 100 seconds stands at 52.
    EXPECT_NEAR(Source().Position(), Source().clip->length / 2 + 2, 0.2f);
    EXPECT_NEAR(Panel().musicProSli->Value(), Source().Position() / Source().clip->length, 0.001f);

    Panel().MusicProSliSet(12.34f, 185);
    EXPECT_EQ(Panel().proText->Text(), "12.3/185.0");
}

TEST_F(MusicPlayer, TheVolumeIsAFactorOnThatOfTheOptions) {
    Game().gameSettingGz.musicValueCoe = 0.8f;
    Click(*Panel().volSli);
    // The click lands in the middle of the slider, at 0.5, and 0.8 * 0.5 = 0.4.
    EXPECT_NEAR(Source().volume, 0.4f, 0.01f);
}

TEST_F(MusicPlayer, TheRingsDanceToEveryTrackAndStayInBounds) {
    const ProgramCreateShape& shape = *Player().pcs;
    for (int track = 0; track <= LastTrack(); ++track) {
        Player().ChangeSong(track);
        Player().GoOnMusicWithPro(0.4f);
        Run(0.5f);
        std::vector<float> least(shape.visableGroups.size(), 2);
        std::vector<float> most(shape.visableGroups.size(), 0);
        for (int frame = 0; frame < 180; ++frame) {
            Step();
            for (std::size_t i = 0; i < most.size(); ++i) {
                // The rings rest on a circle of radius 1. A point at 1.3 on the outer line is 0.3
                // outwards, and its partner on the inner line must then lie at 0.7.
                const float outwards = glm::length(shape.line->points.at(i)) - 1;
                ASSERT_NEAR(glm::length(shape.line2->points.at(i)), 1 - outwards, 1e-3f);
                ASSERT_GT(outwards, -1e-3f);
                ASSERT_LT(outwards, VisableGroup::kReach);
                least[i] = std::min(least[i], outwards);
                most[i] = std::max(most[i], outwards);
            }
        }
        int lively = 0;
        // Adds 1 for a spoke whose swing over the 180 frames exceeds 0.1; six such spokes are
        // enough, as quiet bands may hardly move.
        for (std::size_t i = 0; i < most.size(); ++i) lively += most[i] - least[i] > 0.1f;
        EXPECT_GE(lively, 6) << Source().clip->name;
    }
    // The line repeats its first point at the end, which closes the ring.
    EXPECT_EQ(shape.line->points.back(), shape.line->points.front());
}

TEST_F(MusicPlayer, EachSpokeFollowsItsOwnValueOfTheSpectrum) {
    VisableGroup& third = *Player().vgList.at(2);
    // Both links start from zero so that the result of a single LateUpdate depends on the sample
    // alone.
    third.link1->LocalPosition() = third.link2->LocalPosition() = Vec3(0);
    Player().samples.fill(0);
    // The group at index 2 reads sample 166, and 0.002 comes out a hundredfold: 0.2 outwards for
    // one link and -0.2 for the other.
    Player().samples[166] = 0.002f;
    third.LateUpdate();
    EXPECT_FLOAT_EQ(third.link1Pos.x, 0.2f);
    EXPECT_FLOAT_EQ(third.link2Pos.y, -0.2f);
}

TEST_F(MusicPlayer, ASecondVisitReusesWhatTheFirstGaveBack) {
    // Copies of the lists, since the scene that owns the originals is left below.
    const std::vector groups = Player().vgList;
    const std::vector items = Panel().songList;
    // Leaves the first visit on track 1, so a row given back in green would show up on the second
    // visit, which starts at 0.
    Click(*Panel().nextButton);
    Run(1);
    Click(*Panel().backButton);
    FinishLoading();
    ASSERT_TRUE(MainMenuManager::Instance);
    EXPECT_THAT(groups, testing::Each(testing::IsTrue()));

    Enter(GameData::sceneName_AudioPlay);
    Run(1);
    // The same rows must come back, but their order is free.
    EXPECT_THAT(Panel().songList, testing::UnorderedElementsAreArray(items));
    ExpectPlaying(0);
    // Shows that a reused row answers for its new track and not for the one it had before.
    Click(*Panel().songList[3]->thisButton);
    ExpectPlaying(3);
}

TEST_F(MusicPlayer, TheLayoutHoldsForEveryTitle) {
    for (int track = 0; track <= LastTrack(); ++track) {
        Player().ChangeSong(track);
        Step();
        ExpectSoundLayout(Panel());
    }
}

}  // namespace
