#include "common/csv_file.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <csv.h>
#include <fmt/core.h>

#include "common/error.h"
#include "common/files.h"

namespace bake {
namespace {

/// Spreadsheet programs put this before the first cell.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

struct Sheet {
    std::vector<CsvRow> rows;
    CsvRow openRow;
};

void AddCell(void* text, std::size_t size, void* sheet) {
    static_cast<Sheet*>(sheet)->openRow.emplace_back(std::string_view(static_cast<const char*>(text), size));
}

void EndRow(int /*terminator*/, void* context) {
    auto& sheet = *static_cast<Sheet*>(context);
    sheet.rows.push_back(std::exchange(sheet.openRow, {}));
}

}  // namespace

std::vector<CsvRow> ReadCsv(const std::filesystem::path& file) {
    std::string text = ReadFile(file);
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());

    Sheet sheet;
    csv_parser parser{};
    csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
    // Spaces around a cell count: some texts are joined to others.
    csv_set_space_func(&parser, [](unsigned char) { return 0; });
    const std::size_t parsed = csv_parse(&parser, text.data(), text.size(), AddCell, EndRow, &sheet);
    const bool sound = parsed == text.size() && csv_fini(&parser, AddCell, EndRow, &sheet) == 0;
    csv_free(&parser);
    if (!sound) {
        const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, parsed), '\n');
        throw SourceError(file, fmt::format("line {}: a quotation mark is stray or never closed", line));
    }
    return sheet.rows;
}

}  // namespace bake
