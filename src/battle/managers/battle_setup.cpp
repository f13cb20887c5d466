/*
 * Prepares a battle from the level configuration, the saved records and the shop's bonuses, then
 * starts its clock. Init fixes the order, and virtual steps let each kind of battle add its own
 * rules. DataSet assigns the starting values that the following steps add to. Only when these are
 * settled is the map built, the actors placed and the panel shown. The pickup tables are pairs of
 * arrays, weights and names, that match by index.
 */
#include <algorithm>
#include <cmath>

#include "battle/managers/battle_manager_base.h"
#include "battle/map/map_pre.h"
#include "battle/spawn/record_factories.h"
#include "data/gamedata/game_data.h"
#include "data/resources/rescoures_manager.h"
#include "engine/time/clock.h"
#include "flow/game/game_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/event/event_system.h"
#include "framework/ui/ui_system.h"
#include "screens/hud/battle_hud.h"

using engine::Vec2;

namespace {

constexpr float kWinDelayBase = 2;
constexpr float kWinDelayPerCell = 0.1f;
/// How far beyond the area of random points flying pickups enter and leave.
constexpr float kFlyPropEntry = 5;
constexpr float kFlyPropExit = 10;
/// The sum of hero levels that makes one step of band strength.
constexpr int kLevelsPerStrengthStep = 10;
constexpr float kSpeedPerHardStep = 0.2f;
constexpr float kSecondsPerHardStep = 10;

}  // namespace

void BattleManagerBase::OnCreate() {
    // The first manager to be created stays the live one; a later one does not replace it while it
    // is set.
    if (!live) live = this;
}

void BattleManagerBase::Init() {
    GameManager::Instance->joystickGo->SetActive(true);
    engine::Time().timeScale = 1;
    VelkFrame::UISystem::CloseAllWindow();

    // DataSet must lead: ShopDataSet adds to the shield it computes, and FloatHard and HardLvSet
    // add to the limits and times it loads. Run later, it would overwrite their changes.
    DataSet();
    ShopDataSet();
    AchievementSubArray();
    FloatHard();
    HardLvSet();

    mapPre->Init(*thisLvGz);
    // mapSize is half the map, so this leaves out one cell along each edge. A mapSize of 8 by 5
    // gives 7 by 4, and a win delay of 28 * 0.1 + 2 = 4.8.
    mapSideReally = mapPre->mapSize - Vec2(1);
    winTimePro = mapSideReally.x * mapSideReally.y * kWinDelayPerCell + kWinDelayBase;
    SetFlyPropPos();
    FrameMap();
    PlaceActors();

    hud = ShowPanel();
    // The handle is kept so that UnInit can stop the routine.
    clock = StartRoutine(TimeIE());
    // The alarm of an earlier battle may have left the music quiet.
    AudioManager::Instance->BGMNormal();
    BeginFight();
    EventAdd();
}

void BattleManagerBase::DataSet() {
    GameManager& game = *GameManager::Instance;
    thisGameGz = &game.thisGameGZ;
    allGameGz = &game.allGameGz;
    lv = thisGameGz->lv;

    thisLvGz = &RescouresManager::GetConfig<LvConfig>()->dic.at(lv);
    enemyKind = thisLvGz->enemyKind;
    insCd = thisLvGz->insCd;
    lvTime = thisLvGz->lvTime;
    messengerInsCoe = thisLvGz->messengerInsCoe;
    messengerInsMaxCount = thisLvGz->messengerInsMaxCount;
    enemyCountOri = thisLvGz->enemyCountOri;
    // EnemyLimit returns a reference to the derived class's own limit, which lets the base set and
    // raise it without knowing whether teams or single enemies are counted.
    EnemyLimit() = thisLvGz->maxEnemyTeamInScene;
    insFlyPropInterval = thisLvGz->insFlyPropInterval;
    insCountEveryWaveAddHard = thisLvGz->enemyCountEveryWave;
    addHardTime_addEnemyInsCountTimes = thisLvGz->addEnemyInsInitTimes;
    addHardTime_addEnemySpeedTimes = thisLvGz->addEnemySpeedInitTimes;

    money = allGameGz->money;
    killCount = allGameGz->killCount;
    getCoinThisGame = thisGameGz->getCoinThisGame;
    killCountThisGame = thisGameGz->killCountThisGame;
    // Needs enemyKind and thisLvGz, both set above.
    InsWillInsEnemyGZ();

    const BattleBuyGZ& shield = thisGameGz->battleBuyDic.at(GameData::propertyName_ShieldHp);
    // The division is done in floats, as whole numbers would give 0 below the top level. At lv 3
    // of 6, with shieldMaxHpAll 100 and shieldHpBase 20, the shield gets 0.5 * 100 + 20 = 70.
    const float share = static_cast<float>(shield.lv) / static_cast<float>(shield.thisGz->maxLv);
    shieldHpMaxThisScene =
        engine::RoundToInt(share * static_cast<float>(game.shieldMaxHpAll) + static_cast<float>(game.shieldHpBase));
}

