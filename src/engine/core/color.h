/*
 * A plain colour value of four floats with a few named constants. A default colour is opaque
 * white, which leaves any colour it is multiplied with unchanged.
 */
#pragma once

#include <cstdint>

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xff8000 gives 255 / 255, 128 / 255 and 0, so about 1, 0.502 and 0. Bits above the
        // lowest 24 are ignored; opacity comes from `alpha` alone.
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xff) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color yellow{1, 0.92156863f, 0.015686275f, 1};
}  // namespace colors

}  // namespace engine
