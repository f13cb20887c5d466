#pragma once

#include <optional>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/graphics/draw_list.h"
#include "engine/graphics/drawable.h"
#include "engine/graphics/pose.h"
#include "engine/text/glyph_cache.h"

namespace engine {

class Camera;
class Canvas;

/// Turns the current world into a list of triangles: the canvases below order 0, what the main camera sees, and the
/// other canvases. It knows nothing of the graphics card.
class Renderer {
public:
    explicit Renderer(const GlyphStrip& strip = {}) : glyphs(strip) {}

    /// Good until the next call. Later frames count on its uploads having been made.
    const DrawList& Render();

private:
    enum class Role { None, Drawable, SortingGroup, Animator, Canvas, CanvasGroup };
    struct Depth {
        int layer = 0;
        float height = 0;
    };
    /// What a node hands down to its children.
    struct Inherited {
        Affine matrix;
        float alpha = 1;
        std::optional<Depth> group;
    };
    struct Item {
        const Drawable* drawable;
        Affine matrix;
        float alpha;
        Depth depth;
        std::size_t treeOrder;
    };

    void PaintFrame();
    void PaintWorld(Painter& painter, const Camera& camera);
    void PaintCanvas(Painter& painter, const Canvas& canvas);
    void PaintItems(Painter& painter, const Affine& toScreen);
    void Gather(const Node& node, Inherited state);
    void Collect(const Node& node, const Inherited& state, float height);
    Role RoleOf(const Component& component);

    DrawList list;
    GlyphCache glyphs;
    PoseStack poses;
    std::vector<Item> items;
    /// The canvas that is being gathered, or null for the world.
    const Canvas* currentCanvas = nullptr;
    /// In the world, an animated figure that stands outside this is not looked at.
    Rect figureArea;
    /// Saves five casts for every component in every frame.
    std::unordered_map<const std::type_info*, Role> roles;
};

}  // namespace engine
