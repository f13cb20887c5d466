/*
 * Pays the battle's bonuses and counts its kills. The half-time award is held to one payment by a
 * flag, while kills and flying pickups pay on each fifth count; all of them go through PayAward.
 */
#include <string>

#include "battle/managers/battle_manager_base.h"
#include "data/gamedata/game_data.h"
#include "data/records/this_game_gz.h"
#include "engine/text/localisation.h"
#include "flow/sound/audio_manager.h"
#include "framework/ui/ui_system.h"
#include "screens/hud/battle_hud.h"

namespace {

/// Of kills, and of flying pickups.
constexpr int kCountPerAward = 5;

}  // namespace

void BattleManagerBase::PayAward(std::string_view tipTerm, int baseAmount) {
    AudioManager::Instance->HalfLvAwardSoundOnShot();
    awardTip = engine::Translate(tipTerm);
    // The tip multiplies by difficulty itself, but AddMoney takes the bare amount because it does
    // its own scaling: a base of 20 at hardLv 3 shows 60 and passes on 20.
    awardTip += std::to_string(baseAmount * thisGameGz->hardLv);
    VelkFrame::UISystem::AddTipsBottom(awardTip, GameData::tipDisSecound);
    AddMoney(baseAmount);
}

int BattleManagerBase::HalfwayAward() const {
    return (lv + 1) * GameData::halfLvGiveCoinAward;
}

void BattleManagerBase::GiveHalfTimeAward() {
    if (isHalfTimeAwardGive) return;
    isHalfTimeAwardGive = true;
    PayAward(GameData::E_UI_halfTimeGiveCoin, HalfwayAward());
}

void BattleManagerBase::CountKill() {
    ++killCount;
    ++killCountThisGame;
    if (hud) hud->KillSet(killCountThisGame);
}

void BattleManagerBase::KillCountAward() {
    if (++killCountThisLv % kCountPerAward != 0) return;
    // Grows by one per payment: the fifth kill pays the base plus 1, the tenth the base plus 2.
    PayAward(GameData::E_UI_Kill, ++killAwardAdd + GameData::killAwardBase);
}

void BattleManagerBase::EatFlyAward() {
    if (++eatFlyPropCount % kCountPerAward != 0) return;
    // Grows with the count itself: the base plus 5, then plus 10.
    PayAward(GameData::E_UI_EatProp, eatFlyPropCount + GameData::eatPropAwardBase);
}
