#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ordered_map.h"
#include "engine/store/assets.h"
#include "framework/res/config_base.h"

/// The base of the table `T`: it is read from the baked file that bears its key.
template <class T>
struct Table : VelkFrame::ConfigBase {
    static std::unique_ptr<T> Load(engine::Assets& store, std::string_view key);
    /// Where a table lies among the assets, baked or not.
    static std::string FileOf(std::string_view key) { return "tables/" + std::string(key) + ".json"; }

    /// Throws a `FieldError` for a field that is missing, unknown or of the wrong type.
    static T FromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json ToJson() const;
};

/// A table of rows, in the designer's order.
template <class T, class Row, class Key = std::string>
struct RowTable : Table<T> {
    engine::OrderedMap<Key, Row> dic;
};
