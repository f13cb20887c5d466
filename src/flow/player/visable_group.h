#pragma once

#include <string_view>

#include "engine/graphics/line_renderer.h"

/// One spoke of the visualiser: two points that one value of the spectrum pushes apart.
class VisableGroup : public engine::Component {
public:
    static constexpr std::string_view kTemplateKey = "UI_AudioPointPrefab";
    /// However loud the music, its points stay within this distance of its middle.
    static constexpr float kReach = 0.85f;
    static void Build(engine::Node& node);

    void OnCreate() override;
    /// Turns it so that `link1` moves away from the world's origin, and `link2` towards it.
    void Init();
    /// Gives it back to its pool.
    void UnInit();
    void Update() override;
    void LateUpdate() override;

    engine::Ref<engine::Node> link1;
    engine::Ref<engine::Node> link2;
    /// Its place on the circle, from 1.
    int groupIndex = 0;
    /// The gain on the spectrum.
    float mult = 500;
    /// The points' local positions in this frame.
    engine::Vec3 link1Pos{0};
    engine::Vec3 link2Pos{0};
    /// The value of the spectrum that it follows.
    int index_ = 0;
    engine::Ref<engine::LineRenderer> line;
    bool isStart = false;
};

/// Marks a spoke's pair of points; it has no behaviour.
class LinkGroup : public engine::Component {};
