#pragma once

#include <string>
#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/tile.h"

namespace engine {

/// A grid of tiles; cell (x, y) covers x to x + 1 and y to y + 1 of its node's space.
class TileLayer : public Drawable {
public:
    /// Null clears the cell.
    void SetTile(Vec2i cell, const Tile* tile);
    const Tile* TileAt(Vec2i cell) const;
    void Clear();
    /// Covers every cell that was painted since the last `Clear`.
    Rect Bounds() const { return {Vec2(first), Vec2(first + size)}; }
    void Draw(Painter& painter) const override;

    /// Which of their looks the tiles show.
    std::string look{Tile::kDefaultLook};

private:
    bool Covers(Vec2i cell) const;
    std::size_t IndexOf(Vec2i cell) const;
    void GrowTo(Vec2i cell);
    /// The sprite that a pass of `tile` puts on a cell, or on that cell's lower left corner.
    const Sprite* SpriteAt(Vec2i cell, const Tile* tile, const Tile::Pass& pass) const;

    Vec2i first{0};
    Vec2i size{0};
    std::vector<const Tile*> cells;
    /// Each tile that was painted, once.
    std::vector<const Tile*> kinds;
};

}  // namespace engine
