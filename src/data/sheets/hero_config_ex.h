/*
 * Describes the hero sheet by one column list, expanded into fields with getters and into the
 * importer's visits.
 */
#pragma once

#include "data/sheets/sheet.h"

// Besides thisName, the pair of bulletKindName and lv must be unique across the sheet, or
// ConvertHeroes throws.
#define HERO_COLUMNS(COLUMN)            \
    COLUMN(std::string, thisName)       \
    COLUMN(std::string, bulletKindName) \
    COLUMN(int, lv)                     \
    COLUMN(int, hpMax)                  \
    COLUMN(int, att)                    \
    COLUMN(float, attCd)                \
    COLUMN(float, bulletSize)           \
    COLUMN(float, attDistance)          \
    COLUMN(std::string, nameLo)

/// A line of the hero sheet.
class HeroConfigEx : public SheetRow {
public:
    static constexpr std::string_view keyColumn = "thisName";

    void VisitColumns(const ColumnVisitor& visit) override { HERO_COLUMNS(SHEET_VISIT); }

    HERO_COLUMNS(SHEET_FIELD)
};

#undef HERO_COLUMNS

class Android_Duskvale_HeroConfigEx_Sheet : public SheetOf<HeroConfigEx> {};
