#pragma once

#include <chrono>

#include <nlohmann/json_fwd.hpp>

namespace VelkFrame {

/// One slot of the slot saves.
struct SaveItem {
    using Clock = std::chrono::system_clock;

    void UpdateTime() { lastSaveTime = Clock::now(); }

    /// Also the name of its folder.
    int saveID = 0;
    Clock::time_point lastSaveTime;
};

/// The `Json` format holds the time as local text, to the second; text that does not parse reads as the earliest time.
void to_json(nlohmann::json& json, const SaveItem& item);
void from_json(const nlohmann::json& json, SaveItem& item);

}  // namespace VelkFrame
