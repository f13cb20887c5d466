#pragma once

#include <string_view>

#include "engine/core/scenes.h"
#include "engine/graphics/camera.h"

/// A scene's entry point. `GameManager` calls it once the scene has loaded; no scene starts itself.
class IEnterNewSceneFirstInitManagerIE {
public:
    virtual ~IEnterNewSceneFirstInitManagerIE() = default;
    virtual void Init() = 0;
};

/// The top-level node on or below which a scene keeps its one entry manager.
inline constexpr std::string_view kManagerRootName = "Manager";

inline engine::Node& AddManagerRoot(engine::Scene& scene) {
    return scene.AddRoot(kManagerRootName);
}

inline engine::Camera& AddMainCamera(engine::Scene& scene, engine::Color background, float orthographicSize = 5) {
    auto& camera = scene.AddRoot("Main Camera").Add<engine::Camera>();
    camera.background = background;
    camera.orthographicSize = orthographicSize;
    return camera;
}
