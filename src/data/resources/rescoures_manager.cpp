/*
 * Serves sprites and clips through the caches kept in the world state, asking the resource system
 * only for names not yet there, and gives back the assets of one cache at a time.
 */
#include "data/resources/rescoures_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/graphics/sprite.h"
#include "framework/res/res_system.h"

using VelkFrame::ResSystem;

namespace {

void Unload(auto& cache) {
    for (const auto& [name, asset] : cache) {
        // A name whose load gave null is cached too, with nothing to give back.
        if (asset) ResSystem::UnloadAsset(asset);
    }
    // Forgets the pointers just given back, so that the next request for a name loads it afresh.
    cache.clear();
}

}  // namespace

const engine::Sprite* RescouresManager::GetSpriteRes(std::string_view resName) {
    const auto load = [resName] { return ResSystem::LoadAsset<engine::Sprite>(resName); };
    return Cached(engine::WorldState<Caches>().spriteResDic, resName, load);
}

const engine::AudioClip* RescouresManager::GetAudioRes(std::string_view resName) {
    const auto load = [resName] { return ResSystem::LoadAsset<engine::AudioClip>(resName); };
    return Cached(engine::WorldState<Caches>().audioResDic, resName, load);
}

void RescouresManager::UnloadConfigRes() {
    Unload(engine::WorldState<Caches>().configResDic);
}

void RescouresManager::UnloadSpriteRes() {
    Unload(engine::WorldState<Caches>().spriteResDic);
}

void RescouresManager::UnloadAudioRes() {
    Unload(engine::WorldState<Caches>().audioResDic);
}
