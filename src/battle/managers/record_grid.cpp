/*
 * Keeps the list of cells still to be reclaimed and trades record points for them. RecordGird
 * turns the leader's position into a cell, and through RecordPointCheck pays for it if it is still
 * on the list. Each reclaimed cell updates the map and the progress bar. Once the list is empty,
 * the next report begins the win delay. InitRecordEmptyGird has to run before the rest.
 */
#include <algorithm>

#include "battle/managers/battle_scene_manager.h"
#include "battle/map/map_pre.h"
#include "battle/spawn/instance_manager.h"
#include "data/gamedata/game_data.h"
#include "data/gamedata/map_ground.h"
#include "flow/sound/audio_manager.h"
#include "screens/hud/ui_battle_main_panel.h"

using engine::Vec3;
using engine::Vec3i;

namespace {

bool Holds(const auto& cells, Vec3i cell) {
    return std::ranges::find(cells, cell) != cells.end();
}

// A cell is one unit wide and named by its lower edge, so 2.3 becomes 1.8 and rounds to 2. With a
// half size of 8 the result stays within -8 and 7; the outer edge at 8 counts as cell 7.
int CellAt(float position, float halfSize) {
    const int half = static_cast<int>(halfSize);
    return std::clamp(engine::RoundToInt(position - 0.5f), -half, half - 1);
}

}  // namespace

void BattleSceneManager::InitRecordEmptyGird() {
    emptyGirdV2List = mapPre->emptyGirdV2List;
    emptyGirdCountOri = static_cast<int>(emptyGirdV2List.size());
    mapSize = mapPre->mapSize;
}

void BattleSceneManager::InsEnemyDummyPre() {
    std::vector<Vec3i> candidates = emptyGirdV2List;
    std::erase_if(candidates, MapGround::IsCentre);
    for (int i = 0; i < enemyDummyCount; ++i) {
        InstanceManager::InsEnemyDummyPre(willInsDummyGz, Vec3(GameData::GetRandomList(candidates)), enemyDummyTran);
    }
}

// The centre is free: calling Reclaim directly spends no point and does not count towards the
// halfway award.
void BattleSceneManager::InitSetGird() {
    for (const Vec3i cell : MapGround::kCentreCells) Reclaim(cell);
}

void BattleSceneManager::RecordGird(Vec3 newPosition) {
    if (isWin) return;
    if (emptyGirdV2List.empty()) {
        AllGirdOver(emptyGirdCountOri, emptyGirdCountOri);
        return;
    }
    recordV3 = {CellAt(newPosition.x, mapSize.x), CellAt(newPosition.y, mapSize.y), 0};
    // Decided before the cell is paid for, so a cell reclaimed in this call allows attacks from
    // the next report on.
    isCanAttack = !Holds(emptyGirdV2List, recordV3);
    if (!isCanAttack) RecordPointCheck();
    panel->AttSignSet(isCanAttack);
}

void BattleSceneManager::RecordPointCheck() {
    if (hasRecordPoint <= 0) return;
    // Comes before the award check, which compares against the list without this cell.
    Reclaim(recordV3);
    CheckHalfLvGiveAward();
    --hasRecordPoint;
    panel->RecordPointSet();
    RecordPointFlashCheck();
}

void BattleSceneManager::Reclaim(Vec3i cell) {
    // Erased first so that the progress includes this cell: 60 left of 100 shows as 40.
    std::erase(emptyGirdV2List, cell);
    SetRecordGird(cell, emptyGirdCountOri - static_cast<int>(emptyGirdV2List.size()), emptyGirdCountOri);
}

void BattleSceneManager::SetRecordGird(Vec3i cell, int pro, int all) {
    mapPre->SetRecordGird(cell);
    AudioManager::Instance->FootSoundArrayOnShot();
    InstanceManager::InsDustParticle(Vec3(cell) + GameData::V3_Zero0_5, effectTran);
    panel->LvBarSet(pro, all);
}

void BattleSceneManager::AddRecordPointCheck() {
    if (hasRecordPoint >= hasRecordPointMax) return;
    ++hasRecordPoint;
    panel->RecordPointSet();
    RecordPointFlashCheck();
}

void BattleSceneManager::RecordPointFlashCheck() {
    panel->RecordPointFlash(hasRecordPoint == hasRecordPointMax);
}

void BattleSceneManager::CheckHalfLvGiveAward() {
    // Paid cells must outnumber the remaining ones. With 10 to pay for, the fifth makes 5 against
    // 5 and gives nothing; the sixth makes 6 against 4 and pays. After that the count stands
    // still.
    if (isHalfAwardGive || ++hasGetGirdCount <= std::ssize(emptyGirdV2List)) return;
    isHalfAwardGive = true;
    PayAward(GameData::E_UI_halfLvGiveCoin, HalfwayAward());
}

void BattleSceneManager::AllGirdOver(int pro, int all) {
    hasRecordPoint = 0;
    panel->LvBarSet(pro, all);
    BeginWinDelay();
}
