#include "flow/player/visable_group.h"

using namespace engine;

void VisableGroup::Build(Node& node) {
    auto& group = node.Add<VisableGroup>();
    node.Add<LineRenderer>();
    group.link1 = node.AddChild("Link1");
    group.link2 = node.AddChild("Link2");
}

void VisableGroup::OnCreate() {
    line = GetNode().Get<LineRenderer>();
}

void VisableGroup::Update() {}
void VisableGroup::LateUpdate() {}
