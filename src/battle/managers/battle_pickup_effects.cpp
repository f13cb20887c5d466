/*
 * Applies what a pickup does: healing, coins, a shield, a freeze, a magnet, stronger attacks, a
 * bomb or a chest. The timed effects switch their state on and set a countdown to the length that
 * ShopDataSet worked out. A second pickup therefore refills the countdown instead of adding to it.
 */
#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/spawn/instance_manager.h"
#include "flow/sound/audio_manager.h"
#include "screens/hud/battle_hud.h"

void BattleManagerBase::ReplyPlayer() {
    playerControl->Reply(propReplyCoe);
}

void BattleManagerBase::ReplyTeam() {
    for (const auto& hero : teammateList) hero->ReplyFull();
    AudioManager::Instance->GetBaoZiSoundArrayOnShot();
}

void BattleManagerBase::AddMoney(int point) {
    if (isOver) return;
    // Coins are worth more on higher difficulties: 2 points at hardLv 3 add 6, both to the total
    // and to this game's share. BeginWinDelay sets isWin but not isOver, so coins collected after
    // it still count.
    const int amount = point * thisGameGz->hardLv;
    money += amount;
    getCoinThisGame += amount;
    hud->GoldSet(money);
    AudioManager::Instance->GetCoinSoundArrayOnShot();
}

void BattleManagerBase::AddShield() {
    playerControl->InsShieldGo(shieldHpMaxThisScene);
    isHasShield = true;
    AudioManager::Instance->GetShieldSoundArrayOnShot();
}

void BattleManagerBase::FreezeEnemy() {
    freezeEnemyTimePro = freezeBuffTime;
    SetEnemiesFrozen(true);
    AudioManager::Instance->GetFreezeSoundArrayOnShot();
}

void BattleManagerBase::FreezeEnemyOver() {
    SetEnemiesFrozen(false);
}

void BattleManagerBase::AddMagnet() {
    isMagnetIng = true;
    // The countdown is filled before the HUD is told, since SetMagnetUi below shows the value.
    magnetBuffTimePro = magnetBuffTime;
    hud->OpenCloseMagnetUi(true);
    // The clock does not show the buffs during the win delay, which starts with a magnet.
    hud->SetMagnetUi(magnetBuffTimePro, magnetBuffTime);
    AudioManager::Instance->GetMagnetSoundArrayOnShot();
}

void BattleManagerBase::AddAtt() {
    attUpIngTimePro = attBuffTime;
    hud->OpenCloseAttUpUi(true);
    isAttUpIng = true;
    AudioManager::Instance->GetAttUpSoundArrayOnShot();
}

void BattleManagerBase::AddAttOver() {
    hud->OpenCloseAttUpUi(false);
    isAttUpIng = false;
}

void BattleManagerBase::Boom(engine::Vec3 insPos) {
    InstanceManager::InsPropBoomPre(insPos, bulletArea);
    AudioManager::Instance->GetBombSoundArrayOnShot();
}

void BattleManagerBase::ChestEvent(engine::Vec3 /*insPos*/) {
    ChestFallCoin();
    AudioManager::Instance->GetChestSoundArrayOnShot();
}
