#pragma once

#include "data/json/json_fields.h"
#include "data/records/all_game_gz.h"
#include "data/records/game_setting_gz.h"
#include "data/records/this_game_gz.h"

/// A hero as it is saved: the weapon kind and the level are its row's keys.
struct SavedHero {
    std::string kind;
    int lv = 0;
    int exp = 0;
    int lvUpNeedExp = 0;
};

// The fields of each record in a save. Rows, and collections that have a save key of their own, are left out.
//
// Players hold saves that earlier builds wrote, and a record that does not read is lost to them. So a field that a
// record gains is read with `field.Optional`, and keeps its default where an older save lacks it. A field that a record
// loses may leave this list: a save that still holds it reads, and the field is left out and told among the read's
// repairs, since the next write drops it. `Saves.ASaveThatAnEarlierBuildWroteIsReadWithItsValues` reads such a save,
// kept among the tests.
namespace JsonFields {

template <>
struct Schema<GameSettingGZ> {
    static void Fields(auto& record, auto& field) {
        field("musicValueCoe", record.musicValueCoe);
        field("soundValueCoe", record.soundValueCoe);
        field("resolutionKindId", record.resolutionKindId);
        field("isFullScreen", record.isFullScreen);
        field("languageState", record.languageState);
    }
};

template <>
struct Schema<AllGameGZ> {
    static void Fields(auto& record, auto& field) {
        field("hardMaxLvOpen", record.hardMaxLvOpen);
        field("everyLvMaxLvDic", record.everyLvMaxLvDic);
        field("historyKillTop", record.historyKillTop);
        field("weaponOpenMaxDic", record.weaponOpenMaxDic);
        field("refreshPriceOri", record.refreshPriceOri);
        field("money", record.money);
        field("killCount", record.killCount);
        field("shopPropertyUpDic", record.shopPropertyUpDic);
        field("isTeachOver1", record.isTeachOver1);
        field("isTeachOver2", record.isTeachOver2);
        field("isAlreadyKillBoss", record.isAlreadyKillBoss);
    }
};

template <>
struct Schema<ShoppingGZ> {
    static void Fields(auto& record, auto& field) {
        field("lv", record.lv);
        field("isFull", record.isFull);
        field("price", record.price);
    }
};

template <>
struct Schema<AchievementOpenGZ> {
    static void Fields(auto& record, auto& field) {
        field("isOpen", record.isOpen);
        field("openProCount", record.openProCount);
    }
};

template <>
struct Schema<ThisGameGZ> {
    static void Fields(auto& record, auto& field) {
        field("isNew", record.isNew);
        field("hardLv", record.hardLv);
        field("lv", record.lv);
        field("replayTime", record.replayTime);
        field("getCoinThisGame", record.getCoinThisGame);
        field("killCountThisGame", record.killCountThisGame);
        field("alreadyChooseVampireLvList", record.alreadyChooseVampireLvList);
        field("isKillBoss", record.isKillBoss);
    }
};

template <>
struct Schema<SavedHero> {
    static void Fields(auto& record, auto& field) {
        field("kind", record.kind);
        field("lv", record.lv);
        field("exp", record.exp);
        field("lvUpNeedExp", record.lvUpNeedExp);
    }
};

template <>
struct Schema<BattleBuyGZ> {
    static void Fields(auto& record, auto& field) {
        field("lv", record.lv);
        field("isFullLv", record.isFullLv);
    }
};

}  // namespace JsonFields
