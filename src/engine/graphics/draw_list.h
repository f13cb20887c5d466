#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/color.h"
#include "engine/graphics/page_reader.h"

namespace engine {

/// A colour channel from 0 to 1 as a byte; anything beyond is cut off.
inline std::uint8_t ToByte(float share) {
    return share > 0 ? static_cast<std::uint8_t>(RoundToInt(std::min(share, 1.f) * 255)) : 0;
}

/// One frame as textured triangles, back to front.
struct DrawList {
    struct Vertex {
        /// Pixels from the screen's top left corner.
        Vec2 position;
        /// With an alpha of 0 it adds light, so that glowing things need no batch of their own.
        Texel color;
        /// Texels from the page's top left corner.
        Vec2 texel;
    };
    /// A run of triangles on one page: one draw call. Its indices count from its first vertex.
    struct Batch {
        int page = 0;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };
    /// New glyphs, to be put on a page before anything is drawn.
    struct Upload {
        int page = 0;
        Vec2i corner{0};
        Vec2i size{0};
        std::vector<Texel> texels;
    };

    void Clear() {
        vertices.clear();
        indices.clear();
        batches.clear();
        uploads.clear();
    }

    Color background = colors::black;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    std::vector<Upload> uploads;
};

}  // namespace engine
