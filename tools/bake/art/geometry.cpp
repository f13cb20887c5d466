/*
 * Provides boxes, affine transforms on top of cairo's matrix, and the parsing of SVG number and
 * transform lists. In a product the right-hand transform is applied first; Parse, Fitting and the
 * rotation about a point are built on that order. Unreadable text throws without naming a file,
 * which is left to the caller.
 */
#include "art/geometry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <fmt/core.h>

namespace bake {
namespace {

constexpr std::string_view Separators = " ,\t\r\n";

/// One function of a transform list, such as `rotate(20 5 5)`.
Transform MakeStep(std::string_view name, const std::vector<double>& values) {
    const std::size_t count = values.size();
    const double angle = count == 0 ? 0 : values[0] * std::numbers::pi / 180;
    if (name == "translate" && count == 1) return Transform::Translation(values[0], 0);
    if (name == "translate" && count == 2) return Transform::Translation(values[0], values[1]);
    // With one number, front and back are the same, so scale(2) stretches both ways by 2.
    if (name == "scale" && (count == 1 || count == 2)) return Transform::Scaling(values.front(), values.back());
    if (name == "skewX" && count == 1) return {{1, 0, std::tan(angle), 1, 0, 0}};
    if (name == "skewY" && count == 1) return {{1, std::tan(angle), 0, 1, 0, 0}};
    if (name == "matrix" && count == 6) return {{values[0], values[1], values[2], values[3], values[4], values[5]}};
    if (name == "rotate" && (count == 1 || count == 3)) {
        const Transform turn{{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), 0, 0}};
        if (count == 1) return turn;
        // Moves the centre to the origin, turns and moves back: rotate(90 5 5) takes 10, 5 by way
        // of 5, 0 and 0, 5 to 5, 10.
        return Transform::Translation(values[1], values[2]) * turn * Transform::Translation(-values[1], -values[2]);
    }
    throw std::runtime_error(fmt::format("there is no transform \"{}\" of {} numbers", name, count));
}

}  // namespace

Box Box::Joined(const Box& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(Right(), other.Right()) - left, std::max(Bottom(), other.Bottom()) - top};
}

Transform Transform::Translation(double x, double y) {
    return {{1, 0, 0, 1, x, y}};
}

Transform Transform::Scaling(double x, double y) {
    return {{x, 0, 0, y, 0, 0}};
}

// `from` must have a width and a height, as they are divisors. From {0, 0, 10, 10} to {5, 5, 20,
// 20}, the point 10, 10 lands on 25, 25.
Transform Transform::Fitting(const Box& from, const Box& to) {
    return Translation(to.x, to.y) * Scaling(to.width / from.width, to.height / from.height) *
           Translation(-from.x, -from.y);
}

Transform Transform::Parse(const std::string& text) {
    Transform whole;
    for (auto start = text.find_first_not_of(Separators); start != std::string::npos;) {
        const auto open = text.find('(', start);
        // A missing "(" makes this search start past the end and fail too, so one check covers
        // both brackets.
        const auto close = text.find(')', open);
        if (close == std::string::npos) throw std::runtime_error(fmt::format("\"{}\" is not a transform", text));
        const auto name = text.substr(start, std::min(open, text.find_first_of(Separators, start)) - start);
        // The last function in the text acts first: "translate(10 0) scale(2)" takes x = 3 to 6
        // and then to 16.
        whole = whole * MakeStep(name, ParseNumbers(text.substr(open + 1, close - open - 1)));
        start = text.find_first_not_of(Separators, close + 1);
    }
    return whole;
}

Transform Transform::operator*(const Transform& first) const {
    Transform product;
    // Cairo applies its first operand first, hence the swapped order.
    cairo_matrix_multiply(&product.matrix, &first.matrix, &matrix);
    return product;
}

Box Transform::Bounds(const Box& box) const {
    const auto corner = [this](double x, double y) {
        cairo_matrix_transform_point(&matrix, &x, &y);
        return Box{x, y};
    };
    // Any corner can become an extreme once the box is turned, so two would not do.
    return corner(box.x, box.y)
        .Joined(corner(box.Right(), box.y))
        .Joined(corner(box.x, box.Bottom()))
        .Joined(corner(box.Right(), box.Bottom()));
}

std::string Transform::ToSvg() const {
    return fmt::format("matrix({} {} {} {} {} {})", matrix.xx, matrix.yx, matrix.xy, matrix.yy, matrix.x0, matrix.y0);
}

std::vector<double> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (auto start = text.find_first_not_of(Separators); start != std::string_view::npos;) {
        // Needs no separator before a minus sign: "10-5" gives 10 and -5. In "64px" the 64 is read
        // and the rest then throws.
        const auto [end, error] = std::from_chars(&text[start], text.data() + text.size(), numbers.emplace_back());
        if (error != std::errc()) throw std::runtime_error(fmt::format("\"{}\" is not a list of numbers", text));
        start = text.find_first_not_of(Separators, end - text.data());
    }
    return numbers;
}

}  // namespace bake
