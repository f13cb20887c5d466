#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/gamedata/game_data.h"
#include "driver/game_driver.h"
#include "flow/game/game_manager.h"
#include "framework/ui/ui_system.h"

/// The real game on a data folder of its own. Call `Start` first; a test that leaves errors or warnings fails.
class GameFixture : public testing::Test, public GameDriver {
protected:
    using GameDriver::Run;

    static GameManager& Game() { return *GameManager::Instance; }
    /// The window, if it is open.
    template <class Window>
    static Window* Open() {
        auto* window = VelkFrame::UISystem::GetWindow<Window>();
        return window && window->UIEnable() ? window : nullptr;
    }

    /// Makes the run a started one, with a band of these weapon kinds and ranks and the tutorials seen.
    static void BeginRun(int lv = 1,
                         const std::vector<std::pair<std::string_view, int>>& band = {{GameData::weapon_Sword, 1}});
    /// Changes scene as the game does, without ending the old scene's manager.
    void Enter(std::string_view scene);

    /// The keys of the sounds that have been started and have not run out.
    static std::vector<std::string> Sounding();
    /// The texts on the lasting canvas: windows and tips.
    static std::vector<std::string> ShownTexts();
    /// Audits the screen from 4:3 to 21:9 and in the smallest window, in the present language.
    static void ExpectSoundLayout(const engine::Component& screen);

    void TearDown() override;
};
