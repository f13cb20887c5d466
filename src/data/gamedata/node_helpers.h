#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class Node;
}  // namespace engine

/// Small jobs on nodes that several actors and windows share.
namespace GameData {

/// Plays a state unless `recordAnimName` says that it is playing. The skill plays over the movement. `anim` may be
/// null.
void AnimSet(engine::Animator* anim, std::string& recordAnimName, std::string_view animName);

/// Shows the first `count` children and hides the rest; with `isOtherHide`, shows only the last of those.
void OpenChildActive(engine::Node& parent, int count, bool isOtherHide = false);
void OpenChildActive(std::span<engine::Node* const> allGo, int count);

/// Two siblings change places.
void SwapChildTran(engine::Node& child1, engine::Node& child2);

/// The node of the nearest collider on these layers, or null.
engine::Node* FindClosestObject(const engine::Node& targetObject, float searchRadius, std::uint32_t layerMask);

}  // namespace GameData
