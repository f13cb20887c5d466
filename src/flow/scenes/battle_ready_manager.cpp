/*
 * Copies the run's level and boosts into the manager, lets the buying methods change those copies,
 * and writes them back on the way out. `Init` calls `DataSet` before the ground, the reward and
 * the music, which depend on what it reads. `StartGame`, `NextLv` and `JumpNextLv` leave through
 * `LeaveFor`, which saves, cleans up and changes the scene, in that order. `GiveUp` saves but
 * stays for the results, and `GameOverLeftScene` cleans up later.
 */
#include "flow/scenes/battle_ready_manager.h"

#include <algorithm>

#include "battle/heroes/teammate_model_pre.h"
#include "battle/spawn/instance_manager.h"
#include "data/config/lv_config.h"
#include "data/gamedata/game_data.h"
#include "data/resources/rescoures_manager.h"
#include "engine/graphics/animator.h"
#include "engine/graphics/tile_layer.h"
#include "engine/time/clock.h"
#include "flow/game/game_manager.h"
#include "flow/scenes/posed_model.h"
#include "flow/scenes/shopping_manager.h"
#include "flow/sound/audio_manager.h"
#include "framework/event/event_system.h"
#include "framework/ui/ui_system.h"
#include "screens/kit/palette.h"
#include "screens/prep/boost_slots.h"
#include "screens/prep/camp_stage.h"
#include "screens/prep/ui_battle_ready_panel.h"

using namespace engine;
using namespace VelkFrame;

namespace {

constexpr int kOfferSize = 3;
constexpr Vec2i kGroundHalfSize{12, 8};
/// Of an enlarged model, so that neighbours in the line barely touch.
constexpr float kFigureScale = 0.58f;

const auto& Levels() {
    return RescouresManager::GetConfig<LvConfig>()->dic;
}

}  // namespace

void BattleReadyManager::BuildScene(Scene& scene) {
    auto& manager = AddManagerRoot(scene).Add<BattleReadyManager>();
    manager.modelTran = scene.AddRoot("Band");
    manager.tilemapBg = camp::AddGround(scene);
    camp::FrameBand(AddMainCamera(scene, kit::palette::night), *manager.modelTran);
}

void BattleReadyManager::Init() {
    Time().timeScale = 1;
    UISystem::CloseAllWindow();
    GameManager::Instance->SaveGame();
    DataSet();
    BgTilemapSet();
    if (IsRewardDue()) InsChooseName();
    // Levels count from 1, so the last one's number equals the size of the table: with 20 levels,
    // it is level 20.
    isLastLv = lv == std::ssize(Levels());
    InsModel();
    SetModelTranPos();
    panel = UISystem::Show<UI_BattleReadyPanel>();

    AudioManager& audio = *AudioManager::Instance;
    if (isVampire) {
        audio.PlayBGMVampire();
    } else {
        audio.PlayBGMBattle();
    }
    audio.BGMSub();
    EventAdd();
    isStart = true;
}

void BattleReadyManager::Update() {
    // A partial deflection leaves the band as it last faced. With `H` at 1 the scale is the one
    // that `InsModel` starts with, so the band begins facing that way.
    if (!isStart || std::abs(H) < 1) return;
    for (const auto& model : modelList) model->GetNode().LocalScale() = H < 0 ? Vec3(1) : GameData::V3_FuOne;
}

void BattleReadyManager::UnInit() {
    EventRemove();
    // The list has to end up empty, as `isStart` stays true: a later `Update` then finds no models
    // to touch.
    for (; !modelList.empty(); modelList.pop_back()) ReturnPosedModel(*modelList.back());
}

void BattleReadyManager::DataSet() {
    thisGameGz = &GameManager::Instance->thisGameGZ;
    allGameGz = &GameManager::Instance->allGameGz;
    lv = thisGameGz->lv;
    lvGz = &Levels().at(lv);
    isVampire = lvGz->isVampireLv;
    // `kBoostSlots` ties a key of `battleBuyDic` to a member here. `SettleReward` walks the same
    // table the other way, so a boost missing from it would be neither loaded nor saved.
    for (const BoostSlot& boost : kBoostSlots) this->*boost.lv = thisGameGz->battleBuyDic.at(boost.kind).lv;
    refreshTime = 0;
    refreshPriceOri = refreshPrice = allGameGz->refreshPriceOri;
    mapKind = lvGz->mapKind;
    chooseCount = kOfferSize;
    killCount = allGameGz->killCount;

    int& bestLv = allGameGz->everyLvMaxLvDic[thisGameGz->hardLv];
    // Strictly below: with a best of 7, level 5 can be jumped and level 7 cannot. Arriving at
    // level 8 raises the best to 8.
    isCanJumpLv = lv < bestLv;
    bestLv = std::max(bestLv, lv);
    isOpenJump = !isVampire && GameManager::Instance->IsCheckAchievementOpen(GameData::achievementOpen_JumpLv);
}

