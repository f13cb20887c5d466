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

long LineAt(std::string_view text, std::size_t offset) {
    return 1 + std::ranges::count(text.substr(0, offset), '\n');
}

/// Where the quoted cell that is still open at the end of a sheet began: the parser only finds out at the end.
std::size_t OpenQuoteOffset(std::string_view text) {
    std::size_t opened = 0;
    bool isQuoted = false;
    bool isCellStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (isQuoted) {
            if (c != '"') continue;
            if (i + 1 < text.size() && text[i + 1] == '"') {
                ++i;
            } else {
                isQuoted = false;
            }
        } else if (c == '"' && isCellStart) {
            isQuoted = true;
            opened = i;
        }
        isCellStart = !isQuoted && (c == ',' || c == '\n' || c == '\r');
    }
    return opened;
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
    if (parsed < text.size()) {
        throw SourceError(file, fmt::format("line {}: a quotation mark is stray", LineAt(text, parsed)));
    }
    if (!sound) {
        throw SourceError(
            file, fmt::format("line {}: a quotation mark is never closed", LineAt(text, OpenQuoteOffset(text))));
    }
    return sheet.rows;
}

}  // namespace bake
