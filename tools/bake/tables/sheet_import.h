#pragma once

#include <vector>

#include "common/csv_file.h"
#include "data/sheets/sheet.h"

namespace bake {

/// Appends a row to `sheet` for each line below the header, which names the columns in any order. A cell with several
/// values has semicolons between them. Throws a `FieldError` with the row's key and the column.
void ImportSheet(const std::vector<CsvRow>& lines, Sheet& sheet);

}  // namespace bake
