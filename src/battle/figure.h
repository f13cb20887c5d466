#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/animator.h"
#include "engine/graphics/sprite_renderer.h"

/// The paper dolls of heroes and enemies, and the motions that they share.
namespace Figure {

/// How a figure uses its weapon when its skill plays.
enum class Strike { Swing, Thrust, Shoot, Cast };

/// The sprites of one doll, back to front.
using Sprites = engine::SmallVector<engine::Ref<engine::SpriteRenderer>>;
using SpriteView = std::span<const Sprites::value_type>;

/// Gives `body` the child "Anim", whose animator starts out walking and knows the states that `GameData` names. The
/// doll's parts are the children of its first child.
engine::Animator& Build(engine::Node& body, std::string_view dollKey, Strike strike = Strike::Swing);

/// The parts of the doll that `anim` moves.
Sprites SpritesOf(const engine::Animator& anim);

void Tint(SpriteView sprites, engine::Color color);

}  // namespace Figure
