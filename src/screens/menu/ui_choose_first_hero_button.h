#pragma once

#include <string>

#include "engine/ui/control.h"
#include "engine/ui/label.h"

/// The card of one weapon kind in the choice of the first hero. It is locked until `UISet` opens it.
class UI_ChooseFirstHeroButton : public engine::Component {
public:
    /// Adds the card of `GameData::weaponKinds[kindIndex]`, named after the kind.
    static UI_ChooseFirstHeroButton& AddTo(engine::Node& parent, std::size_t kindIndex);

    void OnCreate() override;
    /// `openLv` is the highest level reached with the kind; 0 locks the card.
    void UISet(std::string_view kindName, int openLv, int hpStar, int attStar, int cdStar, int rangeStar);
    void ButtonEvent();

    std::string kind;
    bool isOpen = false;
    engine::Ref<engine::Button> thisButton;
    /// The open look and the locked one.
    engine::Ref<engine::Node> hasGo;
    engine::Ref<engine::Node> noGo;
    engine::Ref<engine::Label> openProText;
    engine::Ref<engine::Label> weaponKindText;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Node> hpStarsTran;
    engine::Ref<engine::Node> attStarsTran;
    engine::Ref<engine::Node> cdStarsTran;
    engine::Ref<engine::Node> rangeStarsTran;
    engine::Ref<engine::LocalisedLabel> titleLo;
    /// On the locked look: what opens the kind.
    engine::Ref<engine::Label> lockedText;
};
