/*
 * Bakes music and sound effects into Ogg files and a list of them. The sources are first read into
 * clips, each with a hash of its inputs and a function that renders it, so that tracks and effects
 * can then go through the cache and the threads alike. Names are checked for duplicates before any
 * rendering starts. The list is written, and leftover files are removed, only once all clips have
 * succeeded.
 */
#include "sound/sounds.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/cache.h"
#include "common/error.h"
#include "common/files.h"
#include "common/json_file.h"
#include "common/parallel.h"
#include "sound/effect.h"
#include "sound/recipe.h"
#include "sound/studio.h"
#include "sound/track.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

/// Part of every cache key: raise it when the same source should now sound different.
constexpr std::string_view rendererVersion = "sound 1";

/// One Ogg file to make.
struct Clip {
    fs::path source;
    std::string key;
    std::string name;
    // The cache key: whatever changes the sound must go into it, or an old rendering would be
    // fetched.
    Hash inputs;
    // Owns a copy of its score or recipe, because it runs after the loop that read them has ended.
    std::function<Wave(const Studio&)> render;
};

void AddTracks(const fs::path& folder, std::vector<Clip>& clips) {
    for (const fs::path& file : FindFiles(folder, ".abc")) {
        const std::string score = ReadFile(file);
        clips.push_back({file, "music/" + file.stem().string(), Blaming(file, [&] { return TrackTitle(score); }),
                         Hash().Add(rendererVersion).Add(score),
                         [score](const Studio& studio) { return RenderTrack(studio, score); }});
    }
}

void AddEffects(const fs::path& folder, std::vector<Clip>& clips) {
    for (const fs::path& file : FindFiles(folder, ".sounds")) {
        for (const Recipe& recipe : Blaming(file, [&] { return ParseRecipes(ReadFile(file)); })) {
            const std::string key = "sound/" + recipe.name;
            // Variants share one text, so only the semitones tell their hashes apart.
            clips.push_back({file, key, key, Hash().Add(rendererVersion).Add(recipe.text).Add(recipe.semitones),
                             [recipe](const Studio& studio) { return RenderEffect(studio, recipe); }});
        }
    }
}

/// A cache entry: the length in frames on a line of its own, then the Ogg file.
std::string Record(const Clip& clip) {
    try {
        // Each rendering needs its own scratch folder, since the file names inside are fixed and
        // threads would overwrite each other's.
        const Studio studio;
        const Wave wave = clip.render(studio);
        return std::to_string(wave.Frames()) + '\n' + studio.Encode(wave);
    } catch (const std::exception& error) {
        throw SourceError(clip.source, clip.key + ": " + error.what());
    }
}

}  // namespace

void BakeSounds(const fs::path& sourceAssets, const fs::path& output, const fs::path& cache) {
    // The tracks take longest, so they start first.
    std::vector<Clip> clips;
    AddTracks(sourceAssets / "music", clips);
    AddEffects(sourceAssets / "sound", clips);

    Json list = Json::object();
    std::set<fs::path> files;
    for (const Clip& clip : clips) {
        if (list.contains(clip.key)) throw SourceError(clip.source, clip.key + " is defined twice");
        list[clip.key] = {{"file", clip.key + ".ogg"}, {"name", clip.name}};
        files.insert(output / (clip.key + ".ogg"));
    }

    const Cache finished(cache);
    // Each thread writes only its own slot here; `list`, which is not made for concurrent changes,
    // waits until they are done.
    std::vector<double> seconds(clips.size());
    ParallelFor(clips.size(), [&](std::size_t index) {
        const Clip& clip = clips[index];
        const std::string entry = finished.Fetch(clip.inputs, [&] { return Record(clip); });
        // Only the first line break is a divider; later ones are part of the Ogg data.
        const std::size_t lineEnd = entry.find('\n');
        seconds[index] = std::stod(entry.substr(0, lineEnd)) / sampleRate;
        WriteFile(output / (clip.key + ".ogg"), std::string_view(entry).substr(lineEnd + 1));
    });
    for (std::size_t index = 0; index < clips.size(); ++index) list[clips[index].key]["seconds"] = seconds[index];

    WriteJson(output / "sounds.json", list);
    for (const char* folder : {"music", "sound"}) RemoveOtherFiles(output / folder, files);
}

}  // namespace bake
