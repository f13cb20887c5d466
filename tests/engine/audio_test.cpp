/*
 * Plays clips through an AudioSource and judges them by the samples the Mixer leaves after each
 * world step. Every test runs once with silent output and once with loopback, and expects the same
 * positions, endings and reports from both; what can be heard is the difference. Listen moves the
 * clock, so each call also advances whatever is playing.
 */
#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/engine_fixture.h"
#include "engine/platform/machine.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Audio : public testing::TestWithParam<AudioOutput> {
protected:
    /// Runs for that long, and gives the loudest sample of the last half.
    float Listen(float seconds) {
        float peak = 0;
        // Fifty steps make a second. Two seconds are 100 steps, of which the last 50 count, so
        // sound left over from before a change has time to fade.
        for (int frames = RoundToInt(seconds * 50), left = frames; left > 0; --left) {
            world.Step(0.02f);
            if (left > frames / 2) continue;
            for (const float sample : WorldState<Mixer>().LastFrame()) peak = std::max(peak, std::abs(sample));
        }
        return peak;
    }
    bool Hears(float seconds) { return Listen(seconds) > 0.002f; }

    const bool audible = GetParam() == AudioOutput::Loopback;
    // The world comes before the source, since a node needs a world to be created in.
    World world{{.assetFolder = FindAssetFolder("duskvale"), .audio = GetParam()}};
    AudioSource& source = Node::Create("source").Add<AudioSource>();
};

TEST_P(Audio, ATrackPausesSeeksLoopsAndEndsOnTheSameClockWithOrWithoutADevice) {
    source.clip = Store().Load<AudioClip>("music/menu");
    source.Play();
    EXPECT_EQ(Hears(2), audible);
    std::array<float, AudioSource::kSpectrumSize> spectrum{};
    source.GetSpectrum(spectrum);
    // Not tied to audible: the spectrum must have a clear peak even without sound output.
    EXPECT_GT(std::ranges::max(spectrum), 100 * spectrum.back());

    source.Pause();
    EXPECT_FALSE(Hears(1));
    EXPECT_NEAR(source.Position(), 2, 0.01);
    source.UnPause();
    source.mute = true;
    EXPECT_FALSE(Hears(1));
    source.mute = false;

    source.loop = true;
    source.Seek(source.clip->length - 1);
    EXPECT_EQ(Hears(3), audible);
    // One second plays to the end, the other two from the start again, hence position 2.
    EXPECT_NEAR(source.Position(), 2, 0.01);

    source.loop = false;
    source.Seek(source.clip->length - 1);
    EXPECT_FALSE(Hears(3));
    EXPECT_TRUE(source.HasEnded());
    source.loop = true;
    EXPECT_FALSE(Hears(3)) << "what has ended stays silent until it is played again";
}

TEST_P(Audio, AShotSoundsOnceAtItsVolume) {
    const auto* clip = Store().Load<AudioClip>("sound/win");
    source.PlayOneShot(clip);
    const float full = Listen(0.4f);
    // The half that counts begins after the clip's whole length, so a shot that repeated would be
    // heard.
    EXPECT_FALSE(Hears(2 * clip->length + 1));
    source.PlayOneShot(clip, 0.5f);
    EXPECT_NEAR(Listen(0.4f), full / 2, 0.01);
    // Silence would satisfy the comparison of volumes as well, so this makes sure that loopback
    // really gave sound.
    EXPECT_EQ(full > 0.01f, audible);
}

TEST_P(Audio, ABrokenFileIsReportedOnceWithKeyAndFile) {
    std::vector<std::string> lines;
    const console::Capture capture([&](auto, std::string_view line) { lines.emplace_back(line); });
    AudioClip broken;
    broken.key = "sound/broken";
    broken.file = "sounds.json";
    broken.length = 1;
    source.clip = &broken;
    source.Play();
    source.PlayOneShot(&broken);
    std::array<float, AudioSource::kSpectrumSize> spectrum{};
    source.GetSpectrum(spectrum);
    EXPECT_FALSE(Hears(0.2f));
    // Play, PlayOneShot and GetSpectrum all meet the broken clip, but a single line may come out.
    EXPECT_THAT(lines, ElementsAre(AllOf(HasSubstr("sound/broken"), HasSubstr("sounds.json"))));
}

INSTANTIATE_TEST_SUITE_P(Outputs, Audio, testing::Values(AudioOutput::Silent, AudioOutput::Loopback),
                         [](const auto& test) { return test.param == AudioOutput::Silent ? "Silent" : "Loopback"; });

}  // namespace
