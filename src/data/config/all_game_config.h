#pragma once

#include <string>
#include <vector>

#include "data/config/table.h"

/// What a permanent record starts from.
struct AllGameConfig : Table<AllGameConfig> {
    static constexpr std::string_view assetName = "AllGameConfig";

    std::vector<std::string> startHeroPoolList;
    int buyStealPrice = 0;
    int buyPriceEveryLvOri = 0;
    /// The base price of new offers in preparation.
    int refreshPriceOri = 0;
};
