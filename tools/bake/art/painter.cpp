/*
 * Paints sprites into images and cuts them out for the game. Render fits the view box to a pixel
 * grid and hands over to PaintLayers, which draws SVG layers directly and passes layers that name
 * a sprite to PaintNested; that calls PaintLayers again on a smaller surface. The recursion ends
 * because SpriteLibrary rejects sprites that contain themselves. Cut reaches Render only when the
 * cache lacks the record.
 */
#include "art/painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <librsvg/rsvg.h>

#include "common/error.h"
#include "text/fonts.h"

namespace bake {
namespace {

/// Change the number whenever the same sources would now give other pixels, or the cache hands back the old ones.
constexpr std::string_view PainterVersion = "cutout 1, librsvg " LIBRSVG_VERSION;

Box PixelBox(const Sprite& sprite, double scale) {
    const Box box = sprite.ArtBox();
    // At least one pixel each way, so a thin sprite still gets a surface: 10.3 by 0.1 at scale 2
    // gives 21 by 1.
    return {0, 0, std::max(1.0, std::round(box.width * scale)), std::max(1.0, std::round(box.height * scale))};
}

void PaintLayers(const SpriteLibrary& library, const Sprite& sprite, const Transform& toPixels, Image& target);

/// Draws on a scrap no larger than the nested sprite, since filters and groups cost as much as their surface is big.
void PaintNested(const SpriteLibrary& library, const Sprite& sprite, const Transform& artToPixels, Image& target) {
    const Box bounds = artToPixels.Bounds(sprite.ArtBox());
    const double left = std::max(0.0, std::floor(bounds.x));
    const double top = std::max(0.0, std::floor(bounds.y));
    const double right = std::min<double>(target.Width(), std::ceil(bounds.Right()));
    const double bottom = std::min<double>(target.Height(), std::ceil(bounds.Bottom()));
    // Wholly outside the target; the scrap would have no valid size.
    if (left >= right || top >= bottom) return;

    Image scrap(static_cast<int>(right - left), static_cast<int>(bottom - top));
    const Transform toScrap = Transform::Translation(-left, -top) * artToPixels * sprite.toArt;
    PaintLayers(library, sprite, toScrap, scrap);

    // The sprite ends at its box, as it does in the game; a hard edge leaves no seam between neighbouring tiles.
    cairo_t* context = target.Context();
    const Box box = sprite.ArtBox();
    cairo_save(context);
    // The source is set before the transform, because cairo fixes a pattern to the matrix in force
    // at that moment. The scrap thus stays aligned to pixels while the rectangle follows
    // `artToPixels`.
    cairo_set_source_surface(context, scrap.Surface(), left, top);
    cairo_set_antialias(context, CAIRO_ANTIALIAS_NONE);
    cairo_transform(context, &artToPixels.matrix);
    cairo_rectangle(context, box.x, box.y, box.width, box.height);
    cairo_fill(context);
    cairo_restore(context);
}

void PaintLayers(const SpriteLibrary& library, const Sprite& sprite, const Transform& toPixels, Image& target) {
    cairo_t* context = target.Context();
    for (const Layer& layer : sprite.layers) {
        // Without a group, the clip would also erase the layers below, and opacity would act on
        // each shape instead of on the layer as a whole.
        const bool grouped = layer.clip || layer.opacity < 1;
        if (grouped) cairo_push_group(context);
        if (layer.drawing) {
            layer.drawing->Paint(context, toPixels * layer.transform, sprite.palette);
        } else {
            PaintNested(library, library.Get(layer.sprite, sprite.source), toPixels * layer.transform, target);
        }
        if (layer.clip) {
            Image mask(target.Width(), target.Height());
            // The clip ignores the layer's own transform: it stays put in the sprite's coordinates
            // while the layer moves beneath it.
            layer.clip->Paint(mask.Context(), toPixels, {});
            cairo_set_operator(context, CAIRO_OPERATOR_DEST_IN);
            cairo_set_source_surface(context, mask.Surface(), 0, 0);
            cairo_paint(context);
        }
        if (grouped) {
            // Popping also restores the state saved by the push, so the operator set for the clip
            // does not affect the next paint.
            cairo_pop_group_to_source(context);
            cairo_paint_with_alpha(context, layer.opacity);
        }
    }
}

/// What the cache keeps of a cutout: its rectangle, then its pixels.
std::string RenderRecord(const SpriteLibrary& library, const Sprite& sprite) {
    const Image image = Render(library, sprite, TexelsPerArtPixel);
    const Rect rect = sprite.border ? Rect{0, 0, image.Width(), image.Height()} : image.VisibleRect();
    // The rectangle is stored as raw bytes, which Cut copies back, so a change to Rect's layout
    // calls for a new PainterVersion.
    return std::string(reinterpret_cast<const char*>(&rect), sizeof rect) + image.Cropped(rect).ToQoi();
}

}  // namespace

Image Render(const SpriteLibrary& library, const Sprite& sprite, double scale) {
    UseOnlyGameFonts();
    return Blaming(sprite.source, [&] {
        const Box pixels = PixelBox(sprite, scale);
        Image image(static_cast<int>(pixels.width), static_cast<int>(pixels.height));
        PaintLayers(library, sprite, Transform::Fitting(sprite.viewBox, pixels), image);
        // Row reads the memory directly, so cairo must have finished drawing.
        cairo_surface_flush(image.Surface());
        return image;
    });
}

Cutout Cut(const SpriteLibrary& library, const Sprite& sprite, const Cache& cache) {
    // The fingerprint leaves out the border, yet having one decides whether the picture is
    // trimmed.
    const Hash inputs = library.Fingerprint(sprite).Add(PainterVersion).Add(sprite.border ? "whole" : "trimmed");
    const std::string record = cache.Fetch(inputs, [&] { return RenderRecord(library, sprite); });
    Cutout cutout{.qoi = record.substr(sizeof(Rect))};
    std::memcpy(&cutout.rect, record.data(), sizeof(Rect));
    const auto [x, y, width, height] = cutout.rect;
    // Undoes the scaling of Render. For an art box at (-5, -5) of 10 by 10, baked as 20 by 20, the
    // rectangle (2, 4, 10, 6) becomes the quad (-4, -3, 5, 3).
    const Transform toArt = Transform::Fitting(PixelBox(sprite, TexelsPerArtPixel), sprite.ArtBox());
    cutout.quad = toArt.Bounds({1.0 * x, 1.0 * y, 1.0 * width, 1.0 * height});
    return cutout;
}

}  // namespace bake
