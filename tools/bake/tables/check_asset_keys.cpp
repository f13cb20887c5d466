/*
 * Walks the rows of the tables and asks the caller's `exists` about each asset key they hold. Each
 * row type has its own CheckKeys overload, which says which columns hold keys and of what kind;
 * KeyCheck carries the lookup and the row's fault list to it. The two programs that call this
 * answer for different kinds: one looks in the baked files and lets templates pass, the other
 * looks up templates alone.
 */
#include <array>

#include "data/gamedata/names.h"
#include "tables/checks.h"

namespace bake {
namespace {

using Exists = std::function<bool(AssetKind, const std::string&)>;

/// Looks up what one row names.
struct KeyCheck {
    void Key(AssetKind kind, std::string_view column, const std::string& key) const {
        // Indexed by the value of AssetKind, so the order must match the enum: Term is 2 and gives
        // "a term". A new kind needs a noun here, or `at` throws.
        constexpr std::array Nouns{"a sprite", "a tile", "a term", "a language", "a template"};
        row.Names(exists(kind, key), column, key, Nouns.at(static_cast<std::size_t>(kind)));
    }
    void Sprite(std::string_view column, const std::string& key) const { Key(AssetKind::Sprite, column, key); }
    void Template(std::string_view column, const std::string& key) const { Key(AssetKind::Template, column, key); }
    // The tables hold the bare key; the prefix is joined on before the lookup, so a fault quotes
    // the full term and not the cell's text.
    void Term(std::string_view column, std::string_view prefix, std::string_view key) const {
        Key(AssetKind::Term, column, GameData::Joined(prefix, key));
    }

    RowCheck row;
    // Only a reference: a KeyCheck must not outlive the function passed to CheckAssetKeys.
    const Exists& exists;
};

void CheckKeys(const KeyCheck& check, const AchievementOpenConfigGZ& row) {
    check.Sprite("iconName", row.iconName);
    check.Term("introduceLo", GameData::termPrefix_Rank, row.introduceLo);
    check.Term("achievementNeedPropertyLo", GameData::termPrefix_Rank, row.achievementNeedPropertyLo);
}

void CheckKeys(const KeyCheck& check, const BattleBuyConfigGZ& row) {
    check.Sprite("iconName", row.iconName);
    check.Term("introduceLo", GameData::termPrefix_BattleBuy, row.introduceLo);
}

void CheckKeys(const KeyCheck& check, const BulletConfigGZ& row) {
    check.Template("prefabName", row.prefabName);
    // The explosion's template is looked up only if one of the flags is set, so other bullets may
    // leave the column empty.
    if (row.isBoomTouch || row.isBoomGetTarget) check.Template("boomPreResName", row.boomPreResName);
}

void CheckKeys(const KeyCheck& check, const EnemyConfigGZ& row) {
    check.Template("thisPrefabName", row.thisPrefabName);
}

void CheckKeys(const KeyCheck& check, const LvConfigGZ& row) {
    // One cell names two assets, a tile and a background sprite whose name is derived from it.
    // Both faults point to the same column, as that is the cell to mend.
    check.Key(AssetKind::Tile, "mapKind", row.mapKind);
    check.Sprite("mapKind", GameData::BackgroundName(row.mapKind));
}

void CheckKeys(const KeyCheck& check, const PropConfigGZ& row) {
    check.Sprite("iconName", row.iconName);
    check.Template("fallProPre", row.fallProPre);
}

void CheckKeys(const KeyCheck& check, const ShoppingConfigGZ& row) {
    check.Sprite("iconRes", row.iconRes);
    check.Term("locationName", GameData::termPrefix_Shop, row.locationName);
    for (const auto& bonuses : row.propertyUpDicList) {
        // Only the term is looked up here; whether `property` is a known name is for CheckValues
        // to say.
        for (const auto& [property, bonus] : bonuses) {
            check.Term("localizationName", GameData::termPrefix_Property, bonus.localizationName);
        }
    }
}

void CheckKeys(const KeyCheck& check, const TeammateConfigGZ& row) {
    check.Template("prefabName", row.prefabName);
    check.Sprite("avaSprName", row.avaSprName);
    check.Sprite("bulletKindName", GameData::IconName(row.bulletKindName));
    check.Term("nameLo", GameData::termPrefix_Hero, row.nameLo);
}

void CheckKeys(const KeyCheck& check, const DataConfig& data) {
    for (const auto& [mapKind, sprites] : data.mapElementDic) {
        // The map kind goes into the column's name, because this table has no rows to tell the
        // lists apart.
        for (const std::string& sprite : sprites) check.Sprite("mapElementDic/" + mapKind, sprite);
    }
    for (const auto& [kills, title] : data.killTitleDic)
        check.Term("killTitleDic", GameData::termPrefix_KillTitle, title);
    for (const auto& [index, name] : data.languageDic) check.Key(AssetKind::Language, "languageDic", name);
    for (const auto& [kind, name] : data.weaponNameEnglishDic) {
        check.Term("weaponNameEnglishDic", GameData::termPrefix_Weapon, name);
    }
}

}  // namespace

Faults CheckAssetKeys(const Tables& tables, const Exists& exists) {
    Faults faults;
    const auto checkRows = [&](const auto& table) {
        // The type of `row` picks the CheckKeys overload, so a table with a new row type needs an
        // overload before it can be passed here.
        for (const auto& [key, row] : table.dic) CheckKeys({RowCheck(faults, table, key), exists}, row);
    };
    checkRows(tables.achievements);
    checkRows(tables.boosts);
    checkRows(tables.heroBullets);
    checkRows(tables.enemyBullets);
    checkRows(tables.enemies);
    checkRows(tables.levels);
    checkRows(tables.pickups);
    checkRows(tables.shop);
    // Heroes are walked by name through dicNameTeam, whose entries are pointers, so checkRows does
    // not fit them.
    for (const auto& [name, hero] : tables.heroes.dicNameTeam) {
        CheckKeys({RowCheck(faults, tables.heroes, name), exists}, *hero);
    }
    // The empty key marks a table that is a single record, and its faults then name no row.
    CheckKeys({RowCheck(faults, tables.data, ""), exists}, tables.data);
    return faults;
}

}  // namespace bake
