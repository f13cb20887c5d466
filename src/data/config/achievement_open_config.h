#pragma once

#include <string>

#include "data/config/table.h"

/// An achievement. One that is named after a weapon kind or a pickup opens it.
struct AchievementOpenConfigGZ {
    std::string thisName;
    /// A note for designers.
    std::string introduce;
    /// What it opens: a term after "Rank/".
    std::string introduceLo;
    std::string iconName;
    /// One of `GameData::achievementNeeds`.
    std::string achievementNeedProperty;
    /// What it asks for: a term after "Rank/".
    std::string achievementNeedPropertyLo;
    int openNeedCount = 0;
};

struct AchievementOpenConfig : RowTable<AchievementOpenConfig, AchievementOpenConfigGZ> {
    static constexpr std::string_view assetName = "AchievementOpenConfig";
};
