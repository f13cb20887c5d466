/*
 * Checks the tables against the names and limits that the game's code fixes, and against each
 * other. CheckValues starts from the faults of CheckLevels and lets each further check append to
 * the same list, so a designer sees all of them in one run. Two helpers carry the checks on rows:
 * RequireRows wants certain keys to be there, and RequireJustRows also refuses any others.
 * bake_tables goes on to the asset keys only when this list comes back empty.
 */
#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "data/gamedata/keys.h"
#include "data/gamedata/tunables.h"
#include "tables/checks.h"

namespace bake {
namespace {

bool Holds(const auto& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

void RequireRows(Faults& faults, const auto& table, const auto& keys) {
    // The empty column leaves the fault with just the file and the row, as there is no cell to
    // point at.
    for (const std::string_view key : keys)
        RowCheck(faults, table, key).That(table.dic.contains(key), "", "is missing");
}

/// For a table in which a row of any other name would do nothing.
void RequireJustRows(Faults& faults, const auto& table, const auto& keys) {
    RequireRows(faults, table, keys);
    for (const auto& entry : table.dic)
        RowCheck(faults, table, entry.first).That(Holds(keys, entry.first), "", "is unknown");
}

void CheckHeroes(Faults& faults, const Tables& tables) {
    for (const std::string_view kind : GameData::weaponKinds) {
        for (int lv = 1; lv <= GameData::heroMaxLv; ++lv) {
            // The test for the kind comes first, because `at` would throw for a kind that is
            // missing altogether.
            const bool found = tables.heroes.dic.contains(kind) && tables.heroes.dic.at(kind).contains(lv);
            RowCheck(faults, tables.heroes, kind).That(found, "lv", fmt::format("level {} is missing", lv));
        }
    }
    // The same heroes by name: the loop above proves that the levels are complete, this one checks
    // the numbers in each row.
    for (const auto& [name, hero] : tables.heroes.dicNameTeam) {
        const RowCheck check(faults, tables.heroes, name);
        check.Between(1, GameData::heroMaxLv, "lv", hero->lv);
        check.Above(0, "hpMax", hero->hpMax);
        check.Above(0, "att", hero->att);
        check.Above(0, "attCd", hero->attCd);
        check.Above(0, "attDistance", hero->attDistance);
    }
    RequireJustRows(faults, tables.stars, GameData::weaponKinds);
    for (const auto& [kind, stars] : tables.stars.dic) {
        for (std::size_t i = 0; i < stars.size(); ++i) {
            // The columns of this table are numbered, so a fault in the third value names column
            // 2.
            RowCheck(faults, tables.stars, kind).Between(1, WeaponStarConfig::maxStars, std::to_string(i), stars[i]);
        }
    }
}

void CheckEnemies(Faults& faults, const Tables& tables) {
    // Extra rows are allowed here, unlike in the tables under RequireJustRows; they go through the
    // same checks below.
    RequireRows(faults, tables.enemies, GameData::enemyNames);
    for (const auto& [name, enemy] : tables.enemies.dic) {
        const RowCheck check(faults, tables.enemies, name);
        check.Above(0, "hpMax", enemy.hpMax);
        // Only the dummy may have a speed of 0.
        if (name != GameData::Dummy) check.Above(0, "speed", enemy.speed);
        check.Names(Holds(GameData::enemyActions, enemy.actionKind), "actionKind", enemy.actionKind, "an action");
        // Other actions leave bulletName unchecked, so it may be empty or stale there.
        if (enemy.actionKind == GameData::EnemyAction_Shoot) {
            check.Names(tables.enemyBullets.dic.contains(enemy.bulletName), "bulletName", enemy.bulletName,
                        "a row of EnemyBulletConfig");
        }
    }
}

// Serves both the heroes' and the enemies' bullets, whose rows share these fields. Speed matters
// only for long bullets; others may have 0.
void CheckBullets(Faults& faults, const auto& table) {
    for (const auto& [name, bullet] : table.dic) {
        if (bullet.isLongBullet) RowCheck(faults, table, name).Above(0, "bulletSpeed", bullet.bulletSpeed);
    }
}

void CheckBoosts(Faults& faults, const BattleBuyConfig& boosts) {
    RequireJustRows(faults, boosts, GameData::boostKinds);
    for (const auto& [kind, boost] : boosts.dic) {
        const RowCheck check(faults, boosts, kind);
        // A shield's strength is its level's share of the highest.
        if (kind == GameData::propertyName_ShieldHp) check.Above(0, "maxLv", boost.maxLv);
        // The bonus at the top level must leave something of the property: -0.25 over 3 levels is
        // -0.75 and passes, over 4 it is -1 and fails.
        check.That(boost.lvUpCoe * static_cast<float>(boost.maxLv) > -1, "lvUpCoe", "takes away everything at maxLv");
    }
}

void CheckShop(Faults& faults, const ShoppingConfig& shop) {
    // The names that a shop item may raise: those of the whole band, and three for each weapon.
    std::vector<std::string_view> properties(GameData::bandProperties.begin(), GameData::bandProperties.end());
    for (const auto& weapon : GameData::weaponProperties)
        properties.insert(properties.end(), {weapon.hp, weapon.att, weapon.cd});

    RequireRows(faults, shop, GameData::shopItems);
    // Holds views of the keys inside `shop`, which outlives the set.
    std::set<std::string_view> raised;
    for (const auto& [name, item] : shop.dic) {
        const RowCheck check(faults, shop, name);
        check.Above(0, "lvMax", item.lvMax);
        check.Between(1, GameData::shopPriceMax, "priceOri", item.priceOri);
        for (const auto& bonuses : item.propertyUpDicList) {
            for (const auto& [property, bonus] : bonuses) {
                check.Names(Holds(properties, property), "propertyUpDicList", property, "a property");
                // The same limit as for boosts, taken at the item's highest level.
                check.That(bonus.coe * static_cast<float>(item.lvMax) > -1, "propertyUpDicList",
                           "takes away everything at lvMax");
                raised.insert(property);
            }
        }
    }
    // The reverse of the check above: each known property needs at least one item that raises it.
    // No single row is to blame, so the row is left empty.
    for (const std::string_view property : properties) {
        RowCheck(faults, shop, "")
            .Names(raised.contains(property), "propertyUpDicList", property, "raised by any item");
    }
}

void CheckAchievements(Faults& faults, const AchievementOpenConfig& achievements) {
    // Without its achievement a weapon kind would never be found.
    std::vector<std::string_view> required{GameData::achievementOpen_JumpLv, GameData::achievementOpen_MusicPlayerOpen};
    // Copies the weapon kinds except the sword, which therefore needs no achievement.
    std::ranges::remove_copy(GameData::weaponKinds, std::back_inserter(required), GameData::weapon_Sword);
    RequireRows(faults, achievements, required);
    for (const auto& [name, row] : achievements.dic) {
        const RowCheck check(faults, achievements, name);
        // Achievements for pickups are optional, so they are accepted here but not required above.
        // A row for the sword opens nothing and is refused.
        check.That(Holds(required, name) || Holds(GameData::pickupNames, name), "", "opens nothing");
        check.Names(Holds(GameData::achievementNeeds, row.achievementNeedProperty), "achievementNeedProperty",
                    row.achievementNeedProperty, "a requirement");
        check.Above(0, "openNeedCount", row.openNeedCount);
    }
}

void CheckData(Faults& faults, const DataConfig& data) {
    const RowCheck check(faults, data, "");
    for (const auto& [mapKind, sprites] : data.mapElementDic) {
        check.That(!sprites.empty(), "mapElementDic/" + mapKind, "must not be empty");
    }
    check.That(data.killTitleDic.contains(0), "killTitleDic", "needs a title for 0 kills");
    // Works like the gap check on levels, but from 0: keys 0 and 2 make a size of 2, and 1 is
    // found missing. An empty table fails at 0.
    for (int i = 0; i < std::max(1, static_cast<int>(data.languageDic.size())); ++i) {
        check.That(data.languageDic.contains(i), "languageDic", "must count from 0 without a gap");
    }
    for (const std::string_view kind : GameData::weaponKinds) {
        check.That(data.weaponNameEnglishDic.contains(kind), fmt::format("weaponNameEnglishDic/{}", kind),
                   "is missing");
    }
    // Checked for the whole record, so the fault names a column but no row.
    check.Above(0, "shieldHpBase", data.shieldHpBase);
}

}  // namespace

Faults CheckValues(const Tables& tables) {
    // The order of the calls only sets the order of the faults; no check relies on an earlier one
    // having passed.
    Faults faults = CheckLevels(tables);
    CheckHeroes(faults, tables);
    CheckEnemies(faults, tables);
    RequireJustRows(faults, tables.heroBullets, GameData::weaponKinds);
    CheckBullets(faults, tables.heroBullets);
    CheckBullets(faults, tables.enemyBullets);
    RequireJustRows(faults, tables.pickups, GameData::pickupNames);
    CheckBoosts(faults, tables.boosts);
    CheckShop(faults, tables.shop);
    CheckAchievements(faults, tables.achievements);
    CheckData(faults, tables.data);
    return faults;
}

}  // namespace bake
