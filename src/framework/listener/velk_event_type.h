#pragma once

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace VelkFrame {

/// What can happen to a node. Any other number is free for a custom event.
enum class VelkEventType : int {
    OnMouseEnter = -10001,
    OnMouseExit = -10002,
    OnClick = -10003,
    OnClickDown = -10004,
    OnClickUp = -10005,
    OnDrag = -10006,
    OnBeginDrag = -10007,
    OnEndDrag = -10008,
    OnCollisionEnter = -10009,
    OnCollisionStay = -10010,
    OnCollisionExit = -10011,
    OnCollisionEnter2D = -10012,
    OnCollisionStay2D = -10013,
    OnCollisionExit2D = -10014,
    OnTriggerEnter = -10015,
    OnTriggerStay = -10016,
    OnTriggerExit = -10017,
    OnTriggerEnter2D = -10018,
    OnTriggerStay2D = -10019,
    OnTriggerExit2D = -10020,
    OnReleaseAddressableAsset = -10021,
    OnDestroy = -10022,
};

/// A kind of event, or the number of a custom one.
struct EventNumber {
    constexpr EventNumber(int custom) : value(custom) {}
    constexpr EventNumber(VelkEventType kind) : value(static_cast<int>(kind)) {}
    bool operator==(const EventNumber&) const = default;

    int value;
};

// The engine knows neither solid bodies nor a third dimension: events with these data come from `TriggerAction` only.

struct Collision2D {
    engine::Ref<engine::Node> other;
    engine::Vec2 point{0};
};

struct Collision3D {
    engine::Ref<engine::Node> other;
    engine::Vec3 point{0};
};

struct Collider3D {
    engine::Ref<engine::Node> node;
};

}  // namespace VelkFrame
