/*
 * Reads config tables from JSON and writes them back. `Load` finds the file, and `FromJson` reads
 * the fields, copies each key into its row and then rebuilds the table's index if it has one.
 * Compile-time checks tell a row table, whose file holds just its `dic`, from a table that is one
 * object.
 */
#include "data/config/table.h"

#include "data/config/table_schemas.h"

namespace {

/// Fills in the field that repeats a row's key.
template <class Key, class Row>
void TakeKey(const Key& key, Row& row) {
    // The first matching field wins, so the order of these branches matters.
    if constexpr (requires { row.lv; }) {
        row.lv = key;
    } else if constexpr (requires { row.thisName; }) {
        row.thisName = key;
    } else if constexpr (requires { row.thisKindName; }) {
        row.thisKindName = key;
    } else if constexpr (requires { row.kind; }) {
        row.kind = key;
    } else if constexpr (requires { row.kindName; }) {
        // The file may give its own `kindName`; the key only fills a gap.
        if (row.kindName.empty()) row.kindName = key;
    }
}

// Weapon rows are nested by kind, then level, so both keys are copied. This overload is preferred
// to the template above.
void TakeKey(const std::string& kind, engine::OrderedMap<int, TeammateConfigGZ>& levels) {
    for (auto& [lv, row] : levels) {
        row.lv = lv;
        row.bulletKindName = kind;
    }
}

}  // namespace

template <class T>
std::unique_ptr<T> Table<T>::Load(engine::Assets& store, std::string_view key) {
    const std::string file = FileOf(key);
    try {
        return std::make_unique<T>(FromJson(store.Document(file)));
    } catch (const FieldError& error) {
        // The field error does not know its file, so the name is put in front here.
        throw std::runtime_error(file + ": " + error.what());
    }
}

template <class T>
T Table<T>::FromJson(const nlohmann::ordered_json& json) {
    T table;
    if constexpr (requires { table.dic; }) {
        JsonFields::Read(json, table.dic);
        for (auto& [rowKey, row] : table.dic) TakeKey(rowKey, row);
    } else {
        JsonFields::Read(json, table);
    }
    // Comes last, so that the index is built from rows that already have their keys.
    if constexpr (requires { table.Reindex(); }) table.Reindex();
    return table;
}

template <class T>
nlohmann::ordered_json Table<T>::ToJson() const {
    const T& table = static_cast<const T&>(*this);
    if constexpr (requires { table.dic; }) {
        return JsonFields::Write(table.dic);
    } else {
        return JsonFields::Write(table);
    }
}

// The templates are defined in this source file, so a table type without a line here would fail to
// link.
template struct Table<AchievementOpenConfig>;
template struct Table<AllGameConfig>;
template struct Table<BattleBuyConfig>;
template struct Table<BuffConfig>;
template struct Table<BulletConfig>;
template struct Table<DataConfig>;
template struct Table<EnemyBulletConfig>;
template struct Table<EnemyConfig>;
template struct Table<LvConfig>;
template struct Table<PropConfig>;
template struct Table<ShoppingConfig>;
template struct Table<TeammateConfig>;
template struct Table<VampireConfig>;
template struct Table<WeaponStarConfig>;
