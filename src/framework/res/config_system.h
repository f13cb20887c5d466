/*
 * Loads configuration tables through ResSystem, restricted at compile time to types derived from
 * ConfigBase; each call asks the store again, even for a name loaded before.
 */
#pragma once

#include "framework/res/config_base.h"
#include "framework/res/res_system.h"

namespace VelkFrame {

/// Loads configuration tables by name. It caches nothing.
struct ConfigSystem {
    template <std::derived_from<ConfigBase> T>
    static const T* GetConfig(std::string_view configName) {
        return ResSystem::LoadAsset<T>(configName);
    }
    template <std::derived_from<ConfigBase> T>
    static std::vector<const T*> GetConfigList(std::string_view configTypeName) {
        return ResSystem::LoadAssets<T>(configTypeName);
    }
};

}  // namespace VelkFrame
