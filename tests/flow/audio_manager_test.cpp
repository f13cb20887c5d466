/*
 * Checks how soon a sound may repeat, how battle music is chosen and what an empty list does. The
 * game is started for each test, calls go to the one AudioManager instance, and the outcome is
 * read from what is sounding and from the music source.
 */
#include "flow/sound/audio_manager.h"

#include "framework/audio/audio_system.h"
#include "support/game_fixture.h"

using namespace testing;

namespace {

class Catalogue : public GameFixture {
protected:
    void SetUp() override { Start(); }
    static AudioManager& Sounds() { return *AudioManager::Instance; }
    static AudioManager::Clip Track() { return VelkFrame::AudioSystem::audioModule->BGAudioSource->clip; }
};

TEST_F(Catalogue, AFrequentSoundIsHeldForATenthOfASecondAndHoldsNoOther) {
    Sounds().AchievementUnlockedAudio();
    Sounds().GetCoinSoundArrayOnShot();
    EXPECT_THAT(Sounding(), Contains(StartsWith("sound/get_coin")));
    Run(0.05f);
    Sounds().AchievementUnlockedAudio();
    EXPECT_THAT(Sounding(), Contains("sound/achievement_unlocked").Times(1));
    // Makes 0.12 seconds since the first sound, past the tenth; the call at 0.05 was dropped.
    Run(0.07f);
    Sounds().AchievementUnlockedAudio();
    EXPECT_THAT(Sounding(), Contains("sound/achievement_unlocked").Times(2));
}

TEST_F(Catalogue, TheDrawAvoidsThePlayingTrackUnlessItIsTheOnlyOne) {
    // A single draw could differ by luck; twenty in a row hardly can.
    for (int i = 0; i < 20; ++i) {
        const auto* before = Track();
        Sounds().PlayBGMBattle();
        EXPECT_NE(Track(), before);
        EXPECT_THAT(ShownTexts(), Contains(Track()->name));
    }
    // With the playing track as the sole entry, it has to be drawn again.
    Sounds().bgmArrayBattle = {Track()};
    Sounds().PlayBGMBattle();
    EXPECT_EQ(Track(), Sounds().bgmArrayBattle.front());
}

TEST_F(Catalogue, AnEmptyListIsReportedAndPlaysNothing) {
    const auto before = Sounding();
    Sounds().hurtSoundArray.clear();
    Sounds().HurtSoundArrayOnShot();
    EXPECT_EQ(Sounding(), before);
    // Counts the errors and empties the fixture's list in one go.
    EXPECT_THAT(std::exchange(errors, {}), SizeIs(1));
}

}  // namespace
