/*
 * Drives music, one-shot effects and playlists through AudioSystem, then reads the outcome from
 * the engine's audio sources and from the pool of effect players. Time moves only when a test
 * steps it, in quarter seconds, so the clip lengths of 1 and 3 seconds decide what has ended at a
 * given check. An effect player passes from the pool to the playing list and back once its clip is
 * over.
 */
#include "engine/time/clock.h"
#include "framework/audio/audio_system.h"
#include "framework/event/event_system.h"
#include "framework/framework_fixture.h"
#include "framework/res/res_system.h"

namespace VelkFrame {
namespace {

class AudioTest : public FrameworkTest {
protected:
    static const engine::AudioClip* Clip(const std::string& name, float length) {
        engine::AudioClip& clip = engine::Store().Add(name, engine::AudioClip());
        clip.name = name;
        clip.length = length;
        return ResSystem::LoadAsset<engine::AudioClip>(name);
    }
    int Waiting() const { return audio.Pool().Count("AudioPlay"); }
    // Works in quarter-second frames, so 1.25 gives five steps; a remainder below a quarter is cut
    // off.
    void Pass(float seconds) { Step(static_cast<int>(seconds * 4), 0.25f); }

    // Must stay declared above the music reference, which is initialised from it.
    AudioModule& audio = *AudioSystem::audioModule;
    engine::AudioSource& music = *audio.BGAudioSource;
    const engine::AudioClip* brief = Clip("brief", 1);
    const engine::AudioClip* lengthy = Clip("lengthy", 3);
};

TEST_F(AudioTest, AVolumeIsTheProductOfItsThreeFactors) {
    playerVolumes = {.musicValueCoe = 0.5f, .soundValueCoe = 0.25f};
    AudioSystem::PlayOnShot(brief);
    const engine::AudioSource& effect = *audio.Playing().at(0);
    const auto volumes = [&] { return std::vector{music.volume, effect.volume}; };
    EXPECT_THAT(volumes(), ElementsAre(1, 0.25f));
    // The playing effect already has the player's factor of 0.25, while the music takes up its 0.5
    // with this call.
    AudioSystem::UpdateBgm();
    EXPECT_THAT(volumes(), ElementsAre(0.5f, 0.25f));
    AudioSystem::SetGlobalVolume(0.5f);
    EXPECT_THAT(volumes(), ElementsAre(0.25f, 0.125f));
    AudioSystem::PlayBGAudio(lengthy, true, 0.5f);
    // Without a volume argument the earlier 0.5 stays in force: 0.5 global, 0.5 own and 0.5 from
    // the player make 0.125.
    AudioSystem::PlayBGAudio(lengthy);
    AudioSystem::SetEffectVolume(0);
    EXPECT_THAT(volumes(), ElementsAre(0.125f, 0));
    AudioSystem::SetIsMute(true);
    EXPECT_TRUE(music.mute && effect.mute);

    playerVolumes.reset();
    // With the player's settings still present this would give 1 * 0.5 * 0.5 = 0.25.
    AudioSystem::SetBGVolume(1);
    EXPECT_EQ(music.volume, 0.125f) << "without the player's settings it keeps its volume";
}

TEST_F(AudioTest, MusicLoopsByDefault) {
    AudioSystem::PlayBGAudio(brief);
    Pass(2);
    EXPECT_TRUE(music.IsPlaying());
    AudioSystem::PlayBGAudio(brief, false);
    Pass(2);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioTest, PlayersOutlastScenesAndReturnAfterTheirClipInScaledTime) {
    int ended = 0;
    for (int i = 0; i < 21; ++i) AudioSystem::PlayOnShot(brief, nullptr, true, 1, false, [&ended] { ++ended; });
    EXPECT_THAT(audio.Playing().back()->OneShots(), ElementsAre(brief));
    LoadEmptyScene();
    // At scale 0 the two stepped seconds do not count towards the one-second clip, so no player
    // comes back.
    engine::Time().timeScale = 0;
    Pass(2);
    EXPECT_EQ(Waiting(), 0);

    engine::Time().timeScale = 1;
    // One quarter-second step more than the clip lasts.
    Pass(1.25f);
    EXPECT_EQ(Waiting(), 21);
    EXPECT_EQ(ended, 21);
    EXPECT_THAT(audio.Playing(), IsEmpty());
    EXPECT_EQ(engine::Store().UseCount(*brief), 0);
}

TEST_F(AudioTest, APlayerIsSavedFromItsOwnersEndAlsoAfterAShorterShot) {
    auto& owner = engine::Node::Create("Owner").Add<engine::Component>();
    AudioSystem::PlayOnShot(lengthy, &owner);
    AudioSystem::PlayOnShot(brief, &owner);
    EXPECT_EQ(owner.GetNode().ChildCount(), 2);
    Pass(2);
    LoadEmptyScene();
    // An assertion, because front() below needs an element. The shorter shot is over after two
    // seconds, which leaves one non-null player.
    ASSERT_THAT(audio.Playing(), ElementsAre(testing::IsTrue()));
    const engine::AudioSource& saved = *audio.Playing().front();
    EXPECT_TRUE(saved.GetNode().IsActiveInTree());
    EXPECT_THAT(saved.OneShots(), ElementsAre(lengthy)) << "the rescued voice sounds on";
    Pass(2);
    // Two seconds before the scene change and two after it exceed the clip's three, so the saved
    // player is back as well; one lost with its owner would be missing here.
    EXPECT_EQ(Waiting(), 20);
}

TEST_F(AudioTest, APlaylistGoesRoundAndStandsStillWhilePaused) {
    std::vector<std::string> names;
    EventSystem::AddEventListener("播放新的bgm", [&names](const std::string& name) { names.push_back(name); });
    // An empty list announces nothing, as the names checked below show.
    AudioSystem::PlayBGAudioWithClips({});
    AudioSystem::PlayBGAudioWithClips({brief, lengthy});
    AudioSystem::PauseBGAudio();
    Pass(5);
    EXPECT_THAT(names, ElementsAre("brief"));
    AudioSystem::UnPauseBGAudio();
    // One second of the first clip and three of the second bring the list round to its start,
    // which announces the first clip again.
    Pass(4);
    EXPECT_THAT(std::exchange(names, {}), ElementsAre("brief", "lengthy", "brief"));

    // Replaces the running list, and the stop then ends this one too, so five seconds bring no
    // further name.
    AudioSystem::PlayBGAudioWithClips({lengthy});
    AudioSystem::StopBGAudio();
    Pass(5);
    EXPECT_THAT(names, ElementsAre("lengthy")) << "neither playlist goes on";
    EXPECT_EQ(music.clip, nullptr);
}

}  // namespace
}  // namespace VelkFrame
