/*
 * Samples animators into poses and lays them over nodes during a walk through the tree. Push adds
 * one pose for each node name an animator's tracks mention, and Apply combines all poses on the
 * stack that fit a node.
 */
#include "engine/graphics/pose.h"

#include <algorithm>

namespace engine {
namespace {

// Holds the first value before the first key and the last value after the last. The keys must be
// sorted and not empty.
float ValueAt(const Track& track, float at) {
    const auto next = std::ranges::upper_bound(track.keys, at, {}, &Keyframe::at);
    if (next == track.keys.begin()) return next->value;
    const Keyframe& last = *std::prev(next);
    if (next == track.keys.end()) return last.value;
    // `next` lies strictly after `at`, so the divisor is above zero even when keys share a time.
    float share = (at - last.at) / (next->at - last.at);
    if (track.smooth) share *= share * (3 - 2 * share);
    return last.value + (next->value - last.value) * share;
}

}  // namespace

void PoseStack::Push(const Animator& animator) {
    const auto first = std::ssize(poses);
    // Layer 1 comes second, so it overwrites the channels that both layers set.
    for (const int layer : {0, 1}) {
        const auto [clip, at] = animator.Sample(layer);
        if (!clip) continue;
        for (const Track& track : clip->tracks) {
            if (track.keys.empty()) continue;
            const std::string_view name = track.node;
            // Searches only this animator's poses, so that equal names under an outer animator
            // stay separate.
            const auto known = std::ranges::find(poses.begin() + first, poses.end(), name, &Pose::name);
            Pose& pose = known != poses.end() ? *known : poses.emplace_back(Pose{&animator.GetNode(), name});
            pose[track.channel] = ValueAt(track, at);
        }
    }
}

void PoseStack::Apply(const Node& node, Affine& local, float& alpha) const {
    for (const Pose& pose : poses) {
        const bool meant = pose.root == &node ? pose.name.empty() : !pose.name.empty() && pose.name == node.name;
        if (!meant) continue;
        local.origin += Vec2(pose[Channel::X], pose[Channel::Y]);
        local.xAxis *= pose[Channel::ScaleX] * pose[Channel::Scale];
        local.yAxis *= pose[Channel::ScaleY] * pose[Channel::Scale];
        if (pose[Channel::Rotation] != 0) {
            const Vec2 turn = Rotated({1, 0}, pose[Channel::Rotation]);
            const Affine rotation{turn, {-turn.y, turn.x}};
            local.xAxis = rotation.Direction(local.xAxis);
            local.yAxis = rotation.Direction(local.yAxis);
        }
        alpha *= pose[Channel::Alpha];
    }
}

}  // namespace engine
