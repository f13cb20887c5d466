/*
 * Turns the text of a .sounds file into recipes, line by line. ParseRecipes cuts off comments and
 * hands each line to ReadLine, which opens a new entry at `sound` and otherwise adds to the last
 * one, so a line belongs to the nearest `sound` above it. Layers come out as either sox arguments
 * or a finished ABC score. Variants are multiplied out after the last line, so they copy the whole
 * entry wherever their own line stands in it.
 */
#include "sound/recipe.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

namespace bake {

namespace {

/// A recipe as written, which may stand for several sounds.
struct Entry {
    Recipe recipe;
    // Semitones, one number for each sound to make; empty if the recipe stands for a single sound.
    // Several `variants` lines add up.
    std::vector<double> variants;
};

template <typename Value>
Value Read(std::istream& words, std::string_view what) {
    Value value{};
    if (!(words >> value)) throw std::runtime_error(fmt::format("expected {}", what));
    return value;
}

double ReadSeconds(std::istream& words) {
    const auto seconds = Read<double>(words, "a time in seconds");
    if (seconds < 0) throw std::runtime_error("a time cannot be negative");
    return seconds;
}

/// The words up to the next `|` or the end of the line.
Arguments ReadPart(std::istream& words) {
    Arguments part;
    // The `|` is swallowed, so the next read starts behind it. It divides only when it stands
    // alone between spaces: `a|b` is one word.
    for (std::string word; words >> word && word != "|";) part.push_back(word);
    return part;
}

/// The lines of a score that choose an instrument. Plucked and struck ones ring on under the next note.
std::string InstrumentLines(const std::string& name) {
    struct Instrument {
        int program;
        bool rings;
    };
    static const std::map<std::string, Instrument> instruments{
        {"celesta", {8, true}},   {"glockenspiel", {9, true}}, {"marimba", {12, true}}, {"bell", {14, true}},
        {"dulcimer", {15, true}}, {"harp", {46, true}},        {"timpani", {47, true}}, {"strings", {48, false}},
        {"choir", {52, false}},   {"flute", {73, false}},      {"bamboo", {77, false}}, {"lute", {106, true}},
        {"zither", {107, true}},  {"kalimba", {108, true}},    {"horn", {111, false}},  {"woodblock", {115, true}},
        {"drum", {116, true}}};
    // Channel 10 is the percussion channel of General MIDI, where each pitch is a different drum.
    if (name == "kit") return "%%MIDI channel 10\n%%MIDI program 0\n";
    const auto found = instruments.find(name);
    if (found == instruments.end()) throw std::runtime_error("there is no instrument " + name);
    // Controller 64 is MIDI's sustain pedal: 127 holds it down, 0 lets each note stop at its
    // written length.
    return fmt::format("%%MIDI program {}\n%%MIDI control 64 {}\n", found->second.program,
                       found->second.rings ? 127 : 0);
}

std::string ReadScore(std::istream& words) {
    const std::string instrument = InstrumentLines(Read<std::string>(words, "an instrument"));
    // The length of a quarter note, which is also the length of a note without a number. A step of
    // 0.25 gives a tempo of 240 and a closing rest of 6 quarters. The tempo is rounded to a whole
    // number, so 0.7 becomes 86 beats a minute, or about 0.698 seconds.
    const double step = ReadSeconds(words);
    if (step == 0) throw std::runtime_error("a note cannot last no time");
    std::string notes;
    for (const std::string& word : ReadPart(words)) notes += word + ' ';
    // The closing rest, about a second and a half, lets the last note ring.
    return fmt::format("X:1\nT:Layer\nM:none\nL:1/4\nQ:1/4={}\nK:C\n{}%%MIDI beat 100 100 100 1\n{}z{}\n",
                       std::lround(60 / step), instrument, notes, std::ceil(1.5 / step));
}

SoundLayer ReadLayer(std::istream& words) {
    SoundLayer layer;
    layer.startSeconds = ReadSeconds(words);
    layer.decibels = Read<double>(words, "a level in decibels");
    const auto kind = Read<std::string>(words, "synth or notes");
    if (kind == "synth") {
        // Without a length sox would never stop.
        const double seconds = ReadSeconds(words);
        if (seconds == 0) throw std::runtime_error("a synth cannot last no time");
        layer.synth = ReadPart(words);
        // sox expects the length in front of the tones: `synth 0.5 sine 440` is kept as `0.500000
        // sine 440`.
        layer.synth.insert(layer.synth.begin(), std::to_string(seconds));
    } else if (kind == "notes") {
        layer.score = ReadScore(words);
    } else {
        throw std::runtime_error("expected synth or notes, not " + kind);
    }
    layer.effects = ReadPart(words);
    return layer;
}

void ReadLine(const std::string& line, std::vector<Entry>& entries) {
    std::istringstream words(line);
    std::string keyword;
    if (!(words >> keyword)) return;
    // The entry has to exist before its text is gathered below, so that the text includes the
    // `sound` line itself.
    if (keyword == "sound") entries.emplace_back();
    if (entries.empty()) throw std::runtime_error("expected sound");

    auto& [recipe, variants] = entries.back();
    // BakeSounds hashes this text, so an edited line causes the sound to be rendered anew.
    recipe.text += line + '\n';
    if (keyword == "sound") {
        recipe.name = Read<std::string>(words, "a name");
    } else if (keyword == "loudness") {
        recipe.loudnessDecibels = Read<double>(words, "a level in decibels");
    } else if (keyword == "length") {
        recipe.maxSeconds = ReadSeconds(words);
    } else if (keyword == "variants") {
        while (!(words >> std::ws).eof()) variants.push_back(Read<double>(words, "semitones"));
    } else if (keyword == "layer") {
        recipe.layers.push_back(ReadLayer(words));
    } else if (keyword == "effects") {
        recipe.effects = ReadPart(words);
    } else {
        throw std::runtime_error("unknown word " + keyword);
    }
    // Catches what the branches left unread, such as words behind a second `|` in a layer's
    // effects.
    if (std::string extra; words >> extra) throw std::runtime_error("unexpected " + extra);
}

}  // namespace

std::vector<Recipe> ParseRecipes(const std::string& text) {
    std::vector<Entry> entries;
    std::istringstream lines(text);
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            // Without a `#`, find gives npos and substr keeps the whole line.
            ReadLine(line.substr(0, line.find('#')), entries);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
        }
    }

    std::vector<Recipe> recipes;
    for (const auto& [recipe, variants] : entries) {
        if (variants.empty()) recipes.push_back(recipe);
        // A sound `step` with `variants -2 0 2` becomes step_1, step_2 and step_3 at those
        // pitches; without variants it stays `step` at 0.
        for (std::size_t index = 0; index < variants.size(); ++index) {
            Recipe& variant = recipes.emplace_back(recipe);
            variant.name += fmt::format("_{}", index + 1);
            variant.semitones = variants[index];
        }
    }
    return recipes;
}

}  // namespace bake
