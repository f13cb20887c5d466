/*
 * Keeps tiles in a dense row-major block that stretches when a cell outside it is painted, and
 * turns that block into sprites for the painter. Painting also lists each distinct tile, and
 * drawing goes round that list pass by pass, so the first passes of all tiles reach the painter
 * before any second pass. Sprites are chosen anew at each draw from the cell's coordinates and its
 * neighbours, so painting a cell needs no update of those around it.
 */
#include "engine/graphics/tile_layer.h"

#include <algorithm>
#include <span>

#include <glm/common.hpp>

#include "engine/graphics/painter.h"

namespace engine {
namespace {

/// How many cells a tile's picture may stick out of its own.
constexpr float kOverhang = 2;

// The remainder of a negative value is negative in C++, hence the second step: -1 with a period of
// 4 gives -1, then 3.
int Wrapped(int value, int period) {
    return (value % period + period) % period;
}

// Depends on the cell alone, so a cell keeps its variant from frame to frame.
std::uint32_t Scatter(Vec2i cell) {
    std::uint32_t hash = static_cast<std::uint32_t>(cell.x) * 0x9e3779b1 + static_cast<std::uint32_t>(cell.y);
    hash = (hash ^ hash >> 16) * 0x85ebca6b;
    hash = (hash ^ hash >> 13) * 0xc2b2ae35;
    return hash ^ hash >> 16;
}

std::span<const Tile::Pass> PassesOf(const Tile& tile, std::string_view look) {
    auto found = tile.looks.find(look);
    if (found == tile.looks.end()) found = tile.looks.find(Tile::kDefaultLook);
    return found == tile.looks.end() ? std::span<const Tile::Pass>() : found->second;
}

}  // namespace

void TileLayer::SetTile(Vec2i cell, const Tile* tile) {
    if (!Covers(cell)) {
        if (!tile) return;
        GrowTo(cell);
    }
    cells[IndexOf(cell)] = tile;
    // A tile stays listed after its last cell is painted over, until `Clear`; its passes then find
    // no cell to draw.
    if (tile && std::ranges::find(kinds, tile) == kinds.end()) kinds.push_back(tile);
}

const Tile* TileLayer::TileAt(Vec2i cell) const {
    return Covers(cell) ? cells[IndexOf(cell)] : nullptr;
}

void TileLayer::Clear() {
    first = size = Vec2i(0);
    cells.clear();
    kinds.clear();
}

void TileLayer::Draw(Painter& painter) const {
    const Rect visible = painter.VisibleArea();
    const Rect bounds = Bounds();
    if (!bounds.Overlaps({visible.min - kOverhang, visible.max + kOverhang})) return;
    const Vec2i low(glm::floor(glm::max(visible.min - kOverhang, bounds.min)));
    // `bounds.max` is one past the last cell, and that extra row and column are wanted: a single
    // tile at (0, 0) also has corners at (1, 0), (0, 1) and (1, 1). Cells beyond the block read as
    // null.
    const Vec2i high(glm::floor(glm::min(visible.max + kOverhang, bounds.max)));

    std::vector<std::pair<const Tile*, const Tile::Pass*>> round;
    for (std::size_t index = 0;; ++index) {
        round.clear();
        for (const Tile* tile : kinds) {
            const auto passes = PassesOf(*tile, look);
            if (index < passes.size()) round.emplace_back(tile, &passes[index]);
        }
        if (round.empty()) return;
        for (int y = high.y; y >= low.y; --y) {
            for (int x = low.x; x <= high.x; ++x) {
                for (const auto& [tile, pass] : round) {
                    const Sprite* sprite = SpriteAt({x, y}, tile, *pass);
                    if (!sprite) continue;
                    const Vec2 pivot = Vec2(x, y) + (pass->corners ? 0 : 0.5f);
                    painter.Draw(Patch::Of(*sprite, pivot, Vec2(1 / kPixelsPerUnit)), color);
                }
            }
        }
    }
}

const Sprite* TileLayer::SpriteAt(Vec2i cell, const Tile* tile, const Tile::Pass& pass) const {
    const auto painted = [&](int right, int up) { return TileAt({cell.x + right, cell.y + up}) == tile ? 1 : 0; };
    int mask = 0;
    // The bits stand for the cells around the corner: 1 upper left, 2 upper right, 4 lower left, 8
    // lower right. A lone tile gives 2 at its own lower left corner and 4 at its upper right one.
    if (pass.corners) mask = painted(-1, 0) | painted(0, 0) << 1 | painted(-1, -1) << 2 | painted(0, -1) << 3;
    if (pass.corners ? mask == 0 : !painted(0, 0)) return nullptr;
    // Art counts its rows downwards, and a cell has the row of its upper corners.
    const int row = Wrapped(pass.corners ? -cell.y : -cell.y - 1, pass.repeat.y);
    const int column = Wrapped(cell.x, pass.repeat.x);
    const auto variant = static_cast<int>(Scatter(cell) % static_cast<std::uint32_t>(pass.variants));
    // Variants lie side by side, then columns, rows and masks. With a repeat of 2 by 2 and 3
    // variants, mask 1, row 0, column 1 and variant 2 give ((1 * 2 + 0) * 2 + 1) * 3 + 2 = 17.
    const int index = ((mask * pass.repeat.y + row) * pass.repeat.x + column) * pass.variants + variant;
    return pass.sprites[static_cast<std::size_t>(index)];
}

bool TileLayer::Covers(Vec2i cell) const {
    return cell.x >= first.x && cell.y >= first.y && cell.x < first.x + size.x && cell.y < first.y + size.y;
}

std::size_t TileLayer::IndexOf(Vec2i cell) const {
    return static_cast<std::size_t>((cell.y - first.y) * size.x + cell.x - first.x);
}

void TileLayer::GrowTo(Vec2i cell) {
    // Without this an empty layer would stretch from the origin to its first cell.
    if (cells.empty()) first = cell;
    const Vec2i oldFirst = first;
    const Vec2i oldSize = size;
    first = glm::min(oldFirst, cell);
    size = glm::max(oldFirst + oldSize, cell + 1) - first;
    std::vector<const Tile*> grown(static_cast<std::size_t>(size.x * size.y));
    for (int row = 0; row < oldSize.y; ++row) {
        // `IndexOf` already counts by the new `first` and `size` here, so each old row lands at
        // its shifted place.
        std::copy_n(cells.begin() + row * oldSize.x, oldSize.x, &grown[IndexOf({oldFirst.x, oldFirst.y + row})]);
    }
    cells = std::move(grown);
}

}  // namespace engine
