/*
 * Describes the level sheet by one column list, which yields both the storage and the importer's
 * view of it. The importer writes through the field pointers it is shown, and ConvertLevels later
 * reads the values through the getters.
 */
#pragma once

#include "data/sheets/sheet.h"

// A comma inside a type would split the macro's arguments, so pairs go by the aliases IntRange and
// FloatRange. These are found unqualified because the list is expanded inside a class derived from
// SheetRow.
#define LEVEL_COLUMNS(COLUMN)                   \
    COLUMN(int, lv)                             \
    COLUMN(bool, isVampireLv)                   \
    COLUMN(IntRange, mapGirdSizeX)              \
    COLUMN(IntRange, mapGirdSizeY)              \
    COLUMN(std::string, mapKind)                \
    COLUMN(IntRange, enemyDummyCount)           \
    COLUMN(float, lvTime)                       \
    COLUMN(int, maxEnemyTeamInScene)            \
    COLUMN(int, needKillTeamCount)              \
    COLUMN(NameList, enemyKinds)                \
    COLUMN(int, enemyCountOri)                  \
    COLUMN(int, enemyCountEveryWave)            \
    COLUMN(float, insCd)                        \
    COLUMN(int, enemyTeamMaxTeammateCount)      \
    COLUMN(float, fallPropEmptyCoe)             \
    COLUMN(float, messengerInsCoe)              \
    COLUMN(int, messengerInsMaxCount)           \
    COLUMN(float, enemyHpAddCoe)                \
    COLUMN(float, enemyAttAddCoe)               \
    COLUMN(float, enemyCdAddCoe)                \
    COLUMN(float, polluteCoe)                   \
    COLUMN(int, CopperCoin)                     \
    COLUMN(int, SilverCoin)                     \
    COLUMN(int, GoldCoin)                       \
    COLUMN(int, ExpBook)                        \
    COLUMN(int, Shield)                         \
    COLUMN(int, Freeze)                         \
    COLUMN(int, Magnet)                         \
    COLUMN(int, Bomb)                           \
    COLUMN(int, Chest)                          \
    COLUMN(int, Reply)                          \
    COLUMN(int, AddAtt)                         \
    COLUMN(FloatRange, insFlyPropInterval)      \
    COLUMN(float, addEnemyInsInitTimes)         \
    COLUMN(float, addEnemyInsCoe)               \
    COLUMN(float, addEnemySpeedInitTimes)       \
    COLUMN(float, addEnemySpeedCoe)             \
    COLUMN(float, subEnemyAttIntervalInitTimes) \
    COLUMN(float, subEnemyAttIntervalCoe)       \
    COLUMN(int, chooseCount)                    \
    COLUMN(int, maxTrapCount)

/// A line of the level sheet.
class LvConfigEx : public SheetRow {
public:
    // ConvertLevels uses the same column as the table's key and refuses a level number that occurs
    // twice.
    static constexpr std::string_view keyColumn = "lv";

    // Each address must fit one of the pointer types in SheetRow::Field; a column of another type
    // does not compile.
    void VisitColumns(const ColumnVisitor& visit) override { LEVEL_COLUMNS(SHEET_VISIT); }

    // Each column starts value-initialised, so one that the importer does not write stays 0, false
    // or empty.
    LEVEL_COLUMNS(SHEET_FIELD)
};

#undef LEVEL_COLUMNS

class Android_Duskvale_LvConfigEx_Sheet : public SheetOf<LvConfigEx> {};
