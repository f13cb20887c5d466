/*
 * Fields, replaces and removes the heroes of the band, and turns experience books into recruits,
 * training or coins. The list gives the marching order and the dictionary finds a hero by weapon
 * kind; both change together, and playerControl and the camera change with the leader. Whoever
 * fields a hero calls TeammatePosSet afterwards, since the followers' targets depend on the
 * finished order.
 */
#include "battle/heroes/teammate_control_pre.h"
#include "battle/heroes/teammate_move.h"
#include "battle/managers/battle_manager_base.h"
#include "battle/spawn/instance_manager.h"
#include "battle/spawn/record_factories.h"
#include "data/gamedata/game_data.h"
#include "engine/core/console.h"
#include "engine/graphics/camera.h"
#include "engine/text/localisation.h"
#include "flow/sound/audio_manager.h"
#include "framework/ui/ui_system.h"

void BattleManagerBase::InsInitTeamPre(engine::Vec3 leaderPos) {
    for (const TeammateGZ& gz : thisGameGz->teamList) {
        // The first record leads, which holds only if the list is empty on entry.
        if (teammateList.empty()) {
            FieldLeader(gz, leaderPos);
        } else {
            FieldFollower(gz);
        }
    }
    TeammatePosSet();
}

void BattleManagerBase::FieldLeader(const TeammateGZ& gz, engine::Vec3 pos) {
    playerControl = InstanceManager::InsTeammateControlPre(gz, true, teammateArea, pos);
    // At the front, since a replaced leader comes back while its followers still stand in the
    // list.
    teammateList.insert(teammateList.begin(), playerControl);
    teamKindDic[playerControl->Kind()] = playerControl;
    cm->Follow(&playerControl->GetNode());
}

// Needs somebody in the list already: the newcomer appears where the last hero stands, then
// becomes the new tail.
void BattleManagerBase::FieldFollower(const TeammateGZ& gz) {
    const engine::Vec3 tail = teammateList.back()->GetNode().Position();
    const auto& hero = teammateList.emplace_back(InstanceManager::InsTeammateControlPre(gz, false, teammateArea, tail));
    // The dictionary has room for one hero per weapon kind, so a refused insert is reported as a
    // wrong set-up.
    if (!teamKindDic.insert(hero->Kind(), hero)) engine::console::Error("错误设置");
}

void BattleManagerBase::TeammatePosSet() {
    for (const auto& hero : teammateList) {
        if (!hero->isLeader) hero->tm->FollowTargetSet();
    }
}

void BattleManagerBase::DelTeammate(TeammateControlPre& tp) {
    std::erase(teammateList, &tp);
    // Erased by kind, not by hero, so an old hero has to leave before its successor of the same
    // kind is fielded; the other way round, the successor would lose its entry.
    teamKindDic.erase(tp.Kind());
    if (playerControl != &tp) return;
    // Neither the camera nor a pulled coin may chase it into its pool.
    playerControl = nullptr;
    cm->Follow(nullptr);
}

void BattleManagerBase::DelAllTeammate() {
    while (!teammateList.empty()) {
        TeammateControlPre& hero = *teammateList.back();
        hero.UnInit();
        // Takes the hero off the list, which is what ends the loop.
        DelTeammate(hero);
    }
}

void BattleManagerBase::RefreshNewTeammate(std::string_view kind, int heroLv, engine::Vec3 pos, bool isLeader) {
    const TeammateGZ gz = InstanceManager::InsTeammateGz(kind, heroLv);
    if (isLeader) {
        FieldLeader(gz, pos);
    } else {
        FieldFollower(gz);
    }
    TeammatePosSet();
    OnTeammateRefreshed();
    AudioManager::Instance->GetNewHeroSoundArrayOnShot();
}

// A kind that the band lacks joins at level 1; a hero at heroMaxLv turns the book into coins; any
// other hero gains the experience.
void BattleManagerBase::AddTeammateExp(std::string_view kind) {
    AudioManager& sounds = *AudioManager::Instance;
    const auto found = teamKindDic.find(kind);
    if (found == teamKindDic.end()) {
        FieldFollower(InstanceManager::InsTeammateGz(kind, 1));
        TeammatePosSet();
        sounds.GetNewHeroSoundArrayOnShot();
    } else if (found->second->lv >= GameData::heroMaxLv) {
        VelkFrame::UISystem::AddTipsBottom(engine::Translate(GameData::UI_heroLvMaxToMoney), GameData::tipDisSecound);
        AddMoney(GameData::heroLvMaxToMoney);
    } else {
        found->second->GetExp();
        sounds.GetExpSoundArrayOnShot();
    }
}
