#pragma once

#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"

namespace kit {

/// A sprite stretched over a rectangle, nine-sliced if it has borders.
engine::Image& Picture(engine::Node& parent, std::string_view sprite,
                       const engine::Placement& placement = engine::Fill(), engine::Color tint = {});
/// A sprite as large as fits, in proportion. With an empty key it stays blank until it is given a sprite.
engine::Image& Icon(engine::Node& parent, std::string_view sprite, const engine::Placement& placement = engine::Fill());
/// A picture that covers its parent at every shape of screen.
engine::Image& Backdrop(engine::Node& parent, std::string_view sprite);
/// Darkens all that lies behind, and keeps the pointer from it.
engine::Image& Dimmer(engine::Node& parent, float opacity = 0.72f);

}  // namespace kit
