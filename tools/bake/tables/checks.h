#pragma once

#include <functional>
#include <string>

#include "tables/faults.h"
#include "tables/tables.h"

namespace bake {

/// What the game could not play among the levels.
Faults CheckLevels(const Tables& tables);

/// The same for all the tables: rows that the game looks up, keys into other tables, and the range of numbers.
Faults CheckValues(const Tables& tables);

/// What a table can name outside the tables.
enum class AssetKind { Sprite, Tile, Term, Language, Template };

/// Asks `exists` about everything that the tables name.
Faults CheckAssetKeys(const Tables& tables, const std::function<bool(AssetKind, const std::string&)>& exists);

}  // namespace bake
