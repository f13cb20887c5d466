/*
 * Creates tweens and steers them through handles. A named tween packs its start and end into four
 * floats and adds a setter that writes a value in between to the target; StartTween puts these
 * into a record among the world's tweens, which calls the setter as time advances. A handle looks
 * its record up at each use, so its methods do nothing once the record has been freed.
 */
#include "engine/time/tween.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/time/tweens.h"

namespace engine {

namespace {

Tweens::Record* Get(Handle<Tween> id) {
    return WorldState<Tweens>().Get(id);
}

TweenValue Pack(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Node& AsNode(Object& target) {
    // Holds because the tweens that use it, below, are started with a Node as their target.
    return static_cast<Node&>(target);
}

}  // namespace

Tween Tween::SetEase(Ease ease) const {
    if (auto* tween = Get(id)) tween->ease = ease;
    return *this;
}

Tween Tween::SetLoop(Loop loop) const {
    if (auto* tween = Get(id)) tween->loop = loop;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> call) const {
    if (auto* tween = Get(id)) tween->onComplete = std::move(call);
    return *this;
}

void Tween::Kill() const {
    // With its target empty, the record is skipped and freed by the next advance, without its
    // completion call.
    if (auto* tween = Get(id)) tween->target = nullptr;
}

bool Tween::IsRunning() const {
    const auto* tween = Get(id);
    return tween && tween->target;
}

Tween StartTween(Object& target, TweenValue from, TweenValue to, float seconds, TweenSetter set) {
    Tweens::Record& tween = WorldState<Tweens>().Add();
    tween.target = target;
    tween.from = from;
    tween.to = to;
    tween.seconds = seconds;
    tween.set = set;
    return Tween(tween.id);
}

void KillTweens(const Object& target) {
    WorldState<Tweens>().KillAllOf(target);
}

Tween TweenMove(Node& node, Vec3 to, float seconds) {
    // The start is read now, when the tween is created, and not at the first advance.
    return StartTween(node, Pack(node.Position()), Pack(to), seconds,
                      [](Object& target, const TweenValue& v) { AsNode(target).SetPosition({v[0], v[1], v[2]}); });
}

Tween TweenMoveY(Node& node, float to, float seconds) {
    return StartTween(node, {node.Position().y}, {to}, seconds, [](Object& target, const TweenValue& v) {
        // Read afresh at each step, so that something else can move x and z meanwhile.
        const Vec3 position = AsNode(target).Position();
        AsNode(target).SetPosition({position.x, v[0], position.z});
    });
}

Tween TweenLocalMove(Node& node, Vec3 to, float seconds) {
    return StartTween(node, Pack(node.LocalPosition()), Pack(to), seconds,
                      [](Object& target, const TweenValue& v) { AsNode(target).LocalPosition() = {v[0], v[1], v[2]}; });
}

Tween TweenLocalMoveY(Node& node, float to, float seconds) {
    return StartTween(node, {node.LocalPosition().y}, {to}, seconds,
                      [](Object& target, const TweenValue& v) { AsNode(target).LocalPosition().y = v[0]; });
}

Tween TweenLocalRotation(Node& node, float toDegrees, float seconds) {
    // The angle is interpolated as a plain number: from 350 to 10 it goes down through 180, not
    // the short way round.
    return StartTween(node, {node.LocalRotation()}, {toDegrees}, seconds,
                      [](Object& target, const TweenValue& v) { AsNode(target).SetLocalRotation(v[0]); });
}

}  // namespace engine
