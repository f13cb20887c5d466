/*
 * Turns random choices into pointer and key events, with positions kept in canvas units until they
 * are fed. A press or a key goes down at once and is then carried by its `framesLeft`: Advance,
 * called once a frame, counts it down, moves the finger, and releases it in the call that finds
 * zero. A finger at -1 is free, so no other record is needed of which fingers are in use.
 */
#include "monkey/paws.h"

#include <algorithm>

#include "driver/game_driver.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

using namespace engine;
using Action = PointerInput::Action;

namespace {

Rect AreaOf(const Control& control) {
    return control.GetNode().Get<UiRect>()->OnCanvas();
}

std::vector<const Control*> ControlsWithinReach() {
    std::vector<const Control*> controls;
    for (const auto& canvas : Canvas::All()) {
        for (const Control* control : canvas->GetNode().GetAllInTree<Control>()) {
            if (GameDriver::CanClick(*control)) controls.push_back(control);
        }
    }
    return controls;
}

}  // namespace

// Out of 20 equal chances, 10 are a press on a control, 3 a press by several fingers, 3 a drag, 1
// a press anywhere, 1 a hover and 2 a key.
void Paws::Fiddle() {
    const int choice = dice.Range(0, 20);
    if (choice < 10) {
        const Vec2 point = AimedPoint();
        Press(point, point, dice.Range(0, 6));
    } else if (choice < 13) {
        // One length for the two or three fingers, so that they are also lifted in the same
        // Advance.
        const int frames = dice.Range(0, 3);
        for (int count = dice.Range(2, 4); count > 0; --count) {
            const Vec2 point = AimedPoint();
            Press(point, point, frames);
        }
    } else if (choice < 16) {
        const Vec2 from = dice.OneIn(2) ? AimedPoint() : AnyPoint();
        const Vec2 to = AnyPoint();
        Press(from, to, dice.Range(1, 90));
    } else if (choice < 17) {
        const Vec2 point = AnyPoint();
        Press(point, point, dice.Range(0, 6));
    } else if (choice < 18) {
        if (fingers.front().framesLeft < 0) {
            Controls().Feed({Action::Move, PointerInput::kMouse, Canvas::ToScreen(AimedPoint())});
        }
    } else {
        HitKey();
    }
}

void Paws::Tap(const Control& control) {
    const Vec2 point = AreaOf(control).Centre();
    Press(point, point, 1);
}

void Paws::HitKey() {
    const auto key = static_cast<Key>(dice.Range(0, static_cast<int>(Key::Other) + 1));
    if (std::ranges::count(keys, key, &HeldKey::key) > 0) return;
    Controls().FeedKey(key, true);
    keys.push_back({key, dice.Range(0, 60)});
}

void Paws::Advance() {
    for (Finger& finger : fingers) {
        // The lift comes one call after the last move: a press of 1 frame moves in the first
        // Advance and goes up in the second.
        if (finger.framesLeft == 0) Lift(finger);
        if (finger.framesLeft < 0) continue;
        --finger.framesLeft;
        finger.position += finger.velocity;
        Controls().Feed({Action::Move, finger.pointer, Canvas::ToScreen(finger.position)});
    }
    for (HeldKey& held : keys) {
        if (held.framesLeft-- == 0) Controls().FeedKey(held.key, false);
    }
    std::erase_if(keys, [](const HeldKey& held) { return held.framesLeft < 0; });
}

void Paws::LetGo() {
    // A free finger stays at -1; raised to 0, it would send an Up without a Down.
    for (Finger& finger : fingers) finger.framesLeft = std::min(finger.framesLeft, 0);
    for (HeldKey& held : keys) held.framesLeft = 0;
    Advance();
}

void Paws::Press(Vec2 from, Vec2 to, int frames) {
    const auto first = static_cast<std::size_t>(dice.Range(0, static_cast<int>(fingers.size())));
    // Starts at a random finger and takes the first free one; with none free, the press is
    // dropped.
    for (std::size_t i = 0; i < fingers.size(); ++i) {
        Finger& finger = fingers[(first + i) % fingers.size()];
        if (finger.framesLeft >= 0) continue;
        // Divides by at least 1, as a press may last 0 frames.
        finger = {finger.pointer, from, (to - from) / static_cast<float>(std::max(frames, 1)), frames};
        Controls().Feed({Action::Down, finger.pointer, Canvas::ToScreen(from)});
        return;
    }
}

void Paws::Lift(Finger& finger) {
    const Vec2 position = Canvas::ToScreen(finger.position);
    Controls().Feed({Action::Up, finger.pointer, position});
    if (finger.pointer != PointerInput::kMouse) Controls().Feed({Action::Leave, finger.pointer, position});
    finger.framesLeft = -1;
}

Vec2 Paws::PointIn(const Rect& area) {
    return {dice.Range(area.min.x, area.max.x), dice.Range(area.min.y, area.max.y)};
}

Vec2 Paws::AnyPoint() {
    // A drag can go on outside the window.
    return PointIn(Rect::Around(Vec2(0), Canvas::Size() * 0.52f));
}

Vec2 Paws::AimedPoint() {
    const std::vector<const Control*> controls = ControlsWithinReach();
    if (controls.empty()) return AnyPoint();
    const auto triesOf = [this](const Control* control) -> int& {
        const Node& node = control->GetNode();
        // Keyed by names, not by pointer, so that the counts outlast the controls when a scene or
        // the game is started anew.
        return tries[node.Parent()->name + "/" + node.name];
    };
    // The less tried of two, so that no control goes untried for long.
    const Control* one = dice.Pick(controls);
    const Control* other = dice.Pick(controls);
    const Control* chosen = triesOf(other) < triesOf(one) ? other : one;
    ++triesOf(chosen);
    return PointIn(AreaOf(*chosen));
}
