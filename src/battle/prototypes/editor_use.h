#pragma once

#include <vector>

#include "engine/core/node.h"

/// A tool for changing many hero models at once.
class EditorUse : public engine::Component {
public:
    /// Hides the trail of each.
    void ButtonSet();

    std::vector<engine::Ref<engine::Node>> changeGo;
};

/// Marks the node on which a store's services are tried out.
class SteamTest : public engine::Component {};

/// Marks the root of a scene for trying things out.
class Test_Scene : public engine::Component {};
