/*
 * Switches animation states on two layers, shows children by count, swaps siblings and finds the
 * nearest collider's node. The caller keeps the name of the last state, and `AnimSet` compares
 * with it to avoid restarting a state.
 */
#include "data/gamedata/node_helpers.h"

#include <algorithm>
#include <vector>

#include "data/gamedata/names.h"
#include "engine/graphics/animator.h"
#include "engine/physics/physics.h"

namespace GameData {

void AnimSet(engine::Animator* anim, std::string& recordAnimName, std::string_view animName) {
    constexpr int kMoveLayer = 0;
    constexpr int kSkillLayer = 1;
    if (recordAnimName == animName) return;
    recordAnimName = animName;
    if (!anim) return;
    if (animName == Anim_Skill) {
        anim->Play(animName, kSkillLayer);
    } else if (animName == Anim_Move || animName == Anim_Pos) {
        // The skill layer is cleared first, or the skill would go on covering the movement.
        anim->Play(Anim_Empty, kSkillLayer);
        anim->Play(animName, kMoveLayer);
    }
}

void OpenChildActive(engine::Node& parent, int count, bool isOtherHide) {
    // With `count` 2 of 4 children, this shows indexes 0 and 1, or index 1 alone with
    // `isOtherHide`. A count of 0 hides them all either way.
    for (int i = 0; i < parent.ChildCount(); ++i) parent.Child(i).SetActive(isOtherHide ? i + 1 == count : i < count);
}

void OpenChildActive(std::span<engine::Node* const> allGo, int count) {
    for (int i = 0; engine::Node * node : allGo) node->SetActive(i++ < count);
}

void SwapChildTran(engine::Node& child1, engine::Node& child2) {
    // Both indexes are read before either node moves, because the first move can shift the other
    // node.
    const int index1 = child1.SiblingIndex();
    const int index2 = child2.SiblingIndex();
    child1.SetSiblingIndex(index2);
    child2.SetSiblingIndex(index1);
}

engine::Node* FindClosestObject(const engine::Node& targetObject, float searchRadius, std::uint32_t layerMask) {
    const engine::Vec2 centre = targetObject.Position();
    std::vector<engine::Collider*> found;
    engine::Triggers().OverlapCircle(centre, searchRadius, layerMask, found);
    const auto nearest = std::ranges::min_element(found, {}, [centre](const engine::Collider* collider) {
        // Measures to the node's position, not to the collider's outline, so the result can lie
        // beyond `searchRadius`.
        return glm::distance(centre, engine::Vec2(collider->GetNode().Position()));
    });
    return nearest == found.end() ? nullptr : &(*nearest)->GetNode();
}

}  // namespace GameData
