/*
 * Builds a top list as a stack of rows and fills it with kill counts. BuildList adds the rows in
 * order of place, FindPlaces relies on that order to collect them, and ShowList writes the counts
 * through UISet.
 */
#include "screens/dialogs/ui_rank_pre.h"

#include "data/gamedata/tunables.h"
#include "screens/kit/kit.h"

using namespace engine;

namespace {

/// Gold, silver and bronze for the first three places.
Color BadgeColour(int place) {
    // Places count from 0, so 0 to 2 get a medal and 3 onwards get stone.
    constexpr Color medals[] = {kit::palette::gold, Color::Hex(0xd5dbe6), Color::Hex(0xd98a4e)};
    return place < std::ssize(medals) ? medals[place] : kit::palette::stone;
}

void BuildPlace(Node& list, int place) {
    // Rows are placed by anchors, so they stretch with the list. With five places, place 1 would
    // span 0.6 to 0.8 of the height, less 4 units as a gap.
    constexpr float share = 1.0f / GameData::rankMaxCount;
    const float top = 1 - share * static_cast<float>(place);
    const std::string number = std::to_string(place + 1);
    Node& row = AddRect(list, number, {.anchorMin = {0, top - share}, .anchorMax = {1, top}, .size = {0, -4}});

    auto& entry = row.Add<UI_RankPre>();
    entry.bgImage = kit::Picture(row, "ui/tag", Fill(), Color::Hex(0x55303f));
    Node& badge = kit::Picture(row, "ui/disc", At(anchor::left, {10, 0}, Vec2(28)), BadgeColour(place)).GetNode();
    kit::Value(badge, "Place", Fill(), kit::style::label.Sized(20).Coloured(kit::palette::white)).SetText(number);
    kit::Icon(row, "ui/icons/skull", At(anchor::right, {-10, 0}, Vec2(26)));
    // Not outlined, as it turns black when it is lit.
    entry.text = kit::Value(row, "Kills", Fill(44, 0, 44, 0), kit::style::paperNumber.Sized(24).Right());
}

}  // namespace

Node& UI_RankPre::BuildList(Node& parent, const Placement& placement) {
    Node& list = AddRect(parent, "TopList", placement);
    for (int place = 0; place < GameData::rankMaxCount; ++place) BuildPlace(list, place);
    return list;
}

// The child's index is taken as its place, so the list must hold nothing but its rows.
UI_RankPre::Places UI_RankPre::FindPlaces(const Node& list) {
    Places places;
    for (int place = 0; place < list.ChildCount(); ++place) places[place] = list.Child(place).Get<UI_RankPre>();
    return places;
}

// `kills` must not be longer than `places`. If it is shorter, the rows past its end keep what they
// showed before.
void UI_RankPre::ShowList(const Places& places, std::span<const int> kills, int litPlace) {
    int place = 0;
    for (const int count : kills) {
        places.at(place)->UISet(count, place == litPlace);
        ++place;
    }
}

void UI_RankPre::UISet(int count, bool isLight) {
    text->color = isLight ? colors::black : colors::white;
    // Going back to unlit needs the colour that OnCreate saved, so OnCreate must run before the
    // first call.
    bgImage->color = isLight ? colors::yellow : bgImageColor;
    text->SetText(std::to_string(count));
}
