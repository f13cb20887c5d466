#pragma once

#include <vector>

#include "engine/ui/ui_rect.h"

namespace engine {

class Camera;

/// The root of an interface that covers the screen: 720 units high, and higher only where it would be narrower than
/// 960. Its origin is the middle of the screen. Its node and that node's ancestors must not be moved or scaled.
class Canvas : public Component {
public:
    static constexpr Vec2 kLeastSize{960, 720};
    /// What the layouts keep to, in canvas units: no text is smaller, and no touch area narrower.
    static constexpr float kLeastTextSize = 18;
    static constexpr float kLeastTouchSize = 64;
    /// What a person can still read and hit, in pixels.
    static constexpr float kLeastTextPixels = 14;
    static constexpr float kLeastTouchPixels = 44;

    /// The smallest screen on which the layouts keep the pixel minimums: 747 by 560.
    static Vec2i LeastScreenSize();

    explicit Canvas(int drawOrder = 0) : order(drawOrder) {}

    static Vec2 Size();
    /// Screen pixels to one canvas unit.
    static float Scale();
    /// Screen points count pixels from the top left corner.
    static Vec2 FromScreen(Vec2 point);
    static Vec2 ToScreen(Vec2 point);
    /// The active canvases, back to front.
    static const std::vector<Ref<Canvas>>& All();
    /// Works out the rectangles of all that is active. Every frame ends with it.
    static void LayOutAll();

    void OnEnable() override;
    void OnDisable() override;

    /// Higher ones lie in front; those below 0 lie behind the world.
    const int order;
    /// The camera whose picture this canvas is laid over; without one, the main camera's.
    Ref<Camera> camera;
};

/// Fades everything below its node, and can let pointers pass through it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksPointer = true;
};

}  // namespace engine
