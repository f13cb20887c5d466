#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "art/sprite_library.h"

namespace bake {

struct DollPart {
    std::string name;
    std::string sprite;
    /// Where the part's joint lies, in art px from the feet.
    std::array<double, 2> at{};
};

/// The parts of each paper doll, back to front.
using Dolls = std::map<std::string, std::vector<DollPart>>;

/// Reads every `*.dolls.json` below the folder.
Dolls ReadDolls(const SpriteLibrary& library, const std::filesystem::path& artFolder);

/// Writes dolls.json.
void WriteDolls(const Dolls& dolls, const std::filesystem::path& output);

}  // namespace bake
