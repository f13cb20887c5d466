#include "flow/player/visable_group.h"

#include "flow/player/audio_play_manager.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "screens/kit/palette.h"

using namespace engine;

namespace {

/// The n-th spoke follows the value at this index divided by n.
constexpr int kHighestIndex = 500;
/// The share of the way to its target that a point goes in each frame.
constexpr float kFollow = 0.2f;

/// How far the points of a spoke that follows `index` typically stand from its middle, at the default volume. Measured
/// over the game's tracks, it falls with the square of the pitch.
float TypicalSwing(int index) {
    constexpr float atIndexOne = 1100;
    return atIndexOne / static_cast<float>(std::max(index * index, 1));
}

void Approach(Node& point, Vec3 target) {
    point.LocalPosition() += (target - point.LocalPosition()) * kFollow;
}

}  // namespace

void VisableGroup::Build(Node& node) {
    auto& group = node.Add<VisableGroup>();
    auto& spoke = node.Add<LineRenderer>();
    spoke.color = kit::palette::glow.WithAlpha(0.55f);
    spoke.width = 0.02f;
    Node& links = node.AddChild("Links");
    links.Add<LinkGroup>();
    group.link1 = links.AddChild("Link1");
    group.link2 = links.AddChild("Link2");
}

void VisableGroup::OnCreate() {
    line = GetNode().Get<LineRenderer>();
}

void VisableGroup::Init() {
    const Vec2 position(GetNode().Position());
    const float elevation = std::asin(position.y / glm::length(position)) / kRadiansPerDegree;
    GetNode().SetLocalRotation(position.x > 0 ? elevation - 45 : 135 - elevation);
    isStart = true;
}

void VisableGroup::UnInit() {
    GetNode().SetLocalRotation(0);
    isStart = false;
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}

void VisableGroup::Update() {
    if (isStart) line->points = {link1->Position(), link2->Position()};
}

void VisableGroup::LateUpdate() {
    if (!isStart) return;
    index_ = groupIndex == 0 ? 0 : kHighestIndex / groupIndex;
    const float value = AudioPlayManager::Instance->samples[static_cast<std::size_t>(index_)] * mult;
    Approach(*link1, {value, value, 0});
    Approach(*link2, {-value, -value, 0});
    link1Pos = link1->LocalPosition();
    link2Pos = link2->LocalPosition();

    // The values span a factor of several hundred. Scaled so, a typical one reaches half way, and none all the way.
    link1->Parent()->LocalScale() = Vec3(kReach / (TypicalSwing(index_) + glm::length(link1Pos)));
}
