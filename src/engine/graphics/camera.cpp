/*
 * Picks the camera that counts, maps the world to pixels and glides a camera after a target.
 * Enabled cameras join a list kept in the world's state, which is searched from its end. Following
 * confines the goal first and the resulting centre again, and remembers the goal from one frame to
 * the next.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <vector>

#include <glm/common.hpp>

#include "engine/time/clock.h"

namespace engine {
namespace {

struct Cameras {
    /// In the order in which they were enabled.
    std::vector<Ref<Camera>> all;
};

}  // namespace

Camera* Camera::Main() {
    const auto& all = WorldState<Cameras>().all;
    // Disabled cameras stay in the list, so they are passed over here.
    const auto found = std::find_if(all.rbegin(), all.rend(),
                                    [](const Camera* camera) { return camera && camera->IsActiveAndEnabled(); });
    return found == all.rend() ? nullptr : found->Get();
}

Rect Camera::View() const {
    const Vec2 screen = World::Current().ScreenSize();
    return Rect::Around(Vec2(GetNode().Position()), Vec2(screen.x / screen.y, 1) * orthographicSize);
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    const Rect view = View();
    // The world's y points up and the screen's down: the view's top edge becomes pixel row 0.
    return Vec2(point.x - view.min.x, view.max.y - point.y) / view.Size() * Vec2(World::Current().ScreenSize());
}

void Camera::OnEnable() {
    auto& all = WorldState<Cameras>().all;
    // Taking itself out first moves a camera that is enabled again to the end, where it wins.
    std::erase_if(all, [this](const Camera* camera) { return !camera || camera == this; });
    all.emplace_back(this);
}

Tween TweenZoom(Camera& camera, float orthographicSize, float seconds) {
    return StartTween(
        camera, {camera.orthographicSize}, {orthographicSize}, seconds,
        [](Object& object, const TweenValue& v) { static_cast<Camera&>(object).orthographicSize = v[0]; });
}

void FollowCamera::Follow(Node* node) {
    target = node;
    if (!node) return;
    // Otherwise the next glide would take the jump between two targets for movement of the goal.
    lastGoal = Goal();
    if (!placed) MoveTo(lastGoal);
}

void FollowCamera::LateUpdate() {
    Vec2 centre(GetNode().Position());
    if (target) {
        const Vec2 goal = Goal();
        if (!placed || lagSeconds <= 0) {
            centre = goal;
        } else if (Time().delta > 0) {
            // The exact path behind a goal that moved evenly during the frame: uneven frames then cause no jitter.
            const float rate = 2 * Time().delta / lagSeconds;
            // With a resting goal, a delta of 0.1 and a lag of 0.2, the rate is 1 and about 37% of
            // the distance remains.
            centre = goal + (centre - lastGoal) * std::exp(-rate) + (goal - lastGoal) * (std::expm1(-rate) / rate);
        }
        lastGoal = goal;
        placed = true;
    }
    MoveTo(Confined(centre));
}

Vec2 FollowCamera::Confined(Vec2 centre) const {
    if (!confiner) return centre;
    const Camera* camera = GetNode().Get<Camera>();
    const Affine box = confiner->WorldMatrix();
    // The full extent of the box, even when rotated, less the view: 30 units less 18 leave 12, so
    // the centre may move 6 either way.
    const Vec2 room = glm::abs(box.xAxis) + glm::abs(box.yAxis) - (camera ? camera->View().Size() : Vec2(0));
    const Vec2 reach = glm::max(room * 0.5f, 0.f);
    return glm::clamp(centre, box.origin - reach, box.origin + reach);
}

Vec2 FollowCamera::Goal() const {
    return Confined(Vec2(target->Position()) + offset);
}

void FollowCamera::MoveTo(Vec2 centre) const {
    GetNode().SetPosition(Vec3(centre, GetNode().Position().z));
}

}  // namespace engine
