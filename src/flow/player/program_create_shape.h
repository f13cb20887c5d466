#pragma once

#include <string>
#include <vector>

#include "engine/graphics/line_renderer.h"
#include "flow/player/visable_group.h"

/// The visualiser: spokes on the unit circle, whose outer and inner points are joined into two slowly turning rings.
class ProgramCreateShape : public engine::Component {
public:
    static ProgramCreateShape& Build(engine::Node& node);

    void OnCreate() override;
    /// Takes the spokes from their pool, and hands them to the player, which gives them back.
    void Init();
    void LateUpdate() override;

    /// The key of a spoke's template and pool.
    std::string UI_AudioPointPrefab{VisableGroup::kTemplateKey};
    int groupNum = 10;
    /// The outer ring and the inner one; each ends on its first point.
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::LineRenderer> line2;
    std::vector<engine::Ref<VisableGroup>> visableGroups;
    bool isStart = false;
    /// Degrees in a second.
    float speed = -12;

private:
    void Join(engine::LineRenderer& ring, engine::Ref<engine::Node> VisableGroup::* link) const;
};
