#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

using CsvRow = std::vector<std::string>;

/// The rows of a sheet, header first, without blank lines; throws a SourceError if its quoting is broken.
std::vector<CsvRow> ReadCsv(const std::filesystem::path& file);

}  // namespace bake
