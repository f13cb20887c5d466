#pragma once

#include <string>

#include "data/config/table.h"

/// A pickup.
struct PropConfigGZ {
    std::string thisName;
    /// Coins, a share of hit points or a bonus, as the pickup has it.
    float value = 0;
    /// The template and pool of the dropped object.
    std::string fallProPre;
    std::string iconName;
};

struct PropConfig : RowTable<PropConfig, PropConfigGZ> {
    static constexpr std::string_view assetName = "PropConfig";
};
