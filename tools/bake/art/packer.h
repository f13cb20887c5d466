#pragma once

#include <optional>
#include <vector>

#include "art/image.h"

namespace bake {

/// Finds places on one page for rectangles, whose sizes are given; those that do not fit get none.
std::vector<std::optional<Rect>> Pack(const std::vector<Rect>& sizes, int width, int height);

}  // namespace bake
