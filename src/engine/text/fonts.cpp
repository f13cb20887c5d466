/*
 * Measures and draws characters with SDL_ttf, opening each font file when it is first asked for. A
 * request goes to the face of its own font, or to the other face if that one lacks the character.
 * Measures are taken at a large size and divided by it, which gives ems; drawing sets a second
 * handle to the size wanted and copies out the coverage.
 */
#include "engine/text/fonts.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include <SDL_ttf.h>

#include "engine/core/console.h"
#include "engine/store/assets.h"

namespace engine {
namespace {

/// By `Font`.
constexpr std::array kFiles{"fonts/label.ttf", "fonts/sign.ttf"};
/// Metrics come in whole pixels, so they are taken at a size where that is fine enough.
constexpr int kMeasuringSize = 1000;
// From here on a character that neither face has counts as a whole em wide, below it as half an
// em.
constexpr char32_t kFirstWideCharacter = 0x2e80;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

FontHandle Open(const std::string& path) {
    FontHandle font(TTF_OpenFont(path.c_str(), kMeasuringSize), TTF_CloseFont);
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

Metrics MetricsOf(TTF_Font* font, char32_t code) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, code, &metrics.left, &metrics.right, &metrics.bottom, &metrics.top, &metrics.advance);
    return metrics;
}

}  // namespace

class Fonts::Face {
public:
    explicit Face(std::string file) : path(std::move(file)), ruler(Open(path)), brush(Open(path)) {
        if (!ruler) return;
        // Halfway between the middle of a capital and that of an ideograph, since a line may hold both.
        const Metrics capital = MetricsOf(ruler.get(), U'H');
        const Metrics ideograph = MetricsOf(ruler.get(), U'国');
        // Top plus bottom is twice a character's middle, so two characters make four. With a
        // capital from 0 to 700 and an ideograph from -50 to 850, 1500 / 4 / 1000 gives 0.375 ems.
        middle =
            static_cast<float>(capital.top + capital.bottom + ideograph.top + ideograph.bottom) / 4 / kMeasuringSize;
    }

    /// Nothing for a character that it lacks.
    std::optional<float> Advance(char32_t code) {
        // A new entry starts out empty and stays so for a character that the face lacks, so the
        // font is asked only once either way.
        const auto [entry, fresh] = advances.try_emplace(code);
        if (fresh && ruler && TTF_GlyphIsProvided32(ruler.get(), code)) {
            entry->second = static_cast<float>(MetricsOf(ruler.get(), code).advance) / kMeasuringSize;
        }
        return entry->second;
    }

    float Middle() const { return middle; }

    void ReportIfBroken() {
        if (!brush && !std::exchange(reported, true)) console::Error("Cannot read the font " + path);
    }

    GlyphImage Rasterise(char32_t code, int pixels) {
        if (!brush) return {};
        if (std::exchange(brushSize, pixels) != pixels) TTF_SetFontSize(brush.get(), pixels);
        // The palette index of a shaded surface is the coverage.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            TTF_RenderGlyph32_Shaded(brush.get(), code, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
        if (!surface) return {};
        const Metrics metrics = MetricsOf(brush.get(), code);
        // A glyph that starts 3 pixels left of the pen has a `left` of -3, which puts the pen 3
        // pixels into the image.
        GlyphImage image{.size = {surface->w, surface->h},
                         .pen = {std::max(0, -metrics.left), std::max(TTF_FontAscent(brush.get()), metrics.top)}};
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
        for (int y = 0; y < surface->h; ++y, row += surface->pitch) {
            image.coverage.insert(image.coverage.end(), row, row + surface->w);
        }
        return image.Trimmed();
    }

private:
    // Declared ahead of the handles, since members are initialised in this order and both handles
    // are opened from it.
    std::string path;
    /// The same file twice: one stays at the measuring size, the other takes whatever size is drawn.
    FontHandle ruler;
    FontHandle brush;
    int brushSize = kMeasuringSize;
    float middle = 0;
    bool reported = false;
    std::unordered_map<char32_t, std::optional<float>> advances;
};

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    // The fonts have to be closed while the library is still running.
    faces = {};
    TTF_Quit();
}

float Fonts::Advance(Font font, char32_t code) {
    return FaceFor(font, code).Advance(code).value_or(code < kFirstWideCharacter ? 0.5f : 1);
}

float Fonts::Middle(Font font) {
    return FaceOf(font).Middle();
}

GlyphImage Fonts::Rasterise(Font font, char32_t code, int pixels) {
    // Asked of the font's own face, as the other one may step in below and the fault would go
    // unnoticed.
    FaceOf(font).ReportIfBroken();
    return FaceFor(font, code).Rasterise(code, pixels);
}

Fonts::Face& Fonts::FaceOf(Font font) {
    const auto index = static_cast<std::size_t>(font);
    if (!faces[index]) faces[index] = std::make_unique<Face>(Assets::PathOf(kFiles[index]));
    return *faces[index];
}

Fonts::Face& Fonts::FaceFor(Font font, char32_t code) {
    Face& own = FaceOf(font);
    // The test is whether there is an advance, not whether it is above 0, so a combining mark of
    // no width stays with its own face.
    return own.Advance(code) ? own : FaceOf(font == Font::Label ? Font::Sign : Font::Label);
}

}  // namespace engine
