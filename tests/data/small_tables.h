/*
 * Gives tests an engine world whose store holds a handful of tiny tables instead of the shipped
 * ones. The constructor fills them under the names by which RescouresManager looks them up, and
 * the helpers then build records from them. GoogleTest makes a new fixture for each test, so
 * changes to a table do not carry over.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "data/config/data_config.h"
#include "data/config/lv_config.h"
#include "data/records/all_game_gz.h"
#include "data/records/this_game_gz.h"
#include "data/resources/rescoures_manager.h"

/// A world with tables small enough to check by eye.
class SmallTables : public testing::Test {
protected:
    // The world is a member, so it already exists when this body asks for engine::Store().
    SmallTables() {
        Add<AllGameConfig>().refreshPriceOri = 50;
        Add<LvConfig>().dic = {{1, {.lv = 1}}, {2, {.lv = 2}}, {3, {.lv = 3}}};
        Add<BattleBuyConfig>().dic = {{"speed", {.maxLv = 2}}, {"spent", {.maxLv = 0}}};
        Add<AchievementOpenConfig>().dic = {{"bow", {.openNeedCount = 40}}, {"axe", {.openNeedCount = 900}}};
        // The prices are picked around the cap: blade can double three times below it, bun passes
        // it at once.
        Add<ShoppingConfig>().dic = {
            {"blade", {.lvMax = 3, .propertyUpDicList = {{{"att", {}}}, {{"hp", {}}}}, .priceOri = 100}},
            {"bun", {.lvMax = 1, .propertyUpDicList = {{{"hp", {}}, {"heal", {}}}}, .priceOri = 300000}}};

        DataConfig& data = Add<DataConfig>();
        data.hardLvEnemyAddHpCoe = 0.3f;
        data.hardLvEnemyAddAttCoe = 0.25f;
        data.hardLvBossAddHpCoe = 1;
        data.languageDic = {{0, "简体中文"}, {1, "English"}};

        TeammateConfig& heroes = Add<TeammateConfig>();
        for (const std::string kind : {"剑", "弓"}) {
            for (const int lv : {1, 2}) heroes.dic[kind][lv] = {.lv = lv, .bulletKindName = kind};
        }
    }

    template <class T>
    static T& Add() {
        return engine::Store().Add<T>(T::assetName, T());
    }

    static AllGameGZ FreshProgress() {
        AllGameGZ progress(RescouresManager::GetConfig<AllGameConfig>());
        progress.ShoppingDicSet();
        progress.PropertyDicSet();
        progress.AchievementOpenDicSet();
        return progress;
    }

    static TeammateGZ Hero(const std::string& kind, int lv) {
        return TeammateGZ(&RescouresManager::GetConfig<TeammateConfig>()->dic.at(kind).at(lv));
    }

    engine::World world;
};
