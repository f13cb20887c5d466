/*
 * Maps JSON field names to the members they fill, one `Schema` for each row or table type.
 * `Fields` is generic in both arguments, so one list can serve both `JsonFields::Read` and
 * `JsonFields::Write`. A plain `field` call marks a required entry, while `Optional` allows it to
 * be absent. Since unknown names are refused on reading, renaming an entry here means changing the
 * data files with it.
 */
#pragma once

#include "data/config/achievement_open_config.h"
#include "data/config/all_game_config.h"
#include "data/config/battle_buy_config.h"
#include "data/config/buff_config.h"
#include "data/config/bullet_config.h"
#include "data/config/data_config.h"
#include "data/config/enemy_config.h"
#include "data/config/lv_config.h"
#include "data/config/prop_config.h"
#include "data/config/shopping_config.h"
#include "data/config/teammate_config.h"
#include "data/config/vampire_config.h"
#include "data/config/weapon_star_config.h"
#include "data/json/json_fields.h"

// The fields of each row in a table's file. What a row's key already says is left out.
namespace JsonFields {

// `thisName` is not listed, because `TakeKey` sets it from the row's key.
template <>
struct Schema<AchievementOpenConfigGZ> {
    static void Fields(auto& row, auto& field) {
        field.Optional("introduce", row.introduce);
        field("introduceLo", row.introduceLo);
        field("iconName", row.iconName);
        field("achievementNeedProperty", row.achievementNeedProperty);
        field("achievementNeedPropertyLo", row.achievementNeedPropertyLo);
        field("openNeedCount", row.openNeedCount);
    }
};

// This table has no `dic`, so the list describes the whole file instead of one row.
template <>
struct Schema<AllGameConfig> {
    static void Fields(auto& row, auto& field) {
        // Left out, the starting pool stays empty and the two optional prices stay 0.
        field.Optional("startHeroPoolList", row.startHeroPoolList);
        field.Optional("buyStealPrice", row.buyStealPrice);
        field.Optional("buyPriceEveryLvOri", row.buyPriceEveryLvOri);
        field("refreshPriceOri", row.refreshPriceOri);
    }
};

template <>
struct Schema<BattleBuyConfigGZ> {
    static void Fields(auto& row, auto& field) {
        // These two may be absent because `BattleBuyConfig::ValueSet` derives them from the key.
        field.Optional("iconName", row.iconName);
        field.Optional("introduce", row.introduce);
        field("introduceLo", row.introduceLo);
        // Required because 0 has a meaning of its own: the boost starts full. A forgotten entry
        // must not pass for that.
        field("maxLv", row.maxLv);
        // The number and its written form are separate entries, and nothing here derives one from
        // the other, so change both together.
        field("lvUpCoe", row.lvUpCoe);
        field("lvUpCoeIntroduce", row.lvUpCoeIntroduce);
    }
};

template <>
struct Schema<BuffConfigGZ> {
    static void Fields(auto& row, auto& field) {
        field("propertyKindName", row.propertyKindName);
        field("propertyCoe", row.propertyCoe);
        field("buffTime", row.buffTime);
    }
};

// Serves the heroes' and the enemies' projectiles alike, so a new required field has to be added
// to both files.
template <>
struct Schema<BulletConfigGZ> {
    static void Fields(auto& row, auto& field) {
        field("prefabName", row.prefabName);
        field.Optional("spriteName", row.spriteName);
        // A swing does not fly, so its row can leave the speed at 0.
        field.Optional("bulletSpeed", row.bulletSpeed);
        field("isLongBullet", row.isLongBullet);
        field.Optional("isBoomTouch", row.isBoomTouch);
        field.Optional("isBoomGetTarget", row.isBoomGetTarget);
        // Absent for a projectile without a burst; the name then stays empty.
        field.Optional("boomPreResName", row.boomPreResName);
        field.Optional("bulletTriggerOffSide", row.bulletTriggerOffSide);
        // Both shapes are optional, and the one that is left out keeps a size of 0.
        field.Optional("bulletBoxSize", row.bulletBoxSize);
        field.Optional("bulletCircleRadius", row.bulletCircleRadius);
    }
};

template <>
struct Schema<DataConfig> {
    static void Fields(auto& row, auto& field) {
        field("mapElementDic", row.mapElementDic);
        // Shares, not percentages: 0.1 adds 10 to a value of 100 for each step of difficulty.
        field("hardLvEnemyAddHpCoe", row.hardLvEnemyAddHpCoe);
        field("hardLvEnemyAddAttCoe", row.hardLvEnemyAddAttCoe);
        field("hardLvBossAddHpCoe", row.hardLvBossAddHpCoe);
        field("shieldHpBase", row.shieldHpBase);
        field("killTitleDic", row.killTitleDic);
        field("languageDic", row.languageDic);
        field("weaponNameEnglishDic", row.weaponNameEnglishDic);
    }
};

// Nothing is optional here, so even an enemy that neither shoots nor lays traps must state its
// bullet and trap entries.
template <>
struct Schema<EnemyConfigGZ> {
    static void Fields(auto& row, auto& field) {
        field("thisPrefabName", row.thisPrefabName);
        field("hpMax", row.hpMax);
        field("touchAtt", row.touchAtt);
        field("actionCd", row.actionCd);
        field("actionKind", row.actionKind);
        field("shootDis", row.shootDis);
        field("bulletName", row.bulletName);
        field("bulletAtt", row.bulletAtt);
        field("trapAtt", row.trapAtt);
        field("speed", row.speed);
    }
};

// `lv` comes from the row's key. All the other fields are required, so adding one means giving it
// a value in every level.
template <>
struct Schema<LvConfigGZ> {
    static void Fields(auto& row, auto& field) {
        // The second number is excluded: [10, 13] allows half widths of 10, 11 and 12, which are
        // full widths of 20, 22 and 24.
        field("mapGirdSizeX", row.mapGirdSizeX);
        field("mapGirdSizeY", row.mapGirdSizeY);
        field("mapKind", row.mapKind);
        // Here both ends count: [2, 4] allows 2, 3 or 4.
        field("enemyDummyCount", row.enemyDummyCount);
        field("lvTime", row.lvTime);
        field("maxEnemyTeamInScene", row.maxEnemyTeamInScene);
        field("enemyCountOri", row.enemyCountOri);
        field("enemyKind", row.enemyKind);
        field("insCd", row.insCd);
        field("enemyCountEveryWave", row.enemyCountEveryWave);
        // Required as well, so the default of 3 in the struct does not survive a load.
        field("enemyTeamMaxTeammateCount", row.enemyTeamMaxTeammateCount);
        // At 0.25, one kill in four drops nothing on average.
        field("fallPropEmptyCoe", row.fallPropEmptyCoe);
        // The weights are matched by position, so reordering `GameData::pickupNames` would shift
        // them. Weights of 1 and 3 favour the second pickup three to one.
        field("fallPropCoeArray", row.fallPropCoeArray);
        field("messengerInsCoe", row.messengerInsCoe);
        field("messengerInsMaxCount", row.messengerInsMaxCount);
        // A share on top of the base: 0.5 turns 100 hit points into 150, before difficulty.
        field("enemyHpAddCoe", row.enemyHpAddCoe);
        field("enemyAttAddCoe", row.enemyAttAddCoe);
        field("enemyCdAddCoe", row.enemyCdAddCoe);
        field("insFlyPropInterval", row.insFlyPropInterval);
        field("polluteCoe", row.polluteCoe);
        // The six entries from here form three pairs, each a first delay followed by its growth.
        field("addEnemyInsInitTimes", row.addEnemyInsInitTimes);
        field("addEnemyInsCoe", row.addEnemyInsCoe);
        field("addEnemySpeedInitTimes", row.addEnemySpeedInitTimes);
        field("addEnemySpeedCoe", row.addEnemySpeedCoe);
        field("subEnemyAttIntervalInitTimes", row.subEnemyAttIntervalInitTimes);
        field("subEnemyAttIntervalCoe", row.subEnemyAttIntervalCoe);
        field("maxTrapCount", row.maxTrapCount);
        field("isVampireLv", row.isVampireLv);
    }
};

template <>
struct Schema<PropConfigGZ> {
    static void Fields(auto& row, auto& field) {
        field("value", row.value);
        // `InsFallProp` uses this text as the template key, so a misspelt name means that nothing
        // drops.
        field("fallProPre", row.fallProPre);
        field("iconName", row.iconName);
    }
};

// Reached through `propertyUpDicList`. `FromJson` copies keys only into the rows of `dic`, so the
// property's name stays in the dictionary and not in this struct.
template <>
struct Schema<ShoppingConfigGZ::PropertyCoe> {
    static void Fields(auto& row, auto& field) {
        field("coe", row.coe);
        field("isPercent", row.isPercent);
        field("localizationName", row.localizationName);
    }
};

template <>
struct Schema<ShoppingConfigGZ> {
    static void Fields(auto& row, auto& field) {
        // When absent, `TakeKey` fills it with the row's key; a name given in the file is kept.
        field.Optional("kindName", row.kindName);
        field("locationName", row.locationName);
        field("lvMax", row.lvMax);
        field("iconRes", row.iconRes);
        field.Optional("kindContent", row.kindContent);
        field.Optional("kindContentLo", row.kindContentLo);
        // A list of dictionaries, so the same property can occur in more than one of them, and
        // each occurrence counts.
        field("propertyUpDicList", row.propertyUpDicList);
        field("priceOri", row.priceOri);
    }
};

template <>
struct Schema<TeammateConfigGZ> {
    static void Fields(auto& row, auto& field) {
        // Listed here, unlike in most tables, because the weapon table's two keys go to
        // `bulletKindName` and `lv` and say nothing of the name.
        field("thisName", row.thisName);
        field("prefabName", row.prefabName);
        field("avaSprName", row.avaSprName);
        field.Optional("bodySprName", row.bodySprName);
        field("hpMax", row.hpMax);
        field("att", row.att);
        field("attCd", row.attCd);
        field("attDistance", row.attDistance);
        field("nameLo", row.nameLo);
    }
};

// Repeats many names of the level list without sharing code with it, so a change meant for both
// has to be made twice. `enemyCdAddCoe` and the ramp entries are not listed, so a row copied from
// a level with them would be refused.
template <>
struct Schema<VampireConfigGZ> {
    static void Fields(auto& row, auto& field) {
        field("mapSize", row.mapSize);
        field("lvTime", row.lvTime);
        field("maxEnemyCountInScene", row.maxEnemyCountInScene);
        field("enemyKind", row.enemyKind);
        field("insCd", row.insCd);
        field("fallPropEmptyCoe", row.fallPropEmptyCoe);
        field("fallPropCoeArray", row.fallPropCoeArray);
        field("messengerInsCoe", row.messengerInsCoe);
        field("messengerInsMaxCount", row.messengerInsMaxCount);
        field("enemyHpAddCoe", row.enemyHpAddCoe);
        field("enemyAttAddCoe", row.enemyAttAddCoe);
        field("insFlyPropInterval", row.insFlyPropInterval);
    }
};

}  // namespace JsonFields
