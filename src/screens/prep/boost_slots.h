/*
 * Lists the run's boosts as rows of member pointers, so that one loop can serve them all. A row
 * becomes useful once it is applied to a panel and a manager, as
 * `UI_BattleReadyPanel::BuyLvUpdate` does.
 */
#pragma once

#include <array>

#include "data/gamedata/keys.h"
#include "flow/scenes/battle_ready_manager.h"
#include "screens/prep/ui_battle_ready_panel.h"

/// Ties one of the run's boosts to its place in the preparation window and in its manager.
struct BoostSlot {
    // Also the key into the `dic` of `BattleBuyConfig`, where it must have an entry.
    std::string_view kind;
    engine::Ref<engine::Label> UI_BattleReadyPanel::* text;
    int BattleReadyManager::* lv;
    void (BattleReadyManager::*buy)();
};

// The lambda keeps its short names out of the files that include this one.
inline constexpr auto kBoostSlots = [] {
    using Manager = BattleReadyManager;
    using Panel = UI_BattleReadyPanel;
    using namespace GameData;
    return std::to_array<BoostSlot>({
        {propertyName_HpMax, &Panel::hpMaxAddLv, &Manager::hpMaxUpLv, &Manager::BuyHpMaxUpThisGame},
        {propertyName_MoveSpeed, &Panel::moveSpeedUpLv, &Manager::speedUpLv, &Manager::BuyMoveSpeedUpThisGame},
        {propertyName_ShieldHp, &Panel::shieldAddLv, &Manager::shieldLv, &Manager::BuyShieldThisGame},
        {propertyName_AttUp, &Panel::attUpLv, &Manager::attUpLv, &Manager::BuyAttUpThisGame},
        {propertyName_CdUp, &Panel::attCdUpLv, &Manager::attCdUpLv, &Manager::BuyAttCdThisGame},
        {propertyName_RecordPoint, &Panel::recordPointAddLv, &Manager::recordPoint, &Manager::BuyRecordPointThisGame},
    });
}();
