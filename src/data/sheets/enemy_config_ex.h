/*
 * Lists the enemy sheet's columns once and expands the list twice: into fields with getters, and
 * into the visits that show the importer where each value goes.
 */
#pragma once

#include "data/sheets/sheet.h"

// The name given here is both the column name passed to the visitor and the getter's name, which
// RowOf calls.
#define ENEMY_COLUMNS(COLUMN)           \
    COLUMN(std::string, thisName)       \
    COLUMN(std::string, thisPrefabName) \
    COLUMN(int, hpMax)                  \
    COLUMN(int, touchAtt)               \
    COLUMN(float, actionCd)             \
    COLUMN(std::string, actionKind)     \
    COLUMN(float, shootDis)             \
    COLUMN(std::string, bulletName)     \
    COLUMN(int, bulletAtt)              \
    COLUMN(int, trapAtt)                \
    COLUMN(float, speed)

/// A line of the enemy sheet.
class EnemyConfigEx : public SheetRow {
public:
    static constexpr std::string_view keyColumn = "thisName";

    void VisitColumns(const ColumnVisitor& visit) override { ENEMY_COLUMNS(SHEET_VISIT); }

    ENEMY_COLUMNS(SHEET_FIELD)
};

#undef ENEMY_COLUMNS

class Android_Duskvale_EnemyConfigEx_Sheet : public SheetOf<EnemyConfigEx> {};
