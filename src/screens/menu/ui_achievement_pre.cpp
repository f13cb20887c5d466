/*
 * Builds one row of the achievements list and fills it from a record. AddTo lays out the nodes,
 * ValueSet finds the labels and the bar among them by child index, and UISet writes to what was
 * found, so they have to run in that order. The order in which AddTo adds children must match the
 * indexes in ValueSet.
 */
#include "screens/menu/ui_achievement_pre.h"

#include "data/gamedata/game_data.h"
#include "engine/text/localisation.h"
#include "screens/kit/kit.h"

using namespace engine;
using namespace kit;

namespace {

/// A strip of the row to the right of its icon, `y` above its middle.
Placement Line(float y, float height) {
    // Anchored to both sides, the strip is 88 narrower than the row and shifted by (74 - 14) / 2 =
    // 30. In a row 343 wide it is 255 wide and runs from 74 to 329.
    constexpr float left = 74;
    constexpr float right = 14;
    return {anchor::left, anchor::right, anchor::centre, {(left - right) / 2, y}, {-left - right, height}};
}

const std::string& RankText(std::string_view key) {
    return Translate(GameData::Joined(GameData::termPrefix_Rank, key));
}

}  // namespace

UI_AchievementPre& UI_AchievementPre::AddTo(Node& parent, const AchievementOpenConfigGZ& row, Vec2 size) {
    Node& node = Slot(parent, Centred({0, 0}, size));
    node.name = row.thisName;

    Node& heading = AddRect(node, "Heading", Line(17, 26));
    Value(heading, "Name", Fill(0, 0, 66, 0), style::label.Sized(21).Coloured(palette::glow).Left());
    Value(heading, "State", At(anchor::right, {0, 0}, {66, 26}), style::label.Sized(18).Right());
    Node& need = AddRect(node, "Need", Line(-5, 22));
    Value(need, "Requirement", Fill(0, 0, 112, 0), style::label.Sized(18).Left());
    Value(need, "Progress", At(anchor::right, {0, 0}, {112, 24}), style::number.Sized(18).Right());
    Node& bar = AddRect(node, "Bar", Line(-23, 12));
    // The ground of the bar, which stays full. The jade picture over it is the one that UISet
    // shortens.
    Picture(bar, "ui/bar_fill", Fill(2), palette::stone.WithAlpha(0.45f));
    Picture(bar, "ui/bar_fill", Fill(2), palette::jade);
    // Added after the three strips, so that these keep the indexes 0 to 2.
    Icon(node, row.iconName, At(anchor::left, {9, 0}, Vec2(56)));
    return node.Add<UI_AchievementPre>();
}

void UI_AchievementPre::ValueSet() {
    const Node& node = GetNode();
    nameText = node.Child(0).Child(0).Get<Label>();
    stateText = node.Child(0).Child(1).Get<Label>();
    needPropertyText = node.Child(1).Child(0).Get<Label>();
    proText = node.Child(1).Child(1).Get<Label>();
    proImage = node.Child(2).Child(1).Get<Image>();
}

void UI_AchievementPre::UISet(const AchievementOpenGZ& record) {
    // The row keeps its own copy of the record. The record's member of the same name is something
    // else: it leads to the achievement's configuration.
    thisGz = record;
    const AchievementOpenConfigGZ& row = *record.thisGz;
    nameText->SetText(RankText(row.introduceLo));
    needPropertyText->SetText(RankText(row.achievementNeedPropertyLo));
    ShowProgress(*proText, record.openProCount, row.openNeedCount);
    // Both counts are cast, as whole numbers would give 0 until the goal is reached; 3 of 5 fills
    // 0.6 of the bar. The needed count must not be 0.
    proImage->fillAmount = static_cast<float>(record.openProCount) / static_cast<float>(row.openNeedCount);
    stateText->SetText(RankText(record.isOpen ? "LockedOpen" : "LockedUn"));
    stateText->color = record.isOpen ? colors::green : colors::red;
}
