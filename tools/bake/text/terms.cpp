/*
 * Merges the term sheets into one JSON file that maps each key to its texts, one per language. The
 * language list is read first, because it decides which columns are taken from the sheets and in
 * what order. The sheets then fill one shared map, and the output is written only after every text
 * has passed its checks.
 */
#include "text/terms.h"

#include <algorithm>
#include <map>

#include <fmt/core.h>
#include <glib.h>

#include "common/csv_file.h"
#include "common/error.h"
#include "common/files.h"
#include "common/json_file.h"
#include "text/fonts.h"

namespace bake {

namespace fs = std::filesystem;

namespace {

struct Term {
    fs::path sheet;
    /// In the order of the languages.
    std::vector<std::string> texts;
};

/// Turns each written `\n` into a line break.
std::string Unescape(std::string text) {
    // Each search resumes where the last replacement was made; a line break cannot match the
    // backslash, so the loop moves on.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

void CheckText(const std::string& text, const std::string& what, const fs::path& file) {
    if (text.empty()) throw SourceError(file, what + " is missing");
    // Must come before the loop, because GLib's stepping and decoding functions assume valid
    // UTF-8.
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) throw SourceError(file, what + " is not UTF-8");
    for (const char* next = text.c_str(); *next != '\0'; next = g_utf8_next_char(next)) {
        const gunichar character = g_utf8_get_char(next);
        if (character == '\n' || GameFontsHave(character)) continue;
        const std::string_view shown(next, g_utf8_next_char(next));
        throw SourceError(file,
                          fmt::format("{} uses \"{}\" (U+{:04X}), which neither font has", what, shown, character));
    }
}

void ReadSheet(const fs::path& file, const std::vector<std::string>& columns, std::map<std::string, Term>& terms) {
    const auto rows = ReadCsv(file);
    if (rows.empty() || rows.front().front() != "term") throw SourceError(file, "the first column must be \"term\"");
    const CsvRow& header = rows.front();
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        if (std::ranges::all_of(*row, &std::string::empty)) continue;
        const std::string& key = row->front();
        // An unquoted comma splits a text in two: under a header of three columns, such a row has
        // four cells. Shorter rows pass, and their absent cells count as empty texts below.
        if (row->size() > header.size()) {
            throw SourceError(file, fmt::format("\"{}\" has too many cells; a text with a comma needs quotes", key));
        }
        // The map spans all sheets, so a key repeated in the same sheet or in another is caught,
        // and the term remembers where it was first defined.
        const auto [term, fresh] = terms.try_emplace(key, Term{file});
        if (!fresh) {
            throw SourceError(file, fmt::format("\"{}\" is already defined by {}", key, term->second.sheet.string()));
        }
        for (const std::string& column : columns) {
            // A column that the header lacks gives an index equal to the header's size. No row is
            // longer than that, so the text becomes empty and `CheckText` reports it as missing.
            const std::size_t cell = std::ranges::find(header, column) - header.begin();
            const auto& text = term->second.texts.emplace_back(cell < row->size() ? Unescape((*row)[cell]) : "");
            CheckText(text, fmt::format("\"{}\" in {}", key, column), file);
        }
    }
}

}  // namespace

void BakeTerms(const fs::path& sourceAssets, const fs::path& output) {
    const fs::path folder = sourceAssets / "text";
    const fs::path list = folder / "languages.json";
    Json baked{{"languages", Json::array()}, {"terms", Json::object()}};
    std::vector<std::string> columns;
    Blaming(list, [&] {
        for (const Json& language : ReadJson(list)) {
            columns.push_back(language.at("column"));
            CheckText(language.at("name"), "the name of " + columns.back(), list);
            baked["languages"].push_back({{"name", language.at("name")}, {"locale", language.at("locale")}});
        }
    });

    std::map<std::string, Term> terms;
    for (const auto& file : FindFiles(folder, ".csv")) ReadSheet(file, columns, terms);
    // The map hands over the terms sorted by key, whatever order the sheets were found in.
    for (const auto& [key, term] : terms) baked["terms"][key] = term.texts;
    WriteJson(output / "terms.json", baked);
}

}  // namespace bake
