#include "framework/root/velk_log.h"

#include <utility>

#include "engine/core/world.h"
#include "framework/log/velk_log.h"
#include "framework/root/velk_frame_root.h"

namespace VelkFrame {
namespace {

using Library = Velk::Log::VelkLog;

struct FacadeState {
    bool configured = false;
};

/// Lets the systems that start before the log write to a configured library.
void SetUpOnFirstUse() {
    const VelkFrameSetting* setting = VelkFrameRoot::Setting();
    if (setting && !engine::WorldState<FacadeState>().configured) VelkLog::Init(setting->LogConfig);
}

}  // namespace

void VelkLog::Init(const LogSetting& logSetting) {
    engine::WorldState<FacadeState>().configured = true;
    const std::string& dataFolder = engine::World::Current().Settings().dataFolder;
    const std::string savePath = dataFolder + logSetting.savePath + "/";
    // Without a data folder, the log file would go to the root of the file system.
    Library::Init(Velk::Log::LoggerType::Engine, logSetting.writeTime, logSetting.writeThreadID, logSetting.writeTrace,
                  logSetting.enableSave && !dataFolder.empty(), savePath, logSetting.customSaveFileName,
                  logSetting.saveLogTypes, Library::kOwnFrameCount + 1);
}

void VelkLog::Log(std::string msg) {
    SetUpOnFirstUse();
    Library::Log(std::move(msg));
}

void VelkLog::Warning(std::string msg) {
    SetUpOnFirstUse();
    Library::Warning(std::move(msg));
}

void VelkLog::Error(std::string msg) {
    SetUpOnFirstUse();
    Library::Error(std::move(msg));
}

void VelkLog::Succeed(std::string msg) {
    SetUpOnFirstUse();
    Library::Succeed(std::move(msg));
}

}  // namespace VelkFrame
