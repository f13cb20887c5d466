/*
 * Sets spokes around a circle and, in each frame once `Init` has run, redraws two closed rings
 * through their end points. `Build` assembles the node, `OnCreate` picks up the outer ring, and
 * `Init` fills `visableGroups`, whose positions `Join` reads. The same spokes also enter the list
 * of `AudioPlayManager`.
 */
#include "flow/player/program_create_shape.h"

#include "engine/time/clock.h"
#include "flow/player/audio_play_manager.h"
#include "framework/res/res_system.h"
#include "screens/kit/palette.h"

using namespace engine;

namespace {

LineRenderer& AddRing(Node& node, Color colour, float width) {
    auto& ring = node.Add<LineRenderer>();
    ring.color = colour;
    ring.width = width;
    return ring;
}

}  // namespace

ProgramCreateShape& ProgramCreateShape::Build(Node& node) {
    auto& shape = node.Add<ProgramCreateShape>();
    AddRing(node, kit::palette::gold, 0.04f);
    shape.line2 = AddRing(node.AddChild("InnerRing"), kit::palette::jade, 0.03f);
    return shape;
}

void ProgramCreateShape::OnCreate() {
    line = GetNode().Get<LineRenderer>();
}

void ProgramCreateShape::Init() {
    constexpr float fullSizeCount = 10;
    const auto count = static_cast<float>(groupNum);
    visableGroups.clear();
    for (int i = 0; i < groupNum; ++i) {
        auto* group = VelkFrame::ResSystem::InstantiateGameObject<VisableGroup>(UI_AudioPointPrefab, &GetNode());
        // The half step spreads the spokes evenly about the top: with ten, the angles run from
        // -0.9 pi to 0.9 pi in steps of 0.2 pi, and zero points straight up.
        const float angle = ((static_cast<float>(i) + 0.5f) * 2 / count - 1) * kPi;
        group->GetNode().LocalScale() = Vec3(fullSizeCount / count);
        group->GetNode().LocalPosition() = {std::sin(angle), std::cos(angle), 0};
        group->groupIndex = i + 1;
        // `VisableGroup::Init` works out its rotation from the node's position, so the position
        // has to be set first.
        group->Init();
        visableGroups.emplace_back(group);
        AudioPlayManager::Instance->vgList.emplace_back(group);
    }
    isStart = true;
}

void ProgramCreateShape::LateUpdate() {
    // Until `Init` has run there are no spokes, and `Join` needs a first point to close a ring
    // with.
    if (!isStart) return;
    Join(*line, &VisableGroup::link1);
    Join(*line2, &VisableGroup::link2);
    if (!AudioPlayManager::Instance->isPause) {
        GetNode().SetLocalRotation(GetNode().LocalRotation() + speed * Time().delta);
    }
}

void ProgramCreateShape::Join(LineRenderer& ring, Ref<Node> VisableGroup::* link) const {
    ring.points.clear();
    for (const auto& group : visableGroups) ring.points.push_back(((*group).*link)->Position());
    ring.points.push_back(ring.points.front());
}
