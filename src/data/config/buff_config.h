#pragma once

#include <string>

#include "data/config/table.h"

/// A property that is raised for a while.
struct BuffConfigGZ {
    std::string thisName;
    std::string propertyKindName;
    float propertyCoe = 0;
    float buffTime = 0;
};

struct BuffConfig : RowTable<BuffConfig, BuffConfigGZ> {
    static constexpr std::string_view assetName = "BuffConfig";
};
