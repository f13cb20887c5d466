#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/console.h"
#include "engine/core/scenes.h"

/// An empty world, and a journal for what happens in it.
class EngineFixture : public testing::Test {
protected:
    void Step(int frames = 1, float seconds = 0.02f) {
        for (int i = 0; i < frames; ++i) world.Step(seconds);
    }
    /// The journal so far, which then starts again.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    std::vector<std::string> journal;
    engine::console::Capture capture{[this](auto, std::string_view line) { journal.emplace_back(line); }};
    engine::World world;
};
