/*
 * Builds a card of credits that needs no updating: a logo and two captions on top, and below them
 * two columns of sections, each a heading with one line per credit. The headings are translation
 * terms, while the names of works and licences are set as fixed text. The layout stacks what is
 * added to a column, so the order of the calls is the order on the card.
 */
#include "screens/menu/makers_card.h"

#include <initializer_list>

#include "screens/kit/kit.h"

using namespace engine;

namespace {

constexpr float kColumnWidth = 390;
constexpr float kLineHeight = 27;

// Holds views and no copies; the credits below are string literals, which outlive the call.
struct Credit {
    std::string_view works;
    std::string_view licence;
};

Node& AddColumn(Node& card, Vec2 corner) {
    // The top 128 units are left to the logo, which is 121 high, and to the captions. That leaves
    // 500 - 128 = 372 for a column. The left one uses 46 + 11 * 27 = 343 and the right one 3 * 46
    // + 8 * 27 = 354, so another credit still fits on the left (370) but not on the right (381).
    Node& column = AddRect(card, "Column", At(corner, {0, -128}, {kColumnWidth, kMakersCardSize.y - 128}));
    column.Add<ColumnLayout>(0.0f, anchor::top);
    return column;
}

void AddSection(Node& column, std::string_view term, std::initializer_list<Credit> credits) {
    // Only the size counts here, as for the credit lines: the column's layout decides the
    // position.
    Node& heading = AddRect(column, "Heading", Centred({0, 0}, {kColumnWidth, 46}));
    kit::Caption(heading, term, Fill(0, 6, 0, 8), kit::style::paperHeading.Left());
    // Wider than the column by 12, so that it reaches 6 units past the text on either side.
    kit::Picture(heading, "ui/divider", At(anchor::bottom, {0, -2}, {kColumnWidth + 12, 12}),
                 kit::palette::leather.WithAlpha(0.5f));
    const kit::Style plain = kit::style::paperLabel.Sized(20);
    for (const Credit& credit : credits) {
        Node& line = AddRect(column, "Credit", Centred({0, 0}, {kColumnWidth, kLineHeight}));
        // The 118 units kept free on the right hold the licence, 114 wide, and a gap of 4.
        kit::Value(line, "Works", Fill(0, 0, 118, 0), plain.Coloured(kit::palette::ebony).Left()).SetText(credit.works);
        kit::Value(line, "Licence", At(anchor::right, {0, 0}, {114, kLineHeight}), plain.Right())
            .SetText(credit.licence);
    }
}

}  // namespace

Node& BuildMakersCard(Node& parent, Vec2 position) {
    Node& card = AddRect(parent, "MakersCard", Centred(position, kMakersCardSize));
    kit::Icon(card, "logo/title", At(anchor::topLeft, {84, 0}, {220, 121}));
    kit::Caption(card, "Makers/Team", At(anchor::topRight, {0, -18}, {490, 50}),
                 kit::style::paperHeading.Sized(38).Left());
    kit::Caption(card, "Makers/Roles", At(anchor::topRight, {0, -70}, {490, 32}), kit::style::paperLabel.Left());

    AddSection(AddColumn(card, anchor::topLeft), "Makers/Libraries",
               {{"SDL2, SDL2_image, SDL2_ttf", "zlib"},
                {"libunibreak", "zlib"},
                {"OpenAL Soft", "LGPL 2+"},
                {"libvorbis", "BSD 3-Clause"},
                {"KISS FFT", "BSD 3-Clause"},
                {"GLM, {fmt}", "MIT"},
                {"JSON for Modern C++", "MIT"},
                {"QOI", "MIT"},
                {"CLI11", "BSD 3-Clause"},
                {"libcsv", "LGPL 2.1+"},
                {"libbacktrace", "BSD 3-Clause"}});
    Node& right = AddColumn(card, anchor::topRight);
    AddSection(right, "Makers/Fonts", {{"Smiley Sans", "OFL 1.1"}, {"LXGW WenKai", "OFL 1.1"}});
    AddSection(right, "Makers/SoundFont", {{"MuseScore General", "MIT"}});
    AddSection(right, "Makers/Tools",
               {{"librsvg", "LGPL 2+"},
                {"pugixml, stb", "MIT"},
                {"FluidSynth", "LGPL 2.1+"},
                {"abcMIDI, SoX", "GPL 2+"},
                {"vorbis-tools", "GPL 2"}});
    return card;
}
