/*
 * Keeps one cache for each kind of asset in the world state and fills it on demand. The getters
 * hand a loader to one shared lookup, which runs it only when the name is not in the cache.
 */
#pragma once

#include <string_view>

#include "engine/core/string_map.h"
#include "engine/core/world.h"
#include "framework/res/config_system.h"

namespace engine {
struct AudioClip;
struct Sprite;
}  // namespace engine

/// Hands out tables, sprites and clips by name. Each name is loaded once; one without an asset stays null.
class RescouresManager {
public:
    RescouresManager() = delete;

    template <class T>
    static const T* GetConfig(std::string_view resName = T::assetName) {
        const auto load = [resName] { return VelkFrame::ConfigSystem::GetConfig<T>(resName); };
        // The cache holds tables by their base class and this cast is unchecked, so a name must be
        // requested with the same T every time.
        return static_cast<const T*>(Cached(engine::WorldState<Caches>().configResDic, resName, load));
    }
    static const engine::Sprite* GetSpriteRes(std::string_view resName);
    static const engine::AudioClip* GetAudioRes(std::string_view resName);

    static void UnloadConfigRes();
    static void UnloadSpriteRes();
    static void UnloadAudioRes();

private:
    struct Caches {
        engine::StringMap<const VelkFrame::ConfigBase*> configResDic;
        engine::StringMap<const engine::Sprite*> spriteResDic;
        engine::StringMap<const engine::AudioClip*> audioResDic;
    };

    template <class T>
    static const T* Cached(engine::StringMap<const T*>& cache, std::string_view name, const auto& load) {
        const auto found = cache.find(name);
        // A null result is stored as well, so a failed name is not tried again until its cache is
        // emptied.
        return found != cache.end() ? found->second : cache.emplace(name, load()).first->second;
    }
};
