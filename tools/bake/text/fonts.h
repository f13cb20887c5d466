#pragma once

#include <filesystem>

namespace bake {

/// Hides the machine's other fonts from this process, so that art looks the same wherever it is baked.
void UseOnlyGameFonts();

/// Whether the label font or the sign font, which the game falls back on, has the character.
bool GameFontsHave(char32_t character);

/// Copies the two fonts into fonts/.
void BakeFonts(const std::filesystem::path& output);

}  // namespace bake
