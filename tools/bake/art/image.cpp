/*
 * Keeps pictures in cairo image surfaces and turns them into QOI bytes and back. An image owns
 * just a cairo context; surface, size and pixels are all reached through it. Code that reads or
 * writes single pixels goes through Row, whose spans are writable views of the surface's own
 * memory, even on a const image.
 */
#include "art/image.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#define QOI_IMPLEMENTATION
#define QOI_NO_STDIO
#include <qoi.h>

namespace bake {
namespace {

/// A pixel as QOI orders it.
using Rgba = std::array<std::uint8_t, 4>;
using QoiBuffer = std::unique_ptr<void, void (*)(void*)>;

}  // namespace

Image::Image(int width, int height) : context(nullptr, cairo_destroy) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context.reset(cairo_create(surface));
    // The context holds its own reference to the surface, so this leaves it the sole owner. A
    // failed surface puts its context in an error state too, so one check covers both.
    cairo_surface_destroy(surface);
    if (cairo_status(Context()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(fmt::format("cannot make a picture of {}x{} pixels", width, height));
    }
}

Image Image::FromQoi(std::string_view bytes) {
    qoi_desc format{};
    const QoiBuffer pixels(qoi_decode(bytes.data(), static_cast<int>(bytes.size()), &format, sizeof(Rgba)), std::free);
    if (!pixels) throw std::runtime_error("not a QOI picture");
    Image image(static_cast<int>(format.width), static_cast<int>(format.height));
    const auto* next = static_cast<const Rgba*>(pixels.get());
    for (int y = 0; y < image.Height(); ++y) {
        for (std::uint32_t& pixel : image.Row(y)) {
            const auto [red, green, blue, alpha] = *next++;
            // The channels are only reordered, not multiplied, so the bytes must already be
            // premultiplied, as ToQoi leaves them. Bytes 10 20 30 FF become 0xFF102030.
            pixel = std::uint32_t{alpha} << 24 | red << 16 | green << 8 | blue;
        }
    }
    return image;
}

std::span<std::uint32_t> Image::Row(int y) const {
    const std::size_t width = Width();
    // Stepping by `width` relies on ARGB32 rows having no padding: each pixel takes four bytes,
    // which already meets cairo's row alignment.
    return {reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(Surface())) + y * width, width};
}

Rect Image::VisibleRect() const {
    int left = Width();
    int top = Height();
    int right = 0;
    int bottom = 0;
    const auto visible = [](std::uint32_t pixel) { return pixel != 0; };
    for (int y = 0; y < Height(); ++y) {
        const auto row = Row(y);
        const auto first = std::ranges::find_if(row, visible);
        if (first == row.end()) continue;
        left = std::min(left, static_cast<int>(first - row.begin()));
        // `right` and `bottom` are exclusive. With pixels 3 to 5 visible in a row of 10, `left` is
        // 3 and `right` is 6; the clear margin then makes it 2 and 7, a width of 5.
        right = std::max(right, static_cast<int>(row.rend() - std::find_if(row.rbegin(), row.rend(), visible)));
        top = std::min(top, y);
        bottom = y + 1;
    }
    // No row had a visible pixel. One clear pixel is kept, so that the crop still has a size.
    if (bottom == 0) return {0, 0, 1, 1};
    left = std::max(left - 1, 0);
    top = std::max(top - 1, 0);
    return {left, top, std::min(right + 1, Width()) - left, std::min(bottom + 1, Height()) - top};
}

Image Image::Cropped(const Rect& rect) const {
    Image part(rect.width, rect.height);
    for (int y = 0; y < rect.height; ++y) {
        std::ranges::copy(Row(rect.y + y).subspan(rect.x, rect.width), part.Row(y).begin());
    }
    return part;
}

void Image::Paste(const Image& source, int x, int y, int rim) {
    // Rows beyond the source repeat its nearest one: with a rim of 2 and a height of 4, rows 0 0 0
    // 1 2 3 3 3 are written. The target needs `rim` free pixels on every side of the pasted area.
    for (int line = -rim; line < source.Height() + rim; ++line) {
        const auto from = source.Row(std::clamp(line, 0, source.Height() - 1));
        auto to = std::fill_n(Row(y + line).begin() + x - rim, rim, from.front());
        std::fill_n(std::ranges::copy(from, to).out, rim, from.back());
    }
}

std::string Image::ToQoi() const {
    std::vector<Rgba> pixels(static_cast<std::size_t>(Width()) * Height());
    auto next = pixels.begin();
    for (int y = 0; y < Height(); ++y) {
        for (const std::uint32_t pixel : Row(y)) {
            const auto channel = [pixel](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
            *next++ = {channel(16), channel(8), channel(0), channel(24)};
        }
    }
    const qoi_desc format{static_cast<unsigned>(Width()), static_cast<unsigned>(Height()), sizeof(Rgba), QOI_SRGB};
    int size = 0;
    const QoiBuffer bytes(qoi_encode(pixels.data(), &format, &size), std::free);
    if (!bytes) throw std::runtime_error("the picture is too large to store");
    return {static_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

}  // namespace bake
