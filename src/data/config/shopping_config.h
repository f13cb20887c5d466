#pragma once

#include <string>
#include <vector>

#include "data/config/table.h"

/// A permanent upgrade.
struct ShoppingConfigGZ {
    /// What one level adds to one property.
    struct PropertyCoe {
        float coe = 0;
        bool isPercent = false;
        /// A term after "Property/".
        std::string localizationName;
    };

    std::string kindName;
    /// A term after "Shop/".
    std::string locationName;
    int lvMax = 0;
    std::string iconRes;
    std::string kindContent;
    std::string kindContentLo;
    /// Every entry of every dictionary is added at each level.
    std::vector<engine::OrderedMap<std::string, PropertyCoe>> propertyUpDicList;
    /// The price of the first level.
    int priceOri = 0;
};

struct ShoppingConfig : RowTable<ShoppingConfig, ShoppingConfigGZ> {
    static constexpr std::string_view assetName = "ShoppingConfig";
};
