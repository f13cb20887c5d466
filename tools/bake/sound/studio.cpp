/*
 * Passes sound through abc2midi, fluidsynth, sox and oggenc. A step writes its input, if it has
 * one, to a fixed file in the scratch folder, has Run start the program there, and reads the
 * result back into memory. The methods are const but share those files, so a Studio can serve only
 * one thread at a time. Samples travel as raw 32-bit floats until Encode turns them into 16-bit
 * integers.
 */
#include "sound/studio.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <stdexcept>

#include <glib.h>

#include "common/files.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

// Bare names suffice because Run makes `folder` the working directory of the program.
constexpr const char* inputFile = "source";
constexpr const char* outputFile = "result";
/// sox works in whole numbers, so its filters clip unless they are given room.
constexpr double soxPeakDecibels = -18;

Arguments Join(std::initializer_list<Arguments> parts) {
    Arguments all;
    for (const Arguments& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Raw samples have no header, so sox must be told their type, rate and channels, in front of the
// name that they describe.
Arguments SoxFile(const std::string& name, int channels) {
    return {"-t", "f32", "-r", std::to_string(sampleRate), "-c", std::to_string(channels), name};
}

template <typename Sample>
std::string_view Bytes(const std::vector<Sample>& samples) {
    // Only a view: the vector must outlive it unchanged. Three floats give 12 bytes.
    return {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(Sample)};
}

// Takes ownership of a string from GLib and frees it even if copying throws; null becomes empty
// text.
std::string TakeText(char* text) {
    const std::unique_ptr<char, decltype(&g_free)> owned(text, g_free);
    return text ? text : "";
}

}  // namespace

Studio::Studio() {
    // mkdtemp overwrites the six X in place, so it needs a string that it may change.
    std::string name = (fs::temp_directory_path() / "duskvale-sound-XXXXXX").string();
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the folder " + name);
    folder = name;
}

Studio::~Studio() {
    // A destructor must not throw, so a folder that cannot be removed is left behind.
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::string Studio::Compile(std::string_view score) const {
    WriteFile(folder / inputFile, score);
    // abc2midi reports success whatever it has complained of.
    const std::string report = Run({"abc2midi", inputFile, "-o", outputFile});
    if (report.find("Error") != std::string::npos || report.find("Warning") != std::string::npos) {
        throw std::runtime_error("abc2midi objects:\n" + report);
    }
    return ReadFile(folder / outputFile);
}

Wave Studio::Perform(std::string_view midi, Room room) const {
    WriteFile(folder / inputFile, midi);
    // Loaded this way, with no instrument selected, only the samples that the piece plays are ever unpacked.
    WriteFile(folder / "setup", "load \"" SOUND_FONT "\" 0\n");
    // With `-F` the piece is rendered into a file instead of played aloud, and `-i` keeps
    // fluidsynth from waiting for typed commands.
    Arguments command{"fluidsynth", "-niq", "-f", "setup", "-T", "raw", "-O", "float", "-F", outputFile};
    for (const std::string& setting :
         Arguments{"synth.default-soundfont=", "synth.dynamic-sample-loading=1", "synth.lock-memory=0",
                   "player.reset-synth=0", "synth.sample-rate=" + std::to_string(sampleRate), "synth.chorus.active=0",
                   room == Room::Hall ? "synth.reverb.active=1" : "synth.reverb.active=0", "synth.reverb.room-size=0.7",
                   "synth.reverb.damp=0.4", "synth.reverb.level=0.7"}) {
        command.insert(command.end(), {"-o", setting});
    }
    Run(Join({command, {inputFile}}));
    return ReadOutput(2);
}

Wave Studio::Synthesise(const Arguments& synth) const {
    // `-n` stands for no input file: the `synth` effect makes the sound, and its leading length
    // decides when it ends.
    return Sox({"-r", std::to_string(sampleRate), "-n"}, Join({{"synth"}, synth}), 1);
}

Wave Studio::Process(Wave wave, const Arguments& effects, int channels) const {
    const float peak = wave.Peak();
    // Scaling a silent wave would divide by zero. Any other is brought to the same peak, however
    // loud it came in, which is why callers set the level afterwards.
    if (peak == 0) throw std::runtime_error("it is silent");
    wave.Amplify(Amplitude(soxPeakDecibels) / peak);
    WriteFile(folder / inputFile, Bytes(wave.samples));
    return Sox(SoxFile(inputFile, wave.channels), effects, channels);
}

std::string Studio::Encode(const Wave& wave) const {
    std::vector<std::int16_t> whole;
    whole.reserve(wave.samples.size());
    // Counts on samples from -1 to 1, which become -32767 to 32767; 0.5 becomes 16384.
    for (const float sample : wave.samples) whole.push_back(static_cast<std::int16_t>(std::lrint(sample * INT16_MAX)));
    WriteFile(folder / inputFile, Bytes(whole));
    // oggenc would otherwise pick a random serial number, and equal sounds would differ in their
    // bytes. It takes raw input as 16-bit unless told otherwise.
    Run({"oggenc", "--quiet", "--quality=5", "--serial=1", "--raw", "--raw-chan=" + std::to_string(wave.channels),
         "--raw-rate=" + std::to_string(sampleRate), "-o", outputFile, inputFile});
    return ReadFile(folder / outputFile);
}

std::string Studio::Run(Arguments command) const {
    // An old result would pass the check for existence below and be taken for this program's
    // output.
    fs::remove(folder / outputFile);
    std::vector<char*> argv;
    // These pointers reach into `command`, which is a copy of its own and must not change until
    // the program has ended.
    for (std::string& argument : command) argv.push_back(argument.data());
    argv.push_back(nullptr);

    char* printed = nullptr;
    char* complaints = nullptr;
    int status = 0;
    // False means that the program could not be started; one that ran and failed is seen in
    // `status`.
    if (!g_spawn_sync(folder.c_str(), argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, &printed,
                      &complaints, &status, nullptr)) {
        throw std::runtime_error("cannot start " + command.front() + "; is it installed?");
    }
    const std::string report = TakeText(printed) + TakeText(complaints);
    if (status != 0 || !fs::exists(folder / outputFile)) {
        throw std::runtime_error(command.front() + " failed:\n" + report);
    }
    return report;
}

// The order counts for sox: input, then output, then the effects.
Wave Studio::Sox(const Arguments& input, const Arguments& effects, int channels) const {
    // -R makes the noise the same in every bake.
    Run(Join({{"sox", "-R"}, input, SoxFile(outputFile, channels), effects}));
    return ReadOutput(channels);
}

Wave Studio::ReadOutput(int channels) const {
    const std::string bytes = ReadFile(folder / outputFile);
    // Dividing drops an incomplete last sample: 10 bytes give 2 floats, and the copy stops after
    // 8.
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    bytes.copy(reinterpret_cast<char*>(wave.samples.data()), wave.samples.size() * sizeof(float));
    return wave;
}

}  // namespace bake
