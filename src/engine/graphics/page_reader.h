#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "engine/graphics/atlas.h"

namespace engine {

/// Red, green, blue and alpha, with the colours multiplied by alpha.
struct Texel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Texel&) const = default;
};

/// Decodes a page's QOI file piece by piece: a whole page in memory would add 64 MB to the game's peak.
/// Throws, naming the file, when that is missing or broken.
class PageReader {
public:
    explicit PageReader(const AtlasPage& page);

    /// The next texels, row by row from the top.
    void Read(std::span<Texel> texels);

private:
    /// Moves `texel` on, and says how often it stands.
    std::size_t DecodeChunk();

    std::string path;
    std::string bytes;
    std::size_t position = 0;
    std::array<Texel, 64> seen{};
    Texel texel{0, 0, 0, 255};
    std::size_t repeats = 0;
};

}  // namespace engine
