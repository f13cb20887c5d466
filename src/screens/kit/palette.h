/*
 * Names the interface's colours as compile-time constants, so that builders ask for a shade by
 * name and a change of value here reaches the code that uses that name.
 */
#pragma once

#include "engine/core/color.h"

/// The colours of the interface, the same that its art is drawn in.
namespace kit::palette {

// The digits go in pairs for red, green and blue: 0x24141f is red 36, green 20 and blue 31, which
// is nearly black.
inline constexpr auto ink = engine::Color::Hex(0x24141f);
inline constexpr auto night = engine::Color::Hex(0x1b142e);
inline constexpr auto ebony = engine::Color::Hex(0x3b1a26);
inline constexpr auto lacquer = engine::Color::Hex(0xb3262d);
inline constexpr auto leather = engine::Color::Hex(0x74452f);
inline constexpr auto stone = engine::Color::Hex(0x6f6788);
inline constexpr auto paper = engine::Color::Hex(0xf6e7c4);
// This is not pure white: blue is 240 against 255 for red, which gives it a warm tint.
inline constexpr auto white = engine::Color::Hex(0xfffaf0);
inline constexpr auto gold = engine::Color::Hex(0xf5bf47);
inline constexpr auto glow = engine::Color::Hex(0xfff3a8);
inline constexpr auto jade = engine::Color::Hex(0x3cc99c);
inline constexpr auto grass = engine::Color::Hex(0x9fd955);
inline constexpr auto ice = engine::Color::Hex(0x8fdcff);
inline constexpr auto lava = engine::Color::Hex(0xff5a1f);
inline constexpr auto danger = engine::Color::Hex(0xff3d47);

/// The cloth of a hero of level 1 to 6.
inline constexpr engine::Color ranks[] = {engine::Color::Hex(0xf0eadb), engine::Color::Hex(0x35b56a),
                                          engine::Color::Hex(0x3d8fe8), engine::Color::Hex(0xa35ce6),
                                          engine::Color::Hex(0xfa9128), engine::Color::Hex(0xe02f36)};

}  // namespace kit::palette