void BattleReadyManager::BgTilemapSet() {
    tileBase = Store().Load<Tile>(mapKind);
    for (int y = -kGroundHalfSize.y; y < kGroundHalfSize.y; ++y) {
        for (int x = -kGroundHalfSize.x; x < kGroundHalfSize.x; ++x) tilemapBg->SetTile({x, y}, tileBase);
    }
}

// Looks at the level before this one, which level 1 does not have. On level 6 a reward is due if
// level 5 was a survival level and 5 is not yet in the list, so the answer turns false once
// `SettleReward` has added it.
bool BattleReadyManager::IsRewardDue() const {
    return lv != 1 && Levels().at(lv - 1).isVampireLv &&
           std::ranges::count(thisGameGz->alreadyChooseVampireLvList, lv - 1) == 0;
}

void BattleReadyManager::InsChooseName() {
    std::vector<std::string> canRise;
    for (const auto& [kind, boost] : thisGameGz->battleBuyDic) {
        if (!boost.isFullLv) canRise.push_back(kind);
    }
    chooseList = GameData::SelectRandomSubset(canRise, chooseCount);
}

void BattleReadyManager::InsModel() {
    modelList.clear();
    for (const TeammateGZ& hero : thisGameGz->teamList) {
        Ref<TeammateModelPre> model = InstanceManager::InsTeammateModelPre(hero.thisGZ->prefabName, modelTran);
        model->Enlarge();
        // The figure's size goes on `faction` because `Update` overwrites the scale of the model's
        // own node.
        model->faction->LocalScale() *= kFigureScale;
        model->anim->Play(GameData::Anim_Idle);
        model->GetNode().LocalScale() = GameData::V3_FuOne;
        model->GetNode().LocalPosition() = {-std::ssize(modelList), 0, 0};
        modelList.push_back(model);
    }
}

void BattleReadyManager::SetModelTranPos() {
    // Needs the full list, so it follows `InsModel`. Four models stand at 0, -1, -2 and -3 under
    // their parent; moving that by 1.5 spreads them from 1.5, where the leader is, to -1.5.
    modelTran->SetPosition({static_cast<float>(std::ssize(modelList) - 1) / 2, 0, 0});
}

void BattleReadyManager::EventAdd() {
    EventSystem::AddEventListener(GameData::E_UI_moneyChange, Bind<&BattleReadyManager::CoinUi>(this));
    EventSystem::AddEventListener(GameData::Event_GiveUp, Bind<&BattleReadyManager::GiveUp>(this));
}

void BattleReadyManager::EventRemove() {
    EventSystem::RemoveEventListener(GameData::E_UI_moneyChange, Bind<&BattleReadyManager::CoinUi>(this));
    EventSystem::RemoveEventListener(GameData::Event_GiveUp, Bind<&BattleReadyManager::GiveUp>(this));
}

void BattleReadyManager::Raise(int& boostLv) {
    ++boostLv;
    panel->BuyLvUpdate();
}

void BattleReadyManager::SettleReward() {
    for (const BoostSlot& boost : kBoostSlots) thisGameGz->battleBuyDic.at(boost.kind).lv = this->*boost.lv;
    for (auto& [kind, boost] : thisGameGz->battleBuyDic) boost.ValueSet();
    if (IsRewardDue()) thisGameGz->alreadyChooseVampireLvList.push_back(lv - 1);
}

void BattleReadyManager::DataSave() {
    allGameGz->killCount = killCount;
    thisGameGz->lv = lv;
    SettleReward();
}

void BattleReadyManager::LeaveFor(std::string_view scene) {
    DataSave();
    UnInit();
    GameManager::EnterNewScene(scene);
}

void BattleReadyManager::StartGame() {
    LeaveFor(isVampire ? GameData::sceneName_BattleVampire : GameData::sceneName_Battle);
}

void BattleReadyManager::JumpNextLv() {
    // `DataSave` writes the raised number to the run, so the same scene opens again one level
    // further on.
    ++lv;
    NextLv();
    AudioManager::Instance->JumpLvOnShot();
}

void BattleReadyManager::NextLv() {
    LeaveFor(GameData::sceneName_BattleReady);
}

void BattleReadyManager::BaseShopping() {
    ShoppingManager::Instance->EnterShop();
}

void BattleReadyManager::GiveUp() {
    DataSave();
    AudioManager::Instance->LoseSoundOnShot();
    AudioManager::Instance->BgmStop();
    GameManager::Instance->ShowResults();
}

void BattleReadyManager::GameOverLeftScene() {
    // There is no `DataSave` here: `GiveUp` writes the copies before it shows the results.
    UnInit();
    GameManager::Instance->ThisGameOver();
    GameManager::EnterNewScene(GameData::sceneName_MainMenu);
}

void BattleReadyManager::CoinUi() {
    panel->CoinSet();
}

void BattleReadyManager::Button_AddMoney(int count) {
    allGameGz->money += count;
    CoinUi();
}
