#pragma once

#include "engine/core/color.h"
#include "engine/core/node.h"
#include "engine/time/tween.h"

namespace engine {

/// Shows the world around its node.
class Camera : public Component {
public:
    /// The camera that was enabled last, or null.
    static Camera* Main();

    /// The part of the world that is on the screen.
    Rect View() const;
    /// To pixels from the screen's top left corner.
    Vec2 WorldToScreen(Vec2 point) const;

    void OnEnable() override;

    /// Half the height of the view.
    float orthographicSize = 5;
    Color background = colors::black;
};

Tween TweenZoom(Camera& camera, float orthographicSize, float seconds);

/// Glides the camera on its node after a target, and keeps the view inside a confiner.
class FollowCamera : public Component {
public:
    /// The first target is taken up at once; a later one is glided to.
    void Follow(Node* node);
    Node* Target() const { return target; }
    void LateUpdate() override;

    /// A unit square around this node, stretched by its scale. On an axis where the view is larger, it is centred.
    Ref<Node> confiner;
    /// Added to the target's position.
    Vec2 offset{0};
    /// About how long it takes to catch up.
    float lagSeconds = 0.2f;

private:
    Vec2 Confined(Vec2 centre) const;
    Vec2 Goal() const;
    void MoveTo(Vec2 centre) const;

    Ref<Node> target;
    Vec2 lastGoal{0};
    bool placed = false;
};

}  // namespace engine
