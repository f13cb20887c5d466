#pragma once

#include <cstdint>
#include <vector>

#include "campaign/field_map.h"
#include "engine/core/node.h"

/// Something on the field.
struct Sighting {
    enum class Kind { Enemy, Dummy, SpawnWarning, Shot, Trap, Coin, Book, Gift };

    bool IsPickup() const { return kind == Kind::Coin || kind == Kind::Book || kind == Kind::Gift; }
    engine::Vec2 After(float seconds) const { return position + velocity * seconds; }

    Kind kind = Kind::Enemy;
    /// Where a hero would have to stand to be right on it.
    engine::Vec2 position{0};
    /// Judged from the glimpse before; zero for what has only just come into view.
    engine::Vec2 velocity{0};
    /// An enemy shows that it is about to act.
    bool isWindingUp = false;
    /// Only serves to know it again in the next glimpse; a thing parked meanwhile is another thing.
    engine::LifeRef<engine::Node> node;
};

/// All that the autopilot knows of a battle at one moment: what the screen shows, and the ground that it has seen.
struct Glimpse {
    engine::Vec2 leader{0};
    /// The leader's speed, and how far most of the band strikes: a player soon has the feel of both.
    float pace = 0;
    float reach = 0;
    std::vector<Sighting> things;
    FieldMap map;

    bool isSurvival = false;
    /// The field is clear and coins rain.
    bool isWon = false;
    int points = 0;
    int mostPoints = 0;
    float secondsLeft = 0;
};

/// Looks at the running battle, which must have a leader, `seconds` after the glimpse `before`.
/// This is the autopilot's only window on a battle.
Glimpse TakeGlimpse(const Glimpse& before, float seconds);
