#pragma once

#include "flow/game/scene_entry.h"
#include "framework/root/singleton.h"

/// Runs a scene for trying out the tutorial's camera, which the game itself never loads.
class TeachManager : public VelkFrame::SingletonMonoSerialized<TeachManager>, public IEnterNewSceneFirstInitManagerIE {
public:
    static constexpr std::string_view kSceneName = "教学场景";
    static void BuildScene(engine::Scene& scene);

    void Init() override {}
    /// The key L draws the camera back.
    void Update() override;

    engine::Vec2 mapSize{0};
    int teachState = 0;
};
