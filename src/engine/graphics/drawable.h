#pragma once

#include "engine/core/color.h"
#include "engine/core/node.h"

namespace engine {

class Painter;
struct Material;

/// A component that shows something. Below a canvas it is drawn in tree order. In the world it is sorted by
/// `sortingLayer`, then from the top of the screen down by its node's height, then in tree order.
class Drawable : public Component {
public:
    /// The painter is set to this node's space. Drawing changes nothing that the game can see.
    virtual void Draw(Painter& painter) const = 0;

    Color color;
    /// Null draws plainly.
    const Material* material = nullptr;
    int sortingLayer = 0;
};

/// Sorts everything below its node as one figure, at this node's height; within it the tree order holds.
/// The outermost enabled group counts.
class SortingGroup : public Component {
public:
    explicit SortingGroup(int layer = 0) : sortingLayer(layer) {}

    int sortingLayer;
};

}  // namespace engine
