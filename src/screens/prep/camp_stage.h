#pragma once

#include "engine/core/scenes.h"

namespace engine {
class Camera;
class TileLayer;
}  // namespace engine

/// The three layers of the camp between levels, from back to front: tiled ground, a landscape with a clearing through
/// which that ground shows, and the band, whose heads reach above the clearing. Only the band stands in the world.
namespace camp {

engine::TileLayer& AddGround(engine::Scene& scene);
/// A screen-filling node for the landscape. It belongs to the window, but is drawn behind the world.
engine::Node& AddLandscapeLayer(engine::Node& window);
/// Keeps the world's origin in the clearing, and the models below `band`, one unit apart, within its width.
void FrameBand(engine::Camera& camera, engine::Node& band);

}  // namespace camp
