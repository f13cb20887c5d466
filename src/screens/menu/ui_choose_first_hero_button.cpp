/*
 * Builds the card for choosing a weapon kind to start with. AddTo lays two looks over the same
 * button face, one for an open kind and one for a locked kind, and stores references to the parts
 * that change. OnCreate fetches the title's binding and wires the click, and has to run before
 * UISet, which shows one look and fills it. The isOpen and kind that UISet leaves behind decide
 * whether a click chooses the hero or only shows a tip.
 */
#include "screens/menu/ui_choose_first_hero_button.h"

#include <fmt/format.h>

#include "data/config/data_config.h"
#include "data/config/weapon_star_config.h"
#include "data/gamedata/game_data.h"
#include "data/resources/rescoures_manager.h"
#include "engine/text/localisation.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/main_menu_manager.h"
#include "screens/kit/kit.h"
#include "screens/tips.h"

using namespace engine;
using namespace kit;

namespace {

constexpr Vec2 kCardSize{280, 238};

// Goes from a kind to the key of its translated name by way of the names in DataConfig, where the
// kind has to be listed.
std::string WeaponTerm(std::string_view kind) {
    const auto& names = RescouresManager::GetConfig<DataConfig>()->weaponNameEnglishDic;
    return GameData::Joined(GameData::termPrefix_Weapon, names.at(kind));
}

/// Gives the parent of the lit stars, which lie over a row of dark ones.
Node& AddStarRow(Node& look, int index, std::string_view term) {
    constexpr float pitch = 19;
    // The rows go down in steps of 35: index 0 lies at -78 and index 3 at -183.
    Node& row = AddRect(look, "Stars", At(anchor::topRight, {-12, -78 - 35 * static_cast<float>(index)}, {150, 32}));
    Caption(row, term, At(anchor::left, {0, 0}, {54, 28}), style::paperLabel.Sized(19).Left());
    // Both parents get stars at the same places, so that each lit star covers its dark one. UISet
    // changes only the lit ones, and the dark row shows how many there could be.
    Node& dark = AddRect(row, "Dark");
    Node& lit = AddRect(row, "Lit");
    for (int i = 0; i < WeaponStarConfig::maxStars; ++i) {
        const Placement place = At(anchor::left, {53 + pitch * static_cast<float>(i), 0}, Vec2(21));
        Icon(dark, "ui/icons/star_empty", place).color.a = 0.25f;
        Icon(lit, "ui/icons/star", place);
    }
    return lit;
}

void AddOpenLook(UI_ChooseFirstHeroButton& card, const std::string& figure) {
    Node& look = AddRect(*card.thisButton->face, "Open");
    card.hasGo = look;
    // With 14 units free above and 238 - 62 = 176 below, the band is 48 high.
    Node& band = Picture(look, "ui/tag", Fill(10, 14, 10, kCardSize.y - 62), palette::lacquer).GetNode();
    // Blank for now: UISet loads the sprite once the kind is known to be open.
    card.icon = Icon(AddRect(band, "Badge", At(anchor::left, {4, 0}, Vec2(56))), "", Centred({0, 0}, Vec2(52)));
    // Gets its term from UISet, through the binding that OnCreate fetches.
    card.weaponKindText = Caption(band, "", Fill(62, 2, 50, 2), style::title.Sized(25).Left());
    card.openProText = Value(band, "Reached", At(anchor::right, {-8, 0}, {42, 32}), style::label);
    Picture(look, "ui/disc", At(anchor::bottomLeft, {12, 48}, Vec2(96)), palette::gold.WithAlpha(0.45f));
    Icon(look, figure, At(anchor::bottomLeft, {-8, 26}, {128, 140}));
    card.hpStarsTran = AddStarRow(look, 0, "FirstHero/Health");
    card.attStarsTran = AddStarRow(look, 1, "FirstHero/Attack");
    card.cdStarsTran = AddStarRow(look, 2, "FirstHero/Speed");
    card.rangeStarsTran = AddStarRow(look, 3, "FirstHero/Range");
    // Until the first UISet the locked look is the one on view.
    look.SetActive(false);
}

void AddLockedLook(UI_ChooseFirstHeroButton& card, const std::string& figure, std::string_view kind) {
    Node& look = Card(*card.thisButton->face, Fill(), Surface::Ebony);
    card.noGo = look;
    Node& band = Picture(look, "ui/tag", Fill(10, 14, 10, kCardSize.y - 62), palette::ink.WithAlpha(0.6f)).GetNode();
    Icon(band, "ui/icons/lock", At(anchor::left, {14, 0}, Vec2(34)));
    // The term is set here for good, because UISet returns early for a locked kind and does not
    // touch this title.
    Caption(band, WeaponTerm(kind), Fill(62, 2, 10, 2), style::title.Sized(25).Coloured(palette::paper).Left());
    Picture(look, "ui/disc", At(anchor::bottomLeft, {12, 48}, Vec2(96)), palette::stone.WithAlpha(0.6f));
    // Tinted almost black, so that only the figure's outline can be made out.
    Icon(look, figure, At(anchor::bottomLeft, {-8, 26}, {128, 140})).color = colors::black.WithAlpha(0.85f);
    card.lockedText = Value(look, "Locked", Fill(132, 70, 16, 24), style::prose.Sized(20));
}

/// What opens a locked kind: the honour that lets it be found in battle, while it is still to be earned, and then
/// recruiting it there.
std::string HowToOpen(std::string_view kind) {
    const auto& honours = GameManager::Instance->allGameGz.achievementOpenDic;
    const auto honour = honours.find(kind);
    // Without an honour for this kind, or with one already earned, the general text is enough. The
    // end test has to come first, as there is no record to read behind it.
    if (honour == honours.end() || honour->second.isOpen) return Translate("FirstHero/Locked");
    const AchievementOpenConfigGZ& row = *honour->second.thisGz;
    const std::string need =
        fmt::format("{} {}", Translate(GameData::Joined(GameData::termPrefix_Rank, row.achievementNeedPropertyLo)),
                    row.openNeedCount);
    // The pattern is a translation and known only at run time, so fmt cannot check it while
    // compiling. It may use one argument, the need; a placeholder for a second would make fmt
    // throw.
    return fmt::format(fmt::runtime(Translate("FirstHero/LockedUntil")), need);
}

}  // namespace

