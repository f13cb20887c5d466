#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "monkey/dice.h"

/// The mouse, three fingers and the keyboard, in the hands of someone who does not know what they are for.
class Paws {
public:
    explicit Paws(Dice& sharedDice) : dice(sharedDice) {}

    /// Starts one thing at random: mostly a tap on a real control, else a drag, a stray tap, a key, or several fingers
    /// on different controls that all lift in the same frame.
    void Fiddle();
    void Tap(const engine::Control& control);
    void HitKey();
    /// Moves on what has been started; call it before every frame.
    void Advance();
    /// Lifts every finger and key.
    void LetGo();

private:
    /// Canvas points.
    struct Finger {
        int pointer;
        engine::Vec2 position{0};
        engine::Vec2 velocity{0};
        /// Until it lifts; negative while it is up.
        int framesLeft = -1;
    };
    struct HeldKey {
        engine::Key key;
        int framesLeft;
    };

    void Press(engine::Vec2 from, engine::Vec2 to, int frames);
    static void Lift(Finger& finger);
    engine::Vec2 PointIn(const engine::Rect& area);
    engine::Vec2 AnyPoint();
    /// On a control within reach, if there is one.
    engine::Vec2 AimedPoint();

    Dice& dice;
    /// Finger 2 is the thumb on the joystick.
    std::array<Finger, 4> fingers{{{engine::PointerInput::kMouse}, {1}, {3}, {4}}};
    std::vector<HeldKey> keys;
    /// How often each control was aimed at, by its own and its parent's name.
    std::map<std::string, int> tries;
};
