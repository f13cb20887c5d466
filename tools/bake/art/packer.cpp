/*
 * Packs rectangles onto one page with stb_rect_pack.
 */
#include "art/packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace bake {

std::vector<std::optional<Rect>> Pack(const std::vector<Rect>& sizes, int width, int height) {
    std::vector<stbrp_rect> rects;
    rects.reserve(sizes.size());
    for (const Rect& size : sizes) rects.push_back({.w = size.width, .h = size.height});

    stbrp_context context;
    // With one node for each pixel of width, the packer need not round widths up.
    std::vector<stbrp_node> skyline(width);
    stbrp_init_target(&context, width, height, skyline.data(), width);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    std::vector<std::optional<Rect>> places(rects.size());
    // The packer puts its array back in input order, so place i belongs to size i.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        if (rects[i].was_packed) places[i] = Rect{rects[i].x, rects[i].y, rects[i].w, rects[i].h};
    }
    return places;
}

}  // namespace bake
