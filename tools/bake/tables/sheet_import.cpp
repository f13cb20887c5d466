/*
 * Fills a sheet from the lines of a CSV file. The header is checked first; then each line becomes
 * a new row whose typed fields pick the Parse overload for their cell. The first bad cell ends the
 * import with a FieldError that carries the row's key and the column, and rows added before it
 * stay in the sheet.
 */
#include "tables/sheet_import.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <concepts>
#include <sstream>

#include <fmt/core.h>

#include "data/json/field_error.h"

namespace bake {
namespace {

constexpr const char* HeaderRow = "header";

[[noreturn]] void Refuse(const std::string& cell, std::string_view expected) {
    throw FieldError({}, fmt::format("must be {}, not \"{}\"", expected, cell));
}

void Parse(const std::string& cell, std::string& text) {
    text = cell;
}

void Parse(const std::string& cell, bool& flag) {
    // Spreadsheet programs save these in capitals.
    flag = cell == "true" || cell == "TRUE";
    if (!flag && cell != "false" && cell != "FALSE") Refuse(cell, "true or false");
}

template <class Number>
    requires std::same_as<Number, int> || std::same_as<Number, float>
void Parse(const std::string& cell, Number& number) {
    const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
    // The number must fill the cell: "12a" and, for an int, "3.5" stop short and are refused, as
    // are spaces around it. from_chars accepts "inf" and "nan" for floats, hence the last test.
    if (error != std::errc() || end != cell.data() + cell.size() || !std::isfinite(number)) {
        Refuse(cell, std::integral<Number> ? "a whole number" : "a number");
    }
}

void Parse(const std::string& cell, SheetRow::NameList& names) {
    std::istringstream stream(cell);
    // An empty cell gives no names and a closing semicolon adds none, but "a;;b" keeps an empty
    // one in the middle.
    for (std::string name; std::getline(stream, name, ';');) names.push_back(name);
}

template <class Number>
void Parse(const std::string& cell, std::array<Number, 2>& range) {
    SheetRow::NameList ends;
    Parse(cell, ends);
    if (ends.size() != range.size()) Refuse(cell, "two numbers with a semicolon between them");
    // Each end is parsed by itself, so for "3;x" the error quotes just "x".
    for (std::size_t i = 0; i < range.size(); ++i) Parse(ends[i], range[i]);
}

void CheckHeader(const CsvRow& header, const Sheet& sheet) {
    CsvRow columns;
    // This row is thrown away; it is made only to list the names of the columns.
    sheet.NewRow()->VisitColumns([&](std::string_view column, SheetRow::Field) { columns.emplace_back(column); });
    for (const std::string& name : header) {
        if (std::ranges::count(columns, name) == 0) throw FieldError({HeaderRow, name}, "is unknown");
    }
    for (const std::string& name : columns) {
        // A doubled column is refused because the import would read only the first of the two.
        const auto count = std::ranges::count(header, name);
        if (count != 1) throw FieldError({HeaderRow, name}, count == 0 ? "is missing" : "is used twice");
    }
}

}  // namespace

void ImportSheet(const std::vector<CsvRow>& lines, Sheet& sheet) {
    if (lines.empty()) throw FieldError({HeaderRow}, "is missing");
    const CsvRow& header = lines.front();
    CheckHeader(header, sheet);
    const auto indexOf = [&](std::string_view column) {
        // CheckHeader has shown that each column is in the header once, so the search finds it
        // wherever it stands.
        return static_cast<std::size_t>(std::ranges::find(header, column) - header.begin());
    };

    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        // Equal lengths keep the indices taken from the header within the line.
        if (line->size() != header.size()) {
            throw FieldError({line->front()}, fmt::format("has {} cells for {} columns", line->size(), header.size()));
        }
        const std::shared_ptr<SheetRow> row = sheet.NewRow();
        row->VisitColumns([&](std::string_view column, SheetRow::Field field) {
            try {
                std::visit([&](auto* value) { Parse((*line)[indexOf(column)], *value); }, field);
            } catch (const FieldError& error) {
                // Column first, then key, so that the key leads the path as the row.
                throw error.Within(column).Within((*line)[indexOf(sheet.keyColumnName)]);
            }
        });
        // Handed over only when all cells are parsed, so the sheet gets no half-filled row.
        sheet.AddData(row);
    }
    sheet.OnAfterSerialized();
}

}  // namespace bake