UI_ChooseFirstHeroButton& UI_ChooseFirstHeroButton::AddTo(Node& parent, std::size_t kindIndex) {
    // The index serves both weaponKinds and heroArtIds, so the two lists have to keep the same
    // order.
    const std::string_view weaponKind = GameData::weaponKinds.at(kindIndex);
    const std::string figure = fmt::format("figure/{}_1", GameData::heroArtIds.at(kindIndex));
    Button& button = CardButton(parent, weaponKind, Centred({0, 0}, kCardSize), Surface::Paper);
    auto& card = button.GetNode().Add<UI_ChooseFirstHeroButton>();
    // Has to be set before the looks are built, since both hang from this button's face.
    card.thisButton = button;
    AddOpenLook(card, figure);
    AddLockedLook(card, figure, weaponKind);
    return card;
}

void UI_ChooseFirstHeroButton::OnCreate() {
    titleLo = BindingOf(*weaponKindText);
    Wire(*thisButton, [this] { ButtonEvent(); }, 1, 2);
}

void UI_ChooseFirstHeroButton::UISet(std::string_view kindName, int openLv, int hpStar, int attStar, int cdStar,
                                     int rangeStar) {
    // Level 0 stands for a locked kind.
    isOpen = openLv != 0;
    hasGo->SetActive(isOpen);
    noGo->SetActive(!isOpen);
    if (!isOpen) {
        lockedText->SetText(HowToOpen(kindName));
        // The stars, the icon and kind keep their earlier values here. That does no harm to the
        // click, since ButtonEvent reads kind only while isOpen is true.
        return;
    }

    ShowProgress(*openProText, openLv, GameData::heroMaxLv);
    titleLo->SetTerm(WeaponTerm(kindName));
    kind = kindName;
    icon->sprite = RescouresManager::GetSpriteRes(GameData::IconName(kindName));
    // Follows the change of sprite, because the native size is that of the sprite in place.
    icon->SetNativeSize();
    GameData::OpenChildActive(*hpStarsTran, hpStar);
    GameData::OpenChildActive(*attStarsTran, attStar);
    GameData::OpenChildActive(*cdStarsTran, cdStar);
    GameData::OpenChildActive(*rangeStarsTran, rangeStar);
}

void UI_ChooseFirstHeroButton::ButtonEvent() {
    if (isOpen) {
        MainMenuManager::Instance->ChooseNewHero(kind);
    } else {
        ShowBottomTip(GameData::noOpen);
    }
}
