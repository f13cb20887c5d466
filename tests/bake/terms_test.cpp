/*
 * Bakes translation sheets into terms.json and checks the result or the error. Each case gets its
 * own Workshop that starts with the language list, then adds its sheets and runs BakeTerms on the
 * folder.
 */
#include "text/terms.h"

#include "bake/workshop.h"

namespace bake {
namespace {

// The order here, zh before en, is the order of the texts baked for a term, whatever the order of
// a sheet's columns.
const Files Languages{{"text/languages.json", R"([{"column": "zh", "name": "简体中文", "locale": "zh"},
                                                  {"column": "en", "name": "English", "locale": "en"}])"}};

TEST(BakeTerms, ReadsSheetsAsASpreadsheetProgramSavesThem) {
    const Workshop workshop(Languages);
    // This sheet has a byte order mark, CRLF line ends, quoted commas, doubled marks, a blank row
    // and no final line break. The two characters \n in a cell become a real line break, and the
    // space after "Level" is kept.
    workshop.Write(
        {{"text/a.csv", "\xEF\xBB\xBFterm,en,zh\r\nTip,\"Go, \"\"now\"\"\\nRun\",走\r\n,,\r\nLv,Level ,级"}});
    BakeTerms(workshop.source, workshop.output);
    EXPECT_EQ(ReadJson(workshop.output / "terms.json"), Json::parse(R"({
        "languages": [{"name": "简体中文", "locale": "zh"}, {"name": "English", "locale": "en"}],
        "terms": {"Tip": ["走", "Go, \"now\"\nRun"], "Lv": ["级", "Level "]}})"));
}

TEST(BakeTerms, NamesTheSheetAtFault) {
    const auto sheet = [](const std::string& rows) { return Files{{"text/a.csv", "term,zh,en\n" + rows}}; };
    const BrokenSources cases[] = {
        {sheet("Go,走,"), "a.csv", "\"Go\" in en is missing"},
        {sheet("Go,走"), "a.csv", "\"Go\" in en is missing"},
        {sheet("Go,走,Go, now"), "a.csv", "too many cells"},
        {sheet("Go,走,\"Go"), "a.csv", "line 2"},
        {sheet("Go,\xD7\xDF,Go"), "a.csv", "not UTF-8"},
        {sheet("Go,走,\U00013000"), "a.csv", "U+13000"},
        {{{"text/a.csv", "term,zh,en\nGo,走,Go"}, {"text/b.csv", "term,zh,en\nGo,去,Go"}}, "b.csv", "a.csv"},
    };
    // A fresh folder per case keeps one broken sheet from being blamed for the next. In the last
    // case two sheets define "Go": the error must blame b.csv and also mention a.csv.
    for (const BrokenSources& broken : cases) {
        const Workshop workshop(Languages);
        workshop.Write(broken.files);
        EXPECT_THAT([&] { BakeTerms(workshop.source, workshop.output); }, broken.IsReported());
    }
}

}  // namespace
}  // namespace bake
