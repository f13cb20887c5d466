#pragma once

#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/managers/vampire_battle_manager.h"
#include "data/config/prop_config.h"
#include "support/game_fixture.h"

class FallPropPre;

/// The real game on small tables. Every level is an empty 8 by 6 meadow of 100 seconds, until a test changes its row.
/// A hero has 10 hit points a level, hits for 1 twice a second, and reaches 3 cells; a boost has two levels.
class BattleFixture : public GameFixture {
protected:
    using Band = std::vector<std::pair<std::string_view, int>>;

    void SetUp() override;

    /// The row that the next battle is built from.
    LvConfigGZ& Level() { return level; }
    BattleSceneManager& BeginStandard(const Band& band = {{GameData::weapon_Sword, 1}}, int lv = 1);
    VampireBattleManager& BeginSurvival(const Band& band = {{GameData::weapon_Sword, 1}}, int lv = 1);

    static BattleManagerBase& Battle() { return *BattleManagerBase::Live(); }
    static TeammateControlPre& Leader() { return *Battle().playerControl; }
    static ThisGameGZ& ThisRun() { return Game().thisGameGZ; }
    static AllGameGZ& Progress() { return Game().allGameGz; }
    static engine::Vec2 PositionOf(const engine::Component& actor) { return actor.GetNode().Position(); }
    static void Place(const engine::Component& actor, engine::Vec2 at) { actor.GetNode().SetPosition({at, 0}); }
    /// The weapon kind and level of each hero, in marching order.
    static Band Marching();
    /// Pays for every cell that is left, which starts the win delay.
    void ReclaimAll();

    static const PropConfigGZ& Pickup(std::string_view name);
    static FallPropPre& Drop(const PropConfigGZ& row, engine::Vec2 at);
    /// All that are on the field.
    template <class T>
    static std::vector<T*> All() {
        std::vector<T*> found;
        for (const auto& root : engine::SceneList().Active().Roots()) {
            if (!root->IsActive()) continue;
            for (T* one : root->GetAllInTree<T>()) found.push_back(one);
        }
        return found;
    }

private:
    void Begin(std::string_view scene, const Band& band, int lv);

    LvConfigGZ level;
    LvConfig* levels = nullptr;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    return glm::distance(engine::Vec2(arg), engine::Vec2(x, y)) < 0.03f;
}
