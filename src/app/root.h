#pragma once

#include "engine/core/node.h"
#include "framework/root/velk_frame_setting.h"

/// What is decided for this game as a whole, outside its tables.
struct GameSettings {
    VelkFrame::VelkFrameSetting framework;
    /// The page that the main menu's store button opens.
    std::string storeAddress = "https://example.org/duskvale";
};

/// The tree that outlasts every scene: the framework's systems, the lasting managers, and the hooks between them.
void BuildRoot(engine::Node& node, const GameSettings& settings);
