#pragma once

#include <array>

#include "data/gamedata/keys.h"
#include "flow/scenes/battle_ready_manager.h"
#include "screens/prep/ui_battle_ready_panel.h"

/// Ties one of the run's boosts to its place in the preparation window and in its manager.
struct BoostSlot {
    std::string_view kind;
    /// One word, for the board of boost levels.
    std::string_view shortNameTerm;
    engine::Ref<engine::Label> UI_BattleReadyPanel::* text;
    int BattleReadyManager::* lv;
    void (BattleReadyManager::*buy)();
};

inline constexpr auto kBoostSlots = [] {
    using Manager = BattleReadyManager;
    using Panel = UI_BattleReadyPanel;
    using namespace GameData;
    return std::to_array<BoostSlot>({
        {propertyName_HpMax, "Camp/Health", &Panel::hpMaxAddLv, &Manager::hpMaxUpLv, &Manager::BuyHpMaxUpThisGame},
        {propertyName_MoveSpeed, "Camp/Speed", &Panel::moveSpeedUpLv, &Manager::speedUpLv,
         &Manager::BuyMoveSpeedUpThisGame},
        {propertyName_ShieldHp, "Camp/Shield", &Panel::shieldAddLv, &Manager::shieldLv, &Manager::BuyShieldThisGame},
        {propertyName_AttUp, "Camp/Attack", &Panel::attUpLv, &Manager::attUpLv, &Manager::BuyAttUpThisGame},
        {propertyName_CdUp, "Camp/Haste", &Panel::attCdUpLv, &Manager::attCdUpLv, &Manager::BuyAttCdThisGame},
        {propertyName_RecordPoint, "Camp/Points", &Panel::recordPointAddLv, &Manager::recordPoint,
         &Manager::BuyRecordPointThisGame},
    });
}();
