#pragma once

#include <functional>
#include <string_view>

#include "engine/core/scenes.h"

namespace VelkFrame {

struct LoadSceneParameters {
    engine::LoadSceneMode mode = engine::LoadSceneMode::Single;
};

/// Loads scenes, and reports on the event bus how a load goes. An unknown scene is logged and nothing else happens.
struct SceneSystem {
    using Mode = engine::LoadSceneMode;
    using ProgressCallback = std::function<void(float)>;

    /// Carries the progress, a float from 0 to 1.
    static constexpr std::string_view kLoadingSceneProgress = "LoadingSceneProgress";
    /// Follows the progress of 1, in the same frame.
    static constexpr std::string_view kLoadSceneSucceed = "LoadSceneSucceed";

    static void LoadScene(std::string_view sceneName, Mode mode = Mode::Single);
    static void LoadScene(int sceneBuildIndex, Mode mode = Mode::Single);
    static engine::Scene* LoadScene(std::string_view sceneName, LoadSceneParameters parameters);
    static engine::Scene* LoadScene(int sceneBuildIndex, LoadSceneParameters parameters);

    /// Reports the progress whenever it has changed.
    static void LoadSceneAsync(std::string_view sceneName, ProgressCallback callBack = {}, Mode mode = Mode::Single);
    /// Reports the progress in every frame.
    static void LoadSceneAsync(int sceneBuildIndex, ProgressCallback callBack = {}, Mode mode = Mode::Single);
};

}  // namespace VelkFrame
