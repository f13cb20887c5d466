/*
 * Walks the node tree and collects the visible drawables as items, then lets each paint itself
 * through the Painter. The world and each canvas go through the same steps in turn: Gather fills
 * `items`, and PaintItems draws and empties it. Only the world's items are sorted; a canvas keeps
 * tree order. `currentCanvas` tells Gather which of the two it is serving, so it must be set
 * before the walk.
 */
#include "engine/graphics/renderer.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/painter.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

/// How far, in world units, anything below an animator may reach from that animator's node.
constexpr float kFigureReach = 6;

/// Leads from a space with y up, of which `view` fills the screen, to pixels.
Affine ToScreen(const Rect& view) {
    // For a view from (-8, -4.5) to (8, 4.5) on 1600 by 900 pixels, the scale is 100 and the
    // origin (800, 450), so the view's top left corner lands on pixel (0, 0).
    const Vec2 scale = Vec2(World::Current().ScreenSize()) / view.Size();
    return {{scale.x, 0}, {0, -scale.y}, Vec2(-view.min.x, view.max.y) * scale};
}

}  // namespace

const DrawList& Renderer::Render() {
    // The whole frame is painted again for as long as the glyph cache reports that it made room.
    // PaintFrame clears the list first, so nothing is doubled, and the uploads are taken once,
    // after the last pass.
    do {
        PaintFrame();
    } while (glyphs.MakeRoom());
    list.uploads = glyphs.TakeUploads();
    return list;
}

void Renderer::PaintFrame() {
    list.Clear();
    Painter painter(list, glyphs, World::Current().ScreenSize());
    const auto paintCanvases = [&](bool behindWorld) {
        for (const Canvas* canvas : Canvas::All()) {
            if (canvas && (canvas->order < 0) == behindWorld) PaintCanvas(painter, *canvas);
        }
    };
    const Camera* camera = Camera::Main();
    list.background = camera ? camera->background : colors::black;
    paintCanvases(true);
    if (camera) PaintWorld(painter, *camera);
    paintCanvases(false);
}

void Renderer::PaintWorld(Painter& painter, const Camera& camera) {
    const Rect view = camera.View();
    currentCanvas = nullptr;
    figureArea = {view.min - kFigureReach, view.max + kFigureReach};
    SceneList().ForEach([this](Scene& scene) {
        for (const auto& root : scene.Roots()) {
            if (root->IsActive()) Gather(*root, {});
        }
    });
    // Within a layer, what stands higher is painted first, so that lower things cover it. Tree
    // order settles ties, which the sort alone would leave in no fixed order; it also orders the
    // parts of a sorting group, which share one depth.
    std::ranges::sort(items, [](const Item& a, const Item& b) {
        if (a.depth.layer != b.depth.layer) return a.depth.layer < b.depth.layer;
        if (a.depth.height != b.depth.height) return a.depth.height > b.depth.height;
        return a.treeOrder < b.treeOrder;
    });
    PaintItems(painter, ToScreen(view));
}

void Renderer::PaintCanvas(Painter& painter, const Canvas& canvas) {
    currentCanvas = &canvas;
    // Starts from the parent's matrix because Gather applies the canvas node's own. Opacity and
    // poses from above the canvas do not reach it.
    const Node* above = canvas.GetNode().Parent();
    Gather(canvas.GetNode(), {.matrix = above ? above->WorldMatrix() : Affine()});
    PaintItems(painter, ToScreen(Rect::Around(Vec2(0), Canvas::Size() * 0.5f)));
}

void Renderer::PaintItems(Painter& painter, const Affine& toScreen) {
    for (const Item& item : items) {
        const Material* material = item.drawable->material;
        const Color tint = material ? material->tint : colors::white;
        painter.Begin(toScreen * item.matrix, tint.WithAlpha(tint.a * item.alpha), material && material->additive);
        item.drawable->Draw(painter);
    }
    items.clear();
}

void Renderer::Gather(const Node& node, Inherited state) {
    Affine local = node.LocalMatrix();
    // Taken before the node's pose, so that a figure does not change places with its neighbour by bobbing.
    const Vec2 position = state.matrix * local.origin;
    // A height that is not a number would break the ordering that the sort relies on.
    if (!std::isfinite(position.y)) return;

    const Animator* animator = nullptr;
    bool shows = false;
    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        switch (RoleOf(*component)) {
            case Role::Canvas:
                // Another canvas is left out with all below it, since PaintFrame paints each
                // canvas on its own.
                if (component.get() != currentCanvas) return;
                break;
            case Role::CanvasGroup:
                state.alpha *= static_cast<const CanvasGroup&>(*component).alpha;
                break;
            case Role::SortingGroup:
                // The outermost group wins, and its depth replaces that of all drawables below it.
                if (!state.group) state.group = {static_cast<const SortingGroup&>(*component).sortingLayer, position.y};
                break;
            case Role::Animator:
                // Skips the whole figure before its pose is worked out. The margin around the view
                // must therefore cover how far its parts reach.
                if (!currentCanvas && !figureArea.Contains(position)) return;
                animator = static_cast<const Animator*>(component.get());
                break;
            case Role::Drawable:
                shows = true;
                break;
            case Role::None:
                break;
        }
    }

    const std::size_t mark = poses.Mark();
    // Pushed before Apply, because an animator's pose can also be meant for its own node. Every
    // return above comes before this push, so the stack is balanced by the PopTo at the end.
    if (animator) poses.Push(*animator);
    poses.Apply(node, local, state.alpha);
    state.matrix = state.matrix * local;
    if (state.alpha > 0) {
        if (shows) Collect(node, state, position.y);
        for (const auto& child : node.Children()) {
            if (child->IsActive()) Gather(*child, state);
        }
    }
    poses.PopTo(mark);
}

void Renderer::Collect(const Node& node, const Inherited& state, float height) {
    for (const auto& component : node.Components()) {
        if (!component->IsActiveAndEnabled() || RoleOf(*component) != Role::Drawable) continue;
        const auto& drawable = static_cast<const Drawable&>(*component);
        const Depth depth = state.group.value_or(Depth{drawable.sortingLayer, height});
        items.push_back({&drawable, state.matrix, state.alpha, depth, items.size()});
    }
}

Renderer::Role Renderer::RoleOf(const Component& component) {
    // The key is the component's dynamic type, so the casts run once for each class. If several of
    // them succeed, the last one decides.
    const auto [entry, fresh] = roles.try_emplace(&typeid(component), Role::None);
    Role& role = entry->second;
    if (!fresh) return role;
    if (dynamic_cast<const Drawable*>(&component)) role = Role::Drawable;
    if (dynamic_cast<const SortingGroup*>(&component)) role = Role::SortingGroup;
    if (dynamic_cast<const Animator*>(&component)) role = Role::Animator;
    if (dynamic_cast<const Canvas*>(&component)) role = Role::Canvas;
    if (dynamic_cast<const CanvasGroup*>(&component)) role = Role::CanvasGroup;
    return role;
}

}  // namespace engine
