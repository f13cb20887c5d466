/*
 * Decodes a QOI picture in portions. The constructor loads the compressed file and checks its
 * header; each Read then fills the span it gets with the texels that follow. The place in the
 * file, the last texel, the table of seen ones and the rest of a run are kept in the reader, so a
 * portion may end anywhere, even inside a run.
 */
#include "engine/graphics/page_reader.h"

#include <algorithm>
#include <stdexcept>

#include "engine/store/files.h"

namespace engine {
namespace {

constexpr std::size_t kHeaderSize = 14;
/// The padding that closes a file. It is longer than any chunk, so one check covers a chunk's every byte.
constexpr std::size_t kTrailerSize = 8;

/// A chunk's kind is its first byte, or else that byte's upper two bits.
enum Chunk { kSeen = 0, kSmallStep = 1, kLargeStep = 2, kRun = 3, kRgb = 0xfe, kRgba = 0xff };

std::uint32_t BigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    // Without the cast, a byte from 0x80 up would be sign-extended where char is signed, and would
    // set all higher bits.
    for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

Texel Stepped(Texel texel, int red, int green, int blue) {
    // Sums wrap around at 256, as QOI wants: 254 + 3 gives 1.
    return {static_cast<std::uint8_t>(texel.r + red), static_cast<std::uint8_t>(texel.g + green),
            static_cast<std::uint8_t>(texel.b + blue), texel.a};
}

}  // namespace

PageReader::PageReader(const AtlasPage& page) : path(page.path), bytes(ReadFile(path)), position(kHeaderSize) {
    if (bytes.size() < kHeaderSize || !bytes.starts_with("qoif") ||
        Vec2i(BigEndian(bytes.substr(4, 4)), BigEndian(bytes.substr(8, 4))) != page.size) {
        throw std::runtime_error(path + " is not the picture that the sprite index describes");
    }
}

void PageReader::Read(std::span<Texel> texels) {
    for (Texel *next = texels.data(), *end = next + texels.size(); next != end;) {
        if (repeats == 0) repeats = DecodeChunk();
        for (; repeats > 0 && next != end; --repeats) *next++ = texel;
    }
}

std::size_t PageReader::DecodeChunk() {
    if (position + kTrailerSize >= bytes.size()) throw std::runtime_error(path + " is cut short");
    const auto* chunk = reinterpret_cast<const std::uint8_t*>(bytes.data()) + position++;
    const int value = chunk[0] & 0x3f;
    std::size_t count = 1;
    // The two whole-byte kinds are told apart first, since their upper two bits equal a run's.
    switch (chunk[0] >= kRgb ? chunk[0] : chunk[0] >> 6) {
        case kRgb:
            texel = {chunk[1], chunk[2], chunk[3], texel.a};
            position += 3;
            break;
        case kRgba:
            texel = {chunk[1], chunk[2], chunk[3], chunk[4]};
            position += 4;
            break;
        case kSeen:
            texel = seen[value];
            break;
        case kSmallStep:
            texel = Stepped(texel, (value >> 4) - 2, (value >> 2 & 3) - 2, (value & 3) - 2);
            break;
        case kLargeStep: {
            // For the bytes 0xa1 0x97, green moves by 33 - 32 = 1, red by 1 + 9 - 8 = 2 and blue
            // by 1 + 7 - 8 = 0.
            const int green = value - 32;
            texel = Stepped(texel, green + (chunk[1] >> 4) - 8, green, green + (chunk[1] & 0xf) - 8);
            ++position;
            break;
        }
        default:
            count += value;
    }
    seen[(texel.r * 3 + texel.g * 5 + texel.b * 7 + texel.a * 11) % 64] = texel;
    return count;
}

}  // namespace engine
