/*
 * Picks sprites and dolls by key prefix and paints them into one PNG. Choose copies the matches
 * into exhibits, with each doll assembled into a temporary sprite whose layers are its parts, so
 * both kinds go through Render alike. DrawSheet first lets Arrange fix scales and places, then
 * renders in parallel, and pastes and labels one by one. A single prefix equal to a whole key goes
 * through DrawAlone instead, without label or arrangement.
 */
#include "art/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art/dolls.h"
#include "art/painter.h"
#include "common/error.h"
#include "common/parallel.h"
#include "text/fonts.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr int Gap = 10;
constexpr int LabelHeight = 18;
constexpr double LabelSize = 14;

struct Exhibit {
    Sprite sprite;
    double scale = 1;
    /// Where the picture goes; the label lies below it.
    Rect rect;
};

/// The doll at rest, as one picture.
Sprite Assemble(const SpriteLibrary& library, const std::string& key, const std::vector<DollPart>& parts) {
    Sprite doll{.key = key};
    for (const DollPart& part : parts) {
        // The box is moved by the joint before it is joined, so the view box covers the part where
        // it will be drawn. Layers keep the order of the parts.
        const auto joint = Transform::Translation(part.at[0], part.at[1]);
        doll.viewBox = doll.viewBox.Joined(joint.Bounds(library.Get(part.sprite, {}).ArtBox()));
        doll.layers.push_back({.sprite = part.sprite, .transform = joint});
    }
    return doll;
}

std::vector<Exhibit> Choose(const SpriteLibrary& library, const Dolls& dolls,
                            const std::vector<std::string>& prefixes) {
    std::vector<Exhibit> exhibits;
    for (const std::string& prefix : prefixes) {
        for (const auto& [key, sprite] : library.All()) {
            // An empty prefix matches any key, and a key that fits two prefixes is shown twice:
            // "a" and "ab" both pick "abc".
            if (key.starts_with(prefix)) exhibits.push_back({sprite});
        }
        for (const auto& [key, parts] : dolls) {
            if (key.starts_with(prefix)) exhibits.push_back({Assemble(library, key, parts)});
        }
    }
    if (exhibits.empty()) throw std::runtime_error("no sprite or doll has such a key");
    return exhibits;
}

// The font belongs to a context, so the measuring and the painting context both need this call for
// the label widths to agree.
void SetLabelFont(cairo_t* context) {
    UseOnlyGameFonts();
    cairo_select_font_face(context, "LXGW WenKai", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, LabelSize);
}

/// Sets the exhibits in rows and returns the size of the sheet.
Rect Arrange(std::vector<Exhibit>& exhibits, const SheetOptions& options) {
    const Image ruler(1, 1);
    SetLabelFont(ruler.Context());
    Rect sheet;
    int x = Gap;
    int y = Gap;
    for (auto& [sprite, scale, rect] : exhibits) {
        const Box box = sprite.ArtBox();
        // A picture too wide for the sheet is shrunk to fit: at width 2000, a box of 1320 art px
        // gets 1980 / 1320 = 1.5 instead of 2.
        scale = std::min(options.scale, (options.width - 2 * Gap) / box.width);
        rect = {0, 0, static_cast<int>(std::round(box.width * scale)),
                static_cast<int>(std::round(box.height * scale))};
        cairo_text_extents_t label;
        cairo_text_extents(ruler.Context(), sprite.key.c_str(), &label);
        const int advance = std::max(rect.width, static_cast<int>(label.x_advance)) + Gap;
        // Only the very first exhibit finds `x` at Gap; it must not wrap, as `sheet.height` has no
        // finished row to report yet.
        if (x > Gap && x + advance > options.width) {
            x = Gap;
            // The height reached so far is the bottom of the lowest exhibit with its label and
            // gap, so the new row starts clear of the last one.
            y = sheet.height;
        }
        rect.x = x;
        rect.y = y;
        x += advance;
        sheet.width = std::max(sheet.width, x);
        sheet.height = std::max(sheet.height, y + rect.height + LabelHeight + Gap);
    }
    return sheet;
}

/// Returns whether the ground is light.
bool PaintGround(cairo_t* context, const std::string& colour) {
    if (colour == "none") return true;
    if (colour.size() != 7 || colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        throw std::runtime_error("the background must be #rrggbb or none");
    }
    const auto channel = [&](int index) { return std::stoi(colour.substr(1 + 2 * index, 2), nullptr, 16) / 255.0; };
    cairo_set_source_rgb(context, channel(0), channel(1), channel(2));
    cairo_paint(context);
    // For "#6b7280" the channels 107, 114 and 128 over 255 add up to 1.37, which counts as dark,
    // so DrawSheet writes in white.
    return channel(0) + channel(1) + channel(2) > 1.5;
}

void Show(cairo_t* context, const Image& picture, int x, int y) {
    cairo_set_source_surface(context, picture.Surface(), x, y);
    cairo_paint(context);
}

Image DrawAlone(const SpriteLibrary& library, const Sprite& sprite, const SheetOptions& options) {
    const Image picture = Render(library, sprite, options.scale);
    Image sheet(picture.Width(), picture.Height());
    PaintGround(sheet.Context(), options.background.empty() ? "none" : options.background);
    Show(sheet.Context(), picture, 0, 0);
    return sheet;
}

Image DrawSheet(const SpriteLibrary& library, std::vector<Exhibit> exhibits, const SheetOptions& options) {
    const Rect size = Arrange(exhibits, options);
    Image sheet(size.width, size.height);
    cairo_t* context = sheet.Context();
    const double ink = PaintGround(context, options.background.empty() ? "#6b7280" : options.background) ? 0 : 1;
    SetLabelFont(context);

    // Filled up to full size beforehand, so that each job can assign to its own slot; painting on
    // the shared sheet waits until the jobs are done.
    std::vector<Image> pictures;
    pictures.reserve(exhibits.size());
    while (pictures.size() < exhibits.size()) pictures.emplace_back(1, 1);
    ParallelFor(exhibits.size(),
                [&](std::size_t i) { pictures[i] = Render(library, exhibits[i].sprite, exhibits[i].scale); });
    for (std::size_t i = 0; i < exhibits.size(); ++i) {
        const Rect& rect = exhibits[i].rect;
        // A faint plate shows the sprite's box, and so whether the drawing is cut off by it.
        cairo_set_source_rgba(context, ink, ink, ink, 0.06);
        cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
        cairo_fill(context);
        Show(context, pictures[i], rect.x, rect.y);
        cairo_set_source_rgb(context, ink, ink, ink);
        // Cairo places text by its baseline: 14 px below the picture, with 4 of the 18 label rows
        // left for descenders.
        cairo_move_to(context, rect.x, rect.y + rect.height + LabelSize);
        cairo_show_text(context, exhibits[i].sprite.key.c_str());
    }
    return sheet;
}

}  // namespace

void WriteContactSheet(const fs::path& sourceAssets, const SheetOptions& options, const fs::path& file) {
    const fs::path artFolder = sourceAssets / "art";
    const SpriteLibrary library(artFolder);
    const auto exhibits = Choose(library, ReadDolls(library, artFolder), options.prefixes);
    const auto exact = std::ranges::find_if(exhibits, [&](const Exhibit& exhibit) {
        return options.prefixes.size() == 1 && exhibit.sprite.key == options.prefixes.front();
    });
    const Image sheet =
        exact != exhibits.end() ? DrawAlone(library, exact->sprite, options) : DrawSheet(library, exhibits, options);
    if (cairo_surface_write_to_png(sheet.Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw SourceError(file, "cannot be written");
    }
}

}  // namespace bake
