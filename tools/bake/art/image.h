#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <cairo.h>

namespace bake {

/// A rectangle of whole pixels.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Pixels that cairo can draw on, each 0xAARRGGBB with premultiplied alpha.
class Image {
public:
    /// Starts out transparent.
    Image(int width, int height);
    static Image FromQoi(std::string_view bytes);

    int Width() const { return cairo_image_surface_get_width(Surface()); }
    int Height() const { return cairo_image_surface_get_height(Surface()); }
    cairo_t* Context() const { return context.get(); }
    cairo_surface_t* Surface() const { return cairo_get_target(context.get()); }
    std::span<std::uint32_t> Row(int y) const;

    /// The part that holds every visible pixel, with one clear pixel around it to keep its edges smooth.
    Rect VisibleRect() const;
    Image Cropped(const Rect& rect) const;
    /// Copies `source` to (x, y) and repeats its outermost pixels `rim` times all around.
    void Paste(const Image& source, int x, int y, int rim);
    /// Alpha stays premultiplied.
    std::string ToQoi() const;

private:
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context;
};

}  // namespace bake
