#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <cairo.h>

namespace bake {

/// Everything is baked at twice the size that it has on a 720-line screen.
constexpr double TexelsPerArtPixel = 2;

/// An upright rectangle, y downwards.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double Right() const { return x + width; }
    double Bottom() const { return y + height; }
    /// The smallest box around both.
    Box Joined(const Box& other) const;
};

/// An affine map; as in SVG, `a * b` applies b first.
struct Transform {
    static Transform Translation(double x, double y);
    static Transform Scaling(double x, double y);
    /// The map that lays `from` exactly over `to`.
    static Transform Fitting(const Box& from, const Box& to);
    /// Reads the value of an SVG `transform` attribute.
    static Transform Parse(const std::string& text);

    Transform operator*(const Transform& first) const;
    /// The smallest upright box around the mapped one.
    Box Bounds(const Box& box) const;
    std::string ToSvg() const;

    cairo_matrix_t matrix{1, 0, 0, 1, 0, 0};
};

/// Reads numbers that are parted by spaces or commas.
std::vector<double> ParseNumbers(std::string_view text);

}  // namespace bake
