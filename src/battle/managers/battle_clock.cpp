/*
 * Runs the battle frame by frame. TimeIE starts the first enemies and then, until isOver, advances
 * either the win delay or the fight together with the buffs. The fight counts the level's time
 * down and from it drives the alarm, the half-time award, flying pickups, the ramps and the waves,
 * leaving to virtual hooks what the kinds of battle do differently. Some timers fall to 0 through
 * RunsOut, others climb to a period and start again.
 */
#include <algorithm>

#include "battle/managers/battle_manager_base.h"
#include "data/gamedata/game_data.h"
#include "engine/text/localisation.h"
#include "engine/time/clock.h"
#include "flow/sound/audio_manager.h"
#include "framework/dispatch/coroutine_tool.h"
#include "framework/ui/ui_system.h"
#include "screens/hud/battle_hud.h"

namespace {

constexpr float kSpeedPerRampStep = 0.2f;

/// Takes this frame from `secondsLeft`; true when none is left.
bool RunsOut(float& secondsLeft) {
    // Clamped so that the end is exactly 0: with 0.01 s left and a frame of 0.016 s the result is
    // 0, not -0.006. The comparison below and the buffs' tests against 0 rely on it.
    secondsLeft = std::max(secondsLeft - engine::Time().delta, 0.f);
    return secondsLeft == 0;
}

}  // namespace

engine::Routine BattleManagerBase::TimeIE() {
    lvTimePro = lvTime;
    InsEnemyStart();
    while (!isOver) {
        if (isWin) {
            AdvanceWinDelay();
        } else {
            AdvanceFight();
            AdvanceBuffs();
        }
        co_await VelkFrame::CoroutineTool::WaitForFrames(1);
    }
}

void BattleManagerBase::AdvanceWinDelay() {
    if (RunsOut(winTimePro)) {
        Win();
        // Ends the loop in TimeIE, so Win is not called from here again.
        isOver = true;
    }
    hud->WinDelayTimeTextSet(winTimePro);
}

void BattleManagerBase::AdvanceFight() {
    const bool isTimeUp = RunsOut(lvTimePro);
    WarnOfTime();
    // RunsOut stays true at 0, so this hook is called on every further frame of the fight until
    // the battle is won or over. The rest of this step still runs after it.
    if (isTimeUp) OnTimeUp();
    hud->LvTimeSet(lvTimePro, lvTime);
    if (IsPastHalfTime()) GiveHalfTimeAward();
    AdvanceFlyProps();
    AdvanceRamps();
    AdvanceWaves();
}

void BattleManagerBase::WarnOfTime() {
    if (lvTimePro <= kAlarmSeconds) TimeOverTips();
}

void BattleManagerBase::TimeOverTips() {
    if (isTimeOverTipSet) return;
    isTimeOverTipSet = true;
    AudioManager::Instance->ClickSoundOnShot();
    OnAlarm();
}

void BattleManagerBase::AdvanceFlyProps() {
    // The frame that draws an interval only draws it; time starts to add up on the next.
    if (!isNextInsFlyPropProSet) {
        nextInsFlyPropInterval = engine::Rng().Range(insFlyPropInterval[0], insFlyPropInterval[1]);
        isNextInsFlyPropProSet = true;
        return;
    }
    nextInsFlyPropPro += engine::Time().delta;
    if (nextInsFlyPropPro < nextInsFlyPropInterval) return;
    InsFlyProp();
    isNextInsFlyPropProSet = false;
    nextInsFlyPropPro = 0;
}

// With a period of 20 s and a growth of 0.5, steps come after 20, then 30, then 45 s. Progress
// restarts at 0, so any overshoot of the frame is dropped.
bool BattleManagerBase::RampSteps(float& progress, float& period, float growth, std::string_view tipTerm) {
    progress += engine::Time().delta;
    if (progress < period) return false;
    VelkFrame::UISystem::AddTipsTop(engine::Translate(tipTerm), GameData::tipDisSecound);
    progress = 0;
    period *= 1 + growth;
    return true;
}

void BattleManagerBase::AdvanceRamps() {
    if (RampSteps(addHardPro_addEnemyInsCountTimes, addHardTime_addEnemyInsCountTimes, thisLvGz->addEnemyInsCoe,
                  GameData::addHard_addEnemyInsCountTimes)) {
        ++insCountEveryWaveAddHard;
    }
    if (RampSteps(addHardPro_addEnemySpeedTimes, addHardTime_addEnemySpeedTimes, thisLvGz->addEnemySpeedCoe,
                  GameData::addHard_addEnemySpeedTimes)) {
        speedAdd += kSpeedPerRampStep;
    }
}

void BattleManagerBase::AdvanceWaves() {
    const bool hasRoom = EnemiesOnMap() < EnemyLimit();
    if (!hasRoom && WaveClockWaitsForRoom()) return;
    if (hasRoom && insTimePro > insCd) {
        // Room is checked once for the wave, not for each member: with room for one and a count of
        // 5, InsWaveMember is still called five times.
        for (int i = 0; i < insCountEveryWaveAddHard; ++i) InsWaveMember();
        insTimePro = 0;
    } else {
        insTimePro += engine::Time().delta;
    }
}

bool BattleManagerBase::DrawsMessenger() const {
    return messengerAlreadyCount < messengerInsMaxCount && GameData::IsTrigger(messengerInsCoe);
}

const EnemyGZ& BattleManagerBase::RandomEnemyKind() const {
    return willInsEnemyGZThisLvDic.at(GameData::GetRandomDicKey(willInsEnemyGZThisLvDic));
}

void BattleManagerBase::AdvanceBuffs() {
    // 0 means that the buff is not running. Its end is handled in the frame that reaches 0, and
    // the display is then updated once more with that 0.
    if (magnetBuffTimePro != 0) {
        if (RunsOut(magnetBuffTimePro)) {
            hud->OpenCloseMagnetUi(false);
            isMagnetIng = false;
        }
        hud->SetMagnetUi(magnetBuffTimePro, magnetBuffTime);
    }
    if (attUpIngTimePro != 0) {
        if (RunsOut(attUpIngTimePro)) AddAttOver();
        hud->SetAttUpUi(attUpIngTimePro, attBuffTime);
    }
    if (freezeEnemyTimePro != 0 && RunsOut(freezeEnemyTimePro)) FreezeEnemyOver();
}