void BattleManagerBase::InsWillInsEnemyGZ() {
    for (const std::string& name : enemyKind) {
        willInsEnemyGZThisLvDic.insert(name, InstanceManager::InsEnemyGZ(name, thisLvGz));
    }
    willInsMessengerGz = InstanceManager::InsEnemyGZ(GameData::Messenger, thisLvGz);
}

float BattleManagerBase::ShopBonus(std::string_view property) const {
    return allGameGz->shopPropertyUpDic.at(property);
}

void BattleManagerBase::ShopDataSet() {
    using namespace GameData;
    freezeBuffTime = ShopBonus(propertyName_freeze) + propBuffTime_Freeze;
    attBuffTime = ShopBonus(propertyName_attBuffTime) + propBuffTime;
    magnetBuffTime = ShopBonus(propertyName_magnetBuffTime) + propBuffTime;
    chestFallCount = static_cast<int>(ShopBonus(propertyName_chestCoinCount)) + chestFallCoinCount;
    // This bonus is a share, unlike the ones added around it: 0.5 on a base value of 50 makes 75.
    bombValue = static_cast<int>((ShopBonus(propertyName_bombHurt) + 1) * propBombAttackValue);
    propReplyCoe = ShopBonus(propertyName_propReply) + getPropReplyHpCoe;
    shieldHpMaxThisScene += static_cast<int>(ShopBonus(propertyName_shieldHp));
}

void BattleManagerBase::AchievementSubArray() {
    GameManager& game = *GameManager::Instance;
    const auto hasAchievement = [this](const std::string& name) {
        return allGameGz->achievementOpenDic.contains(name);
    };

    fallPropArray = thisLvGz->fallPropCoeArray;
    for (std::size_t i = 0; i < fallPropArray.size(); ++i) {
        const std::string& name = fallPropNameArray.emplace_back(game.fallPropDic.at(static_cast<int>(i)));
        // A pickup with an achievement that is not open yet gets weight 0 but keeps its place, so
        // weights and names still match. A pickup without an entry in the dictionary is not
        // locked.
        if (hasAchievement(name) && !game.IsCheckAchievementOpen(name)) fallPropArray[i] = 0;
    }
    // The first coinKindCount entries feed the chest and the rest the flying pickups. With 3 coin
    // kinds, indexes 0 to 2 go to the chest. This runs after the locks above, so zeroed weights
    // carry over.
    for (std::size_t i = 0; i < GameData::pickupNames.size(); ++i) {
        const bool isCoin = i < GameData::coinKindCount;
        (isCoin ? chestFallCoinCoe : flyPropArray).push_back(fallPropArray.at(i));
        (isCoin ? chestFallCoinNameCoe : flyPropNameArray).push_back(fallPropNameArray.at(i));
    }

    // The sword is there from the start, so the list is not empty. Other kinds need both an entry
    // and an open achievement; here a missing entry keeps a kind out, the reverse of the pickups.
    fallExpBookArray.emplace_back(GameData::weapon_Sword);
    for (const auto& [kind, levels] : RescouresManager::GetConfig<TeammateConfig>()->dic) {
        if (hasAchievement(kind) && game.IsCheckAchievementOpen(kind)) fallExpBookArray.push_back(kind);
    }
}

void BattleManagerBase::FloatHardSet() {
    int levels = 0;
    for (const TeammateGZ& hero : thisGameGz->teamList) levels += hero.thisGZ->lv;
    int steps = levels / kLevelsPerStrengthStep;
    // The steps are handed out in this order, one each. Levels that sum to 27 make 2 steps, so
    // addX and addY become 1 while addZ and addD become 0. From 40 on all four are 1, and further
    // levels change nothing.
    for (int* step : {&addX, &addY, &addZ, &addD}) *step = steps-- > 0 ? 1 : 0;
}

void BattleManagerBase::FloatHard() {
    FloatHardSet();
    // addY takes the second step, so waves grow once the hero levels sum to 20.
    insCountEveryWaveAddHard += addY;
    EnemyLimit() += StrengthSteps();
}

// The lowest difficulty, hardLv 1, gives 0 steps and leaves the level's values unchanged.
int BattleManagerBase::HardSteps() const {
    return thisGameGz->hardLv - 1;
}

// Higher difficulty makes enemies faster but the battle longer: hardLv 3 adds 0.4 to speedAdd and
// 20 to lvTime.
void BattleManagerBase::HardLvSet() {
    const auto steps = static_cast<float>(HardSteps());
    speedAdd += kSpeedPerHardStep * steps;
    lvTime += kSecondsPerHardStep * steps;
}

void BattleManagerBase::SetFlyPropPos() {
    flyPropInsV2 = mapSideReally + kFlyPropEntry;
    flyPropDesV2 = mapSideReally + kFlyPropExit;
}

void BattleManagerBase::EventAdd() {
    VelkFrame::EventSystem::AddEventListener(GameData::Event_GiveUp, VelkFrame::Bind<&BattleManagerBase::GiveUp>(this));
}

void BattleManagerBase::EventRemove() {
    // Names the same event, method and object as EventAdd, so that this listener is the one found.
    VelkFrame::EventSystem::RemoveEventListener(GameData::Event_GiveUp,
                                                VelkFrame::Bind<&BattleManagerBase::GiveUp>(this));
}
