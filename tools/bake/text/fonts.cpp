/*
 * Gives the process a Fontconfig configuration that holds just the two packaged fonts, answers
 * which characters they cover, and copies them to the output. `UseOnlyGameFonts` and
 * `GameFontsHave` share that configuration, so whichever runs first builds it.
 */
#include "text/fonts.h"

#include <algorithm>
#include <array>
#include <span>

#include <fontconfig/fontconfig.h>

#include "common/error.h"
#include "common/files.h"

namespace bake {
namespace {

struct Font {
    const char* source;
    const char* bakedName;
};

/// The build finds the packaged files.
constexpr std::array Fonts{Font{LABEL_FONT, "label.ttf"}, Font{SIGN_FONT, "sign.ttf"}};

/// Made on first use and kept for as long as the process runs.
FcConfig* GameFontConfig() {
    // If a font cannot be added, the exception leaves the static uninitialised, and the next call
    // tries again.
    static FcConfig* const config = [] {
        FcConfig* fresh = FcConfigCreate();
        for (const Font& font : Fonts) {
            if (!FcConfigAppFontAddFile(fresh, reinterpret_cast<const FcChar8*>(font.source))) {
                throw SourceError(font.source, "is not a font");
            }
        }
        FcConfigSetCurrent(fresh);
        return fresh;
    }();
    return config;
}

}  // namespace

void UseOnlyGameFonts() {
    GameFontConfig();
}

bool GameFontsHave(char32_t character) {
    // `FcConfigAppFontAddFile` puts fonts in the application set, so the system set is not
    // searched. The character sets found there belong to their patterns and must not be destroyed
    // here.
    const FcFontSet* fonts = FcConfigGetFonts(GameFontConfig(), FcSetApplication);
    return std::ranges::any_of(std::span(fonts->fonts, fonts->nfont), [character](const FcPattern* font) {
        FcCharSet* characters = nullptr;
        return FcPatternGetCharSet(font, FC_CHARSET, 0, &characters) == FcResultMatch &&
               FcCharSetHasChar(characters, character);
    });
}

void BakeFonts(const std::filesystem::path& output) {
    for (const Font& font : Fonts) WriteFile(output / "fonts" / font.bakedName, ReadFile(font.source));
}

}  // namespace bake
