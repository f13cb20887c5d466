#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/config/table.h"
#include "engine/core/math.h"

/// A survival level on its own; the campaign's survival levels are rows of `LvConfig`.
struct VampireConfigGZ {
    int lv = 0;
    engine::Vec2 mapSize{0};
    float lvTime = 0;
    int maxEnemyCountInScene = 0;
    std::vector<std::string> enemyKind;
    float insCd = 0;
    float fallPropEmptyCoe = 0;
    std::vector<int> fallPropCoeArray;
    float messengerInsCoe = 0;
    int messengerInsMaxCount = 0;
    float enemyHpAddCoe = 0;
    float enemyAttAddCoe = 0;
    std::array<float, 2> insFlyPropInterval{};
};

struct VampireConfig : RowTable<VampireConfig, VampireConfigGZ, int> {
    static constexpr std::string_view assetName = "VampireConfig";
};
