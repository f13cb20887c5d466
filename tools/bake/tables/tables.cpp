/*
 * Loads the game's tables from the asset sources into one `Tables` and writes each of them out as
 * JSON. Nine are parsed from JSON files, while levels, enemies and heroes come from CSV sheets
 * that pass through one shared converter. Both routes go through `Reading`, which ties a failure
 * to its source file.
 */
#include "tables/tables.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "common/csv_file.h"
#include "common/error.h"
#include "common/files.h"
#include "data/json/field_error.h"
#include "data/sheets/ex_to_so_manager.h"
#include "tables/faults.h"
#include "tables/sheet_import.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

/// Runs `read` on a table's source, and words what goes wrong as every other fault in a table is worded.
template <class T>
void Reading(const fs::path& sourceAssets, const T& table, const auto& read) {
    const fs::path file = sourceAssets / SourceOf(table);
    Blaming(file, [&] {
        try {
            read(file);
        } catch (const FieldError& error) {
            // The `requires` expression is a compile-time test for a member `dic`, so table types
            // without one give `Describe` false instead of failing to compile.
            throw SourceError(file, Describe(error, requires { table.dic; }));
        }
    });
}

template <class T>
void ReadJsonTable(const fs::path& sourceAssets, T& table) {
    Reading(sourceAssets, table,
            [&](const fs::path& file) { table = T::FromJson(nlohmann::ordered_json::parse(ReadFile(file))); });
}

void ReadSheets(const fs::path& sourceAssets, Tables& tables) {
    ExToSoManager converter;
    // The sheet has to be imported before `fill` runs on the converter. `table` only picks the
    // source: for enemies, `tables/enemies.csv` gives the file name `enemies.csv` and the sheet
    // name `enemies`.
    const auto convert = [&](auto& table, Sheet& sheet, void (ExToSoManager::*fill)()) {
        Reading(sourceAssets, table, [&](const fs::path& file) {
            sheet.fileName = file.filename().string();
            sheet.sheetName = file.stem().string();
            ImportSheet(ReadCsv(file), sheet);
            (converter.*fill)();
        });
    };
    convert(converter.lv, converter.lvConfigEx, &ExToSoManager::ConvertLevels);
    convert(converter.enemy, converter.enemyConfigEx, &ExToSoManager::ConvertEnemies);
    convert(converter.teammateConfig, converter.heroConfigEx, &ExToSoManager::ConvertHeroes);
    // Moved out only after all three conversions, so that none of them meets a table already
    // emptied.
    tables.levels = std::move(converter.lv);
    tables.enemies = std::move(converter.enemy);
    tables.heroes = std::move(converter.teammateConfig);
}

}  // namespace

Tables ReadTables(const fs::path& sourceAssets) {
    Tables tables;
    const auto read = [&](auto&... table) { (ReadJsonTable(sourceAssets, table), ...); };
    read(tables.achievements, tables.allGame, tables.boosts, tables.heroBullets, tables.data, tables.enemyBullets,
         tables.pickups, tables.shop, tables.stars);
    // Has to follow the parsing, which assigns the whole table and would overwrite anything set
    // earlier.
    tables.boosts.ValueSet();
    ReadSheets(sourceAssets, tables);
    return tables;
}

void WriteTables(const Tables& tables, const fs::path& bakedAssets) {
    // The output is named by `FileOf`, not `SourceOf`, so tables kept as CSV are also written
    // under their asset names.
    const auto write = [&](const auto&... table) {
        (WriteFile(bakedAssets / table.FileOf(table.assetName), table.ToJson().dump()), ...);
    };
    write(tables.achievements, tables.allGame, tables.boosts, tables.heroBullets, tables.data, tables.enemyBullets,
          tables.enemies, tables.levels, tables.pickups, tables.shop, tables.heroes, tables.stars);
}

}  // namespace bake
