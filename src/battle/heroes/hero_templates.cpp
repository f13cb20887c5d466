/*
 * Fills the asset store with the builders for the hero, for a bare line marker, and for one figure
 * per art id and level.
 */
#include "battle/heroes/hero_templates.h"

#include <string>

#include "battle/heroes/teammate_control_pre.h"
#include "battle/heroes/teammate_model_pre.h"
#include "battle/heroes/teammate_move.h"
#include "battle/spawn/spawn_keys.h"
#include "data/gamedata/names.h"
#include "data/gamedata/tunables.h"
#include "engine/store/assets.h"

void RegisterHeroTemplates() {
    engine::Assets& store = engine::Store();
    store.RegisterTemplate(spawnKey::hero, BuildTeammateControl);
    store.RegisterTemplate(spawnKey::heroFollow, [](engine::Node& root) { root.Add<TeammateFollow>(); });
    // Levels start at 1, so no model is registered for level 0.
    for (std::size_t kind = 0; kind < GameData::heroArtIds.size(); ++kind) {
        for (int lv = 1; lv <= GameData::heroMaxLv; ++lv) {
            const std::string artId = GameData::Joined(GameData::heroArtIds[kind], "_" + std::to_string(lv));
            // Both captures are copies, because the builder can run after this pass of the loop
            // has ended.
            store.RegisterTemplate("hero/" + artId,
                                   [kind, artId](engine::Node& root) { BuildTeammateModel(root, kind, artId); });
        }
    }
}
