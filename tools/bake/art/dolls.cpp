/*
 * Gathers the doll lists into a map by key, refusing double keys and empty dolls, and writes the
 * map as one JSON object.
 */
#include "art/dolls.h"

#include <fmt/core.h>

#include "art/entries.h"
#include "common/error.h"

namespace bake {

namespace fs = std::filesystem;

Dolls ReadDolls(const SpriteLibrary& library, const fs::path& artFolder) {
    Dolls dolls;
    ForEachEntry(artFolder, ".dolls.json", [&](const Json& entry, const fs::path& file) {
        const auto [doll, fresh] = dolls.try_emplace(AsText(entry.at("key")));
        auto& [key, parts] = *doll;
        if (!fresh) throw SourceError(file, fmt::format("the doll \"{}\" is defined twice", key));
        for (const Json& part : entry.at("parts")) {
            // A part without "at" has its joint at 0, 0.
            parts.push_back({AsText(part.at("name")), library.Get(AsText(part.at("sprite")), file).key,
                             part.value("at", std::array<double, 2>{})});
        }
        // WriteDolls relies on this: it makes a doll's entry only when it meets a part.
        if (parts.empty()) throw SourceError(file, fmt::format("the doll \"{}\" has no parts", key));
    });
    return dolls;
}

void WriteDolls(const Dolls& dolls, const fs::path& output) {
    // Starts as an object, so that no dolls give {} and not null.
    Json baked = Json::object();
    for (const auto& [key, parts] : dolls) {
        for (const auto& [name, sprite, at] : parts) {
            baked[key].push_back({{"name", name}, {"sprite", sprite}, {"at", at}});
        }
    }
    WriteJson(output / "dolls.json", baked);
}

}  // namespace bake
