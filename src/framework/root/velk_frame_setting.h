#pragma once

#include <string>

#include "engine/core/ordered_map.h"
#include "framework/log/log_type.h"
#include "framework/root/enum_flags.h"
#include "framework/root/type_name.h"
#include "framework/ui/ui_window_data.h"

namespace VelkFrame {

enum class ResourcesSystemType { ResourceFolders, KeyedStore };
enum class SaveSystemType { Binary, Json };

/// How the framework is set up for one game.
struct VelkFrameSetting {
    struct LogSetting {
        /// Not read: logging cannot be switched off.
        bool enableLog = true;
        bool writeTime = true;
        bool writeThreadID = false;
        bool writeTrace = true;
        bool enableSave = false;
        EnumFlags<Velk::Log::LogType> saveLogTypes{};
        /// Below the data folder.
        std::string savePath = "/Log";
        /// A blank name stands for the start time.
        std::string customSaveFileName;
    };

    /// Enters what `Window::kWindowData` declares: one `UIWindowDataAttribute`, or an array of them.
    template <class Window>
    void RegisterWindow() {
        if constexpr (requires { Window::kWindowData[0]; }) {
            for (const auto& declared : Window::kWindowData) RegisterWindow(FullName<Window>(), declared);
        } else {
            RegisterWindow(FullName<Window>(), Window::kWindowData);
        }
    }
    void RegisterWindow(std::string_view className, const UIWindowDataAttribute& declared);

    /// Not read: assets always come from the keyed store.
    VelkFrame::ResourcesSystemType ResourcesSystemType{};
    VelkFrame::SaveSystemType SaveSystemType{};
    LogSetting LogConfig;
    engine::OrderedMap<std::string, UIWindowData> UIWindowDataDic;
};

using LogSetting = VelkFrameSetting::LogSetting;

}  // namespace VelkFrame
