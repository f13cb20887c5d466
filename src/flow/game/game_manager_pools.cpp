/*
 * Sets up the object pools when `GameManager` starts. Enemies, strikes, effects, drops and map
 * decoration go through `Fill`, which leaves their pools unlimited, so the counts are starting
 * stocks and not caps. The visualiser's points have a limit as well.
 */
#include "battle/projectiles/strike_templates.h"
#include "battle/spawn/spawn_keys.h"
#include "data/gamedata/game_data.h"
#include "flow/game/game_manager.h"
#include "flow/player/visable_group.h"
#include "framework/res/res_system.h"

namespace {

// `copies` counts for each key, not for the list: 5 with eight keys makes 40 objects.
void Fill(int copies, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        VelkFrame::ResSystem::InitGameObjectPoolForAssetName(key, VelkFrame::kUnlimited, copies);
    }
}

}  // namespace

void GameManager::PoolInit() {
    using namespace GameData;
    // One pool per enemy kind, under the key that `PrefabName` gives, so a new kind needs an entry
    // in this list to be stocked.
    for (const std::string_view enemy :
         {SwordWar, Rider, Lancer, Messenger, Archer, Ballista, FengShuiMaster, Traper, KnifeSolider, DrummerSolider}) {
        Fill(20, {PrefabName(enemy)});
    }
    Fill(10, {spawnKey::dummy});

    for (const StrikeLook& look : StrikeLooks()) Fill(20, {look.key});

    Fill(30, {spawnKey::trap});
    Fill(60, {spawnKey::enemy});
    Fill(20, {spawnKey::enemyTeam});
    Fill(8, {spawnKey::hero, spawnKey::heroFollow});

    Fill(20, {spawnKey::hitEffect, spawnKey::replyEffect});
    Fill(5, {spawnKey::dustEffect});
    Fill(20, {spawnKey::enemyTip, spawnKey::disEffect, spawnKey::flashEffect, spawnKey::freeze, spawnKey::slow});
    Fill(1, {spawnKey::shield});

    Fill(10, {spawnKey::fallGold});
    Fill(20, {spawnKey::fallCopper});
    Fill(100, {spawnKey::fallSilver});
    Fill(5, {spawnKey::fallSteal, spawnKey::fallBomb, spawnKey::fallReply, spawnKey::fallAttUp, spawnKey::fallFreeze,
             spawnKey::fallChest, spawnKey::fallShield, spawnKey::fallMagnet});
    Fill(10, {spawnKey::fallExpBook});

    Fill(100, {spawnKey::mapDecoration});
    constexpr int visualiserPoints = 41;
    // Limit and stock are equal here, so this pool starts full.
    VelkFrame::ResSystem::InitGameObjectPoolForAssetName(VisableGroup::kTemplateKey, visualiserPoints,
                                                         visualiserPoints);
}
