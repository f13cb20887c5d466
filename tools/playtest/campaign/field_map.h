#pragma once

#include <vector>

#include "engine/core/math.h"

enum class Ground { Unseen, Blighted, Clear, Lava };

/// The autopilot's memory of a battlefield, cell by cell.
class FieldMap {
public:
    FieldMap() = default;
    explicit FieldMap(engine::Vec2i halfSize);

    static engine::Vec2 CentreOf(engine::Vec2i cell) { return engine::Vec2(cell) + 0.5f; }
    /// The nearest point to which the walls let the leader go.
    engine::Vec2 Confined(engine::Vec2 point) const;
    /// A point beyond the walls counts as the nearest cell.
    engine::Vec2i CellAt(engine::Vec2 point) const;
    bool Contains(engine::Vec2i cell) const;
    const std::vector<engine::Vec2i>& Cells() const { return cells; }
    /// The cell's place in `Cells`.
    std::size_t IndexOf(engine::Vec2i cell) const;

    Ground At(engine::Vec2i cell) const { return grounds[IndexOf(cell)]; }
    void Set(engine::Vec2i cell, Ground ground) { grounds[IndexOf(cell)] = ground; }
    /// It is blighted, or may be.
    bool IsUnclaimed(engine::Vec2i cell) const;
    int CellsLeft() const;
    /// Whether a walk along this line would come uncomfortably close to lava.
    bool BrushesLava(engine::Vec2 from, engine::Vec2 to) const;

private:
    engine::Vec2i half{0};
    std::vector<engine::Vec2i> cells;
    std::vector<Ground> grounds;
};
