#pragma once

#include <array>
#include <functional>

#include "engine/core/node.h"
#include "engine/graphics/animation.h"

namespace engine {

/// Plays clips on two layers; where both move the same thing, the upper one wins. A looping clip costs nothing until
/// it is drawn. Whenever its node is activated it starts over: `startState` on layer 0, nothing on layer 1.
/// In the world, nothing below it is drawn while its node stands several units outside the view.
class Animator : public Component {
public:
    /// `clips` is shared by all its users and has to outlive them: a function's static.
    explicit Animator(const AnimationSet& clips, std::string_view startState = {});

    /// From the clip's start. A state that the set does not hold empties the layer.
    void Play(std::string_view state, int layer = 0);
    /// The clip on that layer, or an empty name.
    std::string_view State(int layer = 0) const;
    float Speed() const { return speed; }
    void SetSpeed(float value);
    /// The clip on that layer, or null, and how far through it the animator is, from 0 to 1.
    std::pair<const AnimationClip*, float> Sample(int layer) const;

    void OnEnable() override;
    void OnDisable() override;

    /// Called when a clip that does not loop reaches its end.
    std::function<void()> onClipEnd;

private:
    struct Layer {
        const AnimationClip* clip = nullptr;
        /// The clip had run for `played` seconds at the scaled time `since`.
        double since = 0;
        double played = 0;
        RoutineHandle endWatch;
    };

    double Played(const Layer& layer) const;
    Routine WatchEnd(const Layer* layer);

    const AnimationSet* set;
    std::string start;
    std::array<Layer, 2> layers;
    float speed = 1;
};

}  // namespace engine
