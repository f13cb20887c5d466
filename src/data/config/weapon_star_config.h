#pragma once

#include <array>

#include "data/config/table.h"

/// The stars on each weapon kind's card: hit points, attack, speed of attack, range.
struct WeaponStarConfig : RowTable<WeaponStarConfig, std::array<int, 4>> {
    static constexpr std::string_view assetName = "WeaponStarConfig";
    static constexpr int maxStars = 5;
};
