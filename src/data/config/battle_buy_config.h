#pragma once

#include <string>

#include "data/config/table.h"

/// A boost that lasts for one run.
struct BattleBuyConfigGZ {
    std::string kind;
    std::string iconName;
    /// A note for designers.
    std::string introduce;
    /// A term after "BattleBuy/".
    std::string introduceLo;
    /// At 0 or less the boost starts full.
    int maxLv = 0;
    /// The bonus of one level, and how an offer writes it.
    float lvUpCoe = 0;
    std::string lvUpCoeIntroduce;
};

struct BattleBuyConfig : RowTable<BattleBuyConfig, BattleBuyConfigGZ> {
    static constexpr std::string_view assetName = "BattleBuyConfig";

    /// Fills in each row's `kind`, `iconName` and `introduce` from its key.
    void ValueSet();
};
