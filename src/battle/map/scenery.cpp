/*
 * Builds the decoration around a battlefield: waste tiles beyond the ground, graves and trees on
 * them, and banners and braziers along the top wall. BuildScenery seeds one generator from the
 * map's size and hands it on to the planting and then to the wall, so an added or dropped draw
 * changes what follows it. The same size gives the same scenery. AddEmbers stands apart: it serves
 * one hell cell per call and takes no generator.
 */
#include "battle/map/scenery.h"

#include <cmath>

#include "battle/layers.h"
#include "engine/core/random.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/tile_layer.h"

using engine::Channel;
using engine::Node;
using engine::Random;
using engine::Vec2;
using engine::Vec2i;

namespace {

/// The half size of the waste: at least this, which fills the widest screen, and this much more than the map.
constexpr Vec2i kLeastWaste{15, 7};
constexpr int kWasteMargin = 4;
/// Graves and trees stand on a loose grid of this spacing.
constexpr float kPlotSize = 1.9f;

Node& AddPicture(Node& area, std::string_view sprite, Vec2 position, int layer) {
    Node& node = area.AddChild(sprite);
    node.LocalPosition() = {position, 0};
    node.Add<engine::SpriteRenderer>(sprite, layer);
    return node;
}

void PaintWaste(Node& area, Vec2i half, Vec2i reach) {
    auto& waste = area.AddChild("Waste").Add<engine::TileLayer>();
    waste.sortingLayer = sortingLayer::outside;
    const auto* tile = engine::Store().Load<engine::Tile>("Outside");
    for (int x = -reach.x; x < reach.x; ++x) {
        for (int y = -reach.y; y < reach.y; ++y) {
            // The wall ring counts as outside, so its cells get waste tiles too.
            if (CellsOutside({x, y}, half) > 0) waste.SetTile({x, y}, tile);
        }
    }
}

void PlantGraveyard(Node& area, Vec2 half, Vec2 reach, Random& random) {
    const auto plant = [&](Vec2 plot) {
        if (random.Value() < 0.25f) return;
        const bool isTree = random.Value() < 0.5f;
        // Drawn ahead of the vertical offset, since C++ leaves the order of constructor arguments
        // open and two draws in one call could swap. It is also needed below, where a tree nudged
        // to the left is mirrored.
        const float nudge = random.Range(-0.15f, 0.15f);
        const Vec2 spot = plot + Vec2(nudge, random.Range(-0.3f, 0.3f));
        Node& node = AddPicture(area, isTree ? "walls/dead_tree" : "walls/gravestone", spot, sortingLayer::wallBase);
        const float size = random.Range(0.85f, 1.15f);
        node.LocalScale() = {isTree && nudge < 0 ? -size : size, size, 1};
        node.SetLocalRotation(random.Range(-7.f, 7.f));
    };
    // Beside the side walls, and then above and below the other two; each stands clear of the masonry.
    for (const float side : {-1.f, 1.f}) {
        // With a half width of 8 and a reach of 15, the columns stand 9.75, 11.65 and 13.55 from
        // the centre on each side. A fresh draw shifts the start of each column, so the plots
        // don't form straight rows.
        for (float x = half.x + 1.75f; x < reach.x; x += kPlotSize) {
            for (float y = -reach.y + random.Value(); y < reach.y; y += kPlotSize) plant({side * x, y});
        }
    }
    for (float x = -half.x + 0.5f; x < half.x; x += kPlotSize) {
        // The wall ring is one cell deep, so before the nudge of up to 0.3 this row keeps 0.7
        // above the top wall, and the next one 1.8 below the bottom wall.
        plant({x, half.y + 1.7f});
        plant({x, -half.y - 2.8f});
    }
}

void DressTopWall(Node& area, Vec2i half, Random& random) {
    static const engine::AnimationSet clips{
        {"Flicker",
         0.7f,
         true,
         {{"", Channel::ScaleY, {{0, 1}, {0.3f, 1.18f}, {0.55f, 0.9f}, {0.8f, 1.1f}, {1, 1}}},
          {"", Channel::Rotation, {{0, -5}, {0.5f, 5}, {1, -5}}}}},
        {"Wave", 2.6f, true, {{"", Channel::Rotation, {{0, -2}, {0.5f, 2}, {1, -2}}}}}};
    const auto animate = [&random](Node& node, std::string_view state) {
        node.Add<engine::Animator>(clips, state).SetSpeed(random.Range(0.8f, 1.2f));
    };
    Node& wall = area.AddChild("TopWall");
    wall.LocalPosition().y = static_cast<float>(half.y) + 0.5f;
    wall.Add<engine::SortingGroup>(sortingLayer::groundMarks);
    // Slots lie two cells apart and stay within the ground's width: a half of 8 gives 3, so x runs
    // from -6 to 6, with banners at -4, 0 and 4 and braziers at the odd slots. Comparing the
    // remainder with 0 also works for negative slots, where -3 % 2 is -1.
    const int last = (half.x - 1) / 2;
    for (int slot = -last; slot <= last; ++slot) {
        const auto x = static_cast<float>(slot * 2);
        if (slot % 2 == 0) {
            animate(AddPicture(wall, "walls/banner", {x, 0.25f}, 0), "Wave");
        } else {
            AddPicture(wall, "walls/brazier", {x, 0}, 0);
            animate(AddPicture(wall, "walls/flame", {x, 0}, 0), "Flicker");
        }
    }
}

}  // namespace

void BuildScenery(Node& area, Vec2i half) {
    // Distinct for each size while the half height stays under 100: (12, 7) gives 1207.
    Random random(static_cast<std::uint64_t>(half.x) * 100 + static_cast<std::uint64_t>(half.y));
    const Vec2i reach(std::max(half.x + kWasteMargin, kLeastWaste.x), std::max(half.y + kWasteMargin, kLeastWaste.y));
    PaintWaste(area, half, reach);
    PlantGraveyard(area, half, reach, random);
    DressTopWall(area, half, random);
}

void AddEmbers(Node& area, Vec2i cell) {
    Node& node = area.AddChild("Embers");
    node.LocalPosition() = {Vec2(cell) + 0.5f, 0};
    // Neighbours must not spark in step.
    const float unevenness = static_cast<float>(std::abs(cell.x * 7 + cell.y * 3) % 5) * 0.15f;
    // Cell (2, 1) gives 17 % 5 = 2 and so a rate of 1.0; its right neighbour gives 24 % 5 = 4 and
    // a rate of 1.3.
    auto& embers =
        node.Add<engine::ParticleSystem>(engine::ParticleSettings{.sprite = engine::LoadSprite("effects/ember"),
                                                                  .rate = 0.7f + unevenness,
                                                                  .loop = true,
                                                                  .area = Vec2(0.4f),
                                                                  .lifetime = {0.9f, 1.6f},
                                                                  .speed = {0.25f, 0.5f},
                                                                  .direction = {70, 110},
                                                                  .size = {0.14f, 0.24f},
                                                                  .endScale = 0.5f});
    embers.sortingLayer = sortingLayer::rim;
    embers.Play();
}
