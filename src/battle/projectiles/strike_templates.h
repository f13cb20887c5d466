#pragma once

#include <span>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/node.h"

/// What tells one projectile's or blast's template from another.
struct StrikeLook {
    enum class Side { Hero, Enemy, Pickup };
    enum class Form {
        Slash,   ///< A quick, shallow arc.
        Sweep,   ///< A slow arc that reaches round the wielder's sides.
        Thrust,  ///< A narrow line.
        Chop,    ///< A broad blow, straight ahead.
        Missile,
        Blast,
    };

    /// Its template and pool.
    std::string_view key;
    Side side;
    Form form;
    std::string_view spriteKey;
    /// Half the width of what it hits.
    float radius;
    engine::Color tint;
};

std::span<const StrikeLook> StrikeLooks();
void BuildStrike(engine::Node& root, const StrikeLook& look);
