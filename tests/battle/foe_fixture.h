#pragma once

#include <deque>

#include "battle/enemies/enemy_team_pre.h"
#include "battle/heroes/teammate_control_pre.h"
#include "battle/managers/battle_scene_manager.h"
#include "battle/managers/vampire_battle_manager.h"
#include "engine/core/scenes.h"
#include "support/game_fixture.h"

/// A real battle on an empty field, whose leader holds its fire and whose enemies are those that a test makes up.
class FoeFixture : public GameFixture {
protected:
    using Band = std::vector<std::pair<std::string_view, int>>;

    void BeginStandard(const Band& band = {{GameData::weapon_Sword, 1}});
    void BeginSurvival();

    static BattleSceneManager& Standard() { return *BattleSceneManager::Instance; }
    static VampireBattleManager& Survival() { return *VampireBattleManager::Instance; }
    static TeammateControlPre& Leader() { return *BattleManagerBase::Live()->playerControl; }

    /// A kind with 10 health, which stands still unless it is given a speed.
    EnemyGZ Kind(std::string_view name = GameData::SwordWar, std::string_view action = GameData::EnemyAction_Nothing,
                 float speed = 0);
    /// A team of that kind, with its warnings showing.
    static EnemyTeamPre& Warn(const EnemyGZ& kind, int count);
    /// The only member of a team that does not march.
    static EnemyControlPre& Field(const EnemyGZ& kind, engine::Vec2 position);

    /// All that are in play.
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
    void Begin(std::string_view scene, const Band& band);

    std::deque<EnemyConfigGZ> rows;
};
