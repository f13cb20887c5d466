#pragma once

#include "engine/time/tween.h"
#include "engine/ui/canvas.h"

/// Makes its node, which must carry a canvas group, fully opaque whenever it is enabled.
class FlashUI : public engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;

    engine::Ref<engine::CanvasGroup> cg;
};

/// Bobs its node up and down while it is enabled, on game time.
class MoveUI : public engine::Component {
public:
    explicit MoveUI(float height = 20, float seconds = 1) : yPos(height), moveTime(seconds) {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// How high it rises, and how many seconds one way takes.
    float yPos;
    float moveTime;
    /// The height at which it rests.
    float y = 0;

private:
    engine::Tween bob;
};

/// Marks a button; it has no behaviour.
class UIButtonColor : public engine::Component {};
