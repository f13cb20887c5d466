#include "common/csv_file.h"

#include "bake/workshop.h"

namespace bake {
namespace {

TEST(BakeCsv, NamesTheLineOfABrokenQuotationMark) {
    const auto sheet = [](const std::string& text) { return Files{{"a.csv", text}}; };
    const BrokenSources cases[] = {
        // A cell left open swallows the rest of the sheet, so its end is not where the fault lies.
        {sheet("a,b\n1,2\n3,4\n5,6\n7,\"eight\n9,10\n11,12\n"), "a.csv", "line 5: a quotation mark is never closed"},
        // Cells that were closed, over two lines and with doubled marks, are passed over.
        {sheet("a,b\n\"x \"\"y\"\"\nz\",1\n\"p\",2\n5,\"six\n7,8"), "a.csv",
         "line 5: a quotation mark is never closed"},
        {sheet("a,b\n1,2\n3,4\n5,6\n7,eig\"ht\n9,10"), "a.csv", "line 5: a quotation mark is stray"},
    };
    for (const BrokenSources& broken : cases) {
        const Workshop workshop(broken.files);
        EXPECT_THAT([&] { ReadCsv(workshop.source / "a.csv"); }, broken.IsReported());
    }
}

}  // namespace
}  // namespace bake
