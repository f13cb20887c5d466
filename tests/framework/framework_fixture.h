#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/console.h"
#include "engine/core/world.h"
#include "engine/temporary_folder.h"
#include "framework/audio/audio_module.h"
#include "framework/ui/ui_system.h"

namespace VelkFrame {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A world with a plain but complete framework root. It keeps what is logged, and fails on a line nobody looked at.
class FrameworkTest : public testing::Test {
protected:
    FrameworkTest();
    ~FrameworkTest() override;

    engine::Node& BuildRoot();
    void Step(int frames = 1, float seconds = 0.02f);
    /// The lines since the last call.
    std::vector<std::string> Logged() { return std::exchange(logged, {}); }
    /// Registers an empty scene and loads it in place of the current one.
    static void LoadEmptyScene();

    engine::TemporaryFolder folder;
    std::vector<std::string> logged;
    engine::console::Capture capture;
    std::optional<VolumeFactors> playerVolumes = VolumeFactors();
    engine::World world;
    engine::Ref<UISystem> ui;
};

}  // namespace VelkFrame
