/*
 * Turns the imported lines of the level, enemy and hero sheets into rows of the game's tables, so
 * the sheets must be filled first. Each conversion empties its table, skips null lines, builds a
 * row with the RowOf overload for the line's type and throws at the first repeated key. After a
 * throw the table holds just the rows that came before the bad line.
 */
#include "data/sheets/ex_to_so_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/gamedata/keys.h"
#include "data/gamedata/names.h"
#include "data/json/field_error.h"

namespace {

LvConfigGZ RowOf(const LvConfigEx& line) {
    LvConfigGZ row;
    row.lv = line.lv();
    row.mapGirdSizeX = line.mapGirdSizeX();
    row.mapGirdSizeY = line.mapGirdSizeY();
    row.mapKind = line.mapKind();
    row.enemyDummyCount = line.enemyDummyCount();
    row.lvTime = line.lvTime();
    row.maxEnemyTeamInScene = line.maxEnemyTeamInScene();
    row.enemyCountOri = line.enemyCountOri();
    row.insCd = line.insCd();
    row.enemyCountEveryWave = line.enemyCountEveryWave();
    row.enemyTeamMaxTeammateCount = line.enemyTeamMaxTeammateCount();
    row.fallPropEmptyCoe = line.fallPropEmptyCoe();
    row.messengerInsCoe = line.messengerInsCoe();
    row.messengerInsMaxCount = line.messengerInsMaxCount();
    row.enemyHpAddCoe = line.enemyHpAddCoe();
    row.enemyAttAddCoe = line.enemyAttAddCoe();
    row.enemyCdAddCoe = line.enemyCdAddCoe();
    row.insFlyPropInterval = line.insFlyPropInterval();
    row.polluteCoe = line.polluteCoe();
    row.addEnemyInsInitTimes = line.addEnemyInsInitTimes();
    row.addEnemyInsCoe = line.addEnemyInsCoe();
    row.addEnemySpeedInitTimes = line.addEnemySpeedInitTimes();
    row.addEnemySpeedCoe = line.addEnemySpeedCoe();
    row.subEnemyAttIntervalInitTimes = line.subEnemyAttIntervalInitTimes();
    row.subEnemyAttIntervalCoe = line.subEnemyAttIntervalCoe();
    row.maxTrapCount = line.maxTrapCount();
    row.isVampireLv = line.isVampireLv();
    row.enemyKind = line.enemyKinds();
    // The array carries no names, so position alone tells the values apart: CopperCoin is at 0,
    // ExpBook at 3 and AddAtt at 10. The order here is independent of the column order in the
    // sheet.
    row.fallPropCoeArray = {line.CopperCoin(), line.SilverCoin(), line.GoldCoin(), line.ExpBook(),
                            line.Shield(),     line.Freeze(),     line.Magnet(),   line.Bomb(),
                            line.Chest(),      line.Reply(),      line.AddAtt()};
    return row;
}

EnemyConfigGZ RowOf(const EnemyConfigEx& line) {
    EnemyConfigGZ row;
    row.thisName = line.thisName();
    row.thisPrefabName = line.thisPrefabName();
    row.hpMax = line.hpMax();
    row.touchAtt = line.touchAtt();
    row.actionCd = line.actionCd();
    row.actionKind = line.actionKind();
    row.shootDis = line.shootDis();
    row.bulletName = line.bulletName();
    row.bulletAtt = line.bulletAtt();
    row.trapAtt = line.trapAtt();
    row.speed = line.speed();
    return row;
}

TeammateConfigGZ RowOf(const HeroConfigEx& line) {
    const auto kind = std::ranges::find(GameData::weaponKinds, line.bulletKindName());
    // An unknown kind has to be refused here, since its index would lie past the end of the list
    // below.
    if (kind == GameData::weaponKinds.end()) {
        throw FieldError({line.thisName(), "bulletKindName"}, "must be one of the eight weapon kinds");
    }
    // The two lists are matched by place: the kind at index 2 takes the art id at index 2, so they
    // must keep the same order.
    const auto kindIndex = static_cast<std::size_t>(kind - GameData::weaponKinds.begin());
    // One name serves all three pictures: art id x at level 3 gives hero/x_3, portrait/x_3 and
    // figure/x_3.
    const std::string art = fmt::format("{}_{}", GameData::heroArtIds[kindIndex], line.lv());

    TeammateConfigGZ row;
    row.thisName = line.thisName();
    row.lv = line.lv();
    row.bulletKindName = line.bulletKindName();
    row.hpMax = line.hpMax();
    row.att = line.att();
    row.attCd = line.attCd();
    row.attDistance = line.attDistance();
    row.nameLo = line.nameLo();
    row.prefabName = "hero/" + art;
    row.avaSprName = "portrait/" + art;
    row.bodySprName = "figure/" + art;
    return row;
}

}  // namespace

void ExToSoManager::ConvertLevels() {
    lv.dic.clear();
    for (const auto& line : lvConfigEx.elements) {
        // The insertion doubles as the duplicate check, because it reports failure for a key that
        // is already present.
        if (line && !lv.dic.insert(line->lv(), RowOf(*line))) {
            throw FieldError({std::to_string(line->lv()), "lv"}, "is used twice");
        }
    }
}

void ExToSoManager::ConvertEnemies() {
    enemy.dic.clear();
    for (const auto& line : enemyConfigEx.elements) {
        if (line && !enemy.dic.insert(line->thisName(), RowOf(*line))) {
            throw FieldError({line->thisName(), "thisName"}, "is used twice");
        }
    }
}

void ExToSoManager::ConvertHeroes() {
    // Resets the name index along with the rows, so that converting again does not trip over names
    // from the last time.
    teammateConfig = {};
    for (const auto& line : heroConfigEx.elements) {
        if (!line) continue;
        if (teammateConfig.dicNameTeam.contains(line->thisName())) {
            throw FieldError({line->thisName(), "thisName"}, "is used twice");
        }
        const TeammateConfigGZ row = RowOf(*line);
        // Levels need to be unique only within a weapon kind: two kinds may both have a level 1
        // hero, but one kind may not have two.
        if (!teammateConfig.dic[row.bulletKindName].insert(row.lv, row)) {
            throw FieldError({row.thisName, "lv"}, "is used twice for this weapon kind");
        }
        // The name check at the top of the loop reads this index, so it is brought up to date
        // after each line and not once at the end.
        teammateConfig.Reindex();
    }
}
