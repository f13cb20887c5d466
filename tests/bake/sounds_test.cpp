/*
 * Bakes sounds from ABC scores and layered sound recipes and checks what comes out. One test
 * renders a track in memory. The others write sources below a scratch root, bake them, and read
 * back the list, the OGG files or the error. Baked files and cache stay in place between two bakes
 * of one test, so the second has earlier results to replace.
 */
#include "sound/sounds.h"

#include <filesystem>
#include <string>

#include <gmock/gmock.h>
#include <unistd.h>

#include "common/error.h"
#include "common/files.h"
#include "common/json_file.h"
#include "sound/track.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// A quarter note at 120 lasts half a second, so a full 4/4 bar under this head takes two seconds.
const std::string scoreHead = "X:1\nT:晚照 · Glow\nM:4/4\nL:1/4\nQ:1/4=120\nK:C\n%%MIDI program 14\n";

class SoundBake : public testing::Test {
protected:
    void TearDown() override { fs::remove_all(root); }
    void Bake() const { BakeSounds(root / "source", root / "baked", root / "cache"); }

    // The process id keeps test programs that run side by side apart. Tests within one process
    // share the path, which is why TearDown has to empty it.
    const fs::path root = fs::temp_directory_path() / ("duskvale-sound-test-" + std::to_string(getpid()));
};

TEST(Track, LastsExactlyItsBarsAndRingsOnIntoItsOwnStart) {
    // Two seconds of rest, then four at half the speed that end on a bell.
    const Wave loop = RenderTrack(Studio(), scoreHead + "z4 | [Q:1/4=60] z3 c |\n");
    EXPECT_NEAR(loop.Frames(), FramesIn(6), 50) << "a change of tempo may come one MIDI tick late";

    // The score opens with a rest, so sound in the first tenth of a second can only be the final
    // bell ringing on past the end of the loop.
    Wave opening = loop;
    opening.samples.resize(FramesIn(0.1) * loop.channels);
    EXPECT_GT(opening.Peak(), loop.Peak() / 20);
}

TEST_F(SoundBake, ListsTracksAndVariantsAndFollowsAnEdit) {
    WriteFile(root / "source/music/glow.abc", scoreHead + "CDEG | A2 z2 |\n");
    WriteFile(root / "source/sound/a.sounds", "sound beep\nvariants 0 12\nlayer 0.5 0 synth 0.4 sine 440\n");
    Bake();
    Json list = ReadJson(root / "baked/sounds.json");
    EXPECT_EQ(list["music/glow"], (Json{{"file", "music/glow.ogg"}, {"name", "晚照 · Glow"}, {"seconds", 4.0}}));
    EXPECT_NEAR(list["sound/beep_1"]["seconds"], 0.4, 0.03) << "the leading silence is cut";
    EXPECT_NEAR(list["sound/beep_2"]["seconds"], 0.2, 0.03) << "an octave up is twice as fast";
    EXPECT_TRUE(ReadFile(root / "baked/sound/beep_2.ogg").starts_with("OggS"));

    WriteFile(root / "source/sound/a.sounds", "sound beep\nvariants 0\nlayer 0 0 synth 0.8 sine 440\n");
    Bake();
    list = ReadJson(root / "baked/sounds.json");
    EXPECT_NEAR(list["sound/beep_1"]["seconds"], 0.8, 0.03);
    // The edited recipe has one variant left, so the second file of the first bake must be gone.
    EXPECT_FALSE(fs::exists(root / "baked/sound/beep_2.ogg"));
}

TEST_F(SoundBake, ABadSourceIsNamedWithItsFault) {
    const struct {
        std::string file, text, fault;
    } cases[] = {
        {"music/short_bar.abc", scoreHead + "CDEG | CDE | CDEG | C4 |\n", "Bar 1 has 3"},
        {"music/nameless.abc", "X:1\nK:C\nCDEG|\n", "no title"},
        {"sound/typo.sounds", "sound a\n# a remark\nloudnes -20\n", "line 3"},
        {"sound/tuba.sounds", "sound a\nlayer 0 0 notes tuba 0.1 C\n", "no instrument tuba"},
        {"sound/effect.sounds", "sound a\nlayer 0 0 synth 0.1 sine 440 | lowpass\n", "sound/a: sox failed"},
        {"sound/empty.sounds", "sound a\n", "silent"},
        {"sound/twice.sounds", "sound a_1\nsound a\nvariants 0\n", "sound/a_1 is defined twice"},
    };
    // A broken source left in place would also spoil the bakes of the cases after it, so the
    // folder is emptied each time. In the last case, variant 1 of "a" takes the name a_1, which is
    // already in use.
    for (const auto& [file, text, fault] : cases) {
        WriteFile(root / "source" / file, text);
        EXPECT_THAT([this] { Bake(); }, testing::ThrowsMessage<SourceError>(AllOf(HasSubstr(file), HasSubstr(fault))));
        fs::remove_all(root / "source");
    }
}

}  // namespace
}  // namespace bake
