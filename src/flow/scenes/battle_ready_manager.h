#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "flow/game/scene_entry.h"
#include "framework/root/singleton.h"

namespace engine {
struct Tile;
class TileLayer;
}  // namespace engine

struct AllGameGZ;
struct LvConfigGZ;
struct ThisGameGZ;
class TeammateModelPre;
class UI_BattleReadyPanel;

/// Runs the camp between two levels: shows the band, offers a free boost after a survival level, and leads on.
class BattleReadyManager : public VelkFrame::SingletonMonoSerialized<BattleReadyManager>,
                           public IEnterNewSceneFirstInitManagerIE {
public:
    static void BuildScene(engine::Scene& scene);

    /// Also saves the game.
    void Init() override;
    void Update() override;
    /// Stops listening, and gives the band's models back to their pools.
    void UnInit();

    /// Copies the run, and records its level if that is the best yet at this difficulty.
    void DataSet();
    void BgTilemapSet();
    /// Draws different boosts from those that can still rise.
    void InsChooseName();
    void InsModel();
    /// Centres the line of models on the origin.
    void SetModelTranPos();
    void EventAdd();
    void EventRemove();

    /// Each raises a boost by one level, for nothing.
    void BuyHpMaxUpThisGame() { Raise(hpMaxUpLv); }
    void BuyMoveSpeedUpThisGame() { Raise(speedUpLv); }
    void BuyShieldThisGame() { Raise(shieldLv); }
    void BuyAttUpThisGame() { Raise(attUpLv); }
    void BuyAttCdThisGame() { Raise(attCdUpLv); }
    void BuyRecordPointThisGame() { Raise(recordPoint); }
    /// Writes the boosts to the run and marks a survival level just won as rewarded. The two go together, so that
    /// no save can hold the mark without the boost.
    void SettleReward();

    void StartGame();
    void JumpNextLv();
    void NextLv();
    void BaseShopping();
    void GiveUp();
    /// Ends the run once its results have been seen.
    void GameOverLeftScene();
    /// Writes the copies back to the records.
    void DataSave();

    void CoinUi();
    void Button_AddMoney(int count);

    engine::Ref<engine::Node> modelTran;
    /// The leader comes first.
    std::vector<engine::Ref<TeammateModelPre>> modelList;
    const LvConfigGZ* lvGz = nullptr;
    /// The game manager's own records.
    ThisGameGZ* thisGameGz = nullptr;
    AllGameGZ* allGameGz = nullptr;
    bool isVampire = false;
    /// The size of an offer.
    int chooseCount = 0;
    std::string mapKind;
    int killCountHistoryRanking = 0;
    /// Of all runs.
    int killCount = 0;
    int refreshTime = 0;
    int refreshPriceOri = 0;
    int refreshPrice = 0;
    int lv = 0;
    /// This level has been passed before at this difficulty.
    bool isCanJumpLv = false;
    /// The levels of the six boosts.
    int hpMaxUpLv = 0;
    int speedUpLv = 0;
    int shieldLv = 0;
    int attUpLv = 0;
    int attCdUpLv = 0;
    int recordPoint = 0;
    engine::Ref<engine::TileLayer> tilemapBg;
    const engine::Tile* tileBase = nullptr;
    /// The kinds of the boosts on offer.
    std::vector<std::string> chooseList;
    /// The jump button is shown.
    bool isOpenJump = false;
    bool isLastLv = false;
    engine::Ref<UI_BattleReadyPanel> panel;
    bool isStart = false;
    /// A direction for the band to face; it turns at a full deflection of `H`.
    float H = 0;
    float V = 0;

private:
    void Raise(int& boostLv);
    bool IsRewardDue() const;
    void LeaveFor(std::string_view scene);
};
