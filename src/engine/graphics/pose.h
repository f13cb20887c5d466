#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/graphics/animator.h"

namespace engine {

/// The poses of the animators above the node that a walk through the tree has reached.
class PoseStack {
public:
    /// Works out the animator's pose, for its node and those below.
    void Push(const Animator& animator);
    std::size_t Mark() const { return poses.size(); }
    /// Forgets what was pushed since `mark`.
    void PopTo(std::size_t mark) { poses.resize(mark); }
    /// Lays the poses that are meant for `node` over its local matrix and its opacity.
    void Apply(const Node& node, Affine& local, float& alpha) const;

private:
    struct Pose {
        float& operator[](Channel channel) { return values[static_cast<std::size_t>(channel)]; }
        float operator[](Channel channel) const { return values[static_cast<std::size_t>(channel)]; }

        const Node* root = nullptr;
        /// Empty for `root` itself.
        std::string_view name;
        /// By channel.
        std::array<float, 7> values{0, 0, 0, 1, 1, 1, 1};
    };

    std::vector<Pose> poses;
};

}  // namespace engine
