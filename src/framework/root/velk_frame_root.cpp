/*
 * Registers one root, keeps its node across scenes and starts the framework's systems from it. The
 * static accessors reach the node and the settings through `Instance`, so they depend on that
 * registration.
 */
#include "framework/root/velk_frame_root.h"

#include <stdexcept>

#include "framework/audio/audio_system.h"
#include "framework/dispatch/mono_system.h"
#include "framework/root/velk_log.h"
#include "framework/ui/ui_system.h"

namespace VelkFrame {

engine::Node& VelkFrameRoot::RootTransform() {
    return Require(Instance.Get()).GetNode();
}

VelkFrameSetting* VelkFrameRoot::Setting() {
    return Instance && Instance->FrameSetting ? &*Instance->FrameSetting : nullptr;
}

VelkFrameSetting& VelkFrameRoot::RequireSetting() {
    return Require(Setting());
}

void VelkFrameRoot::ThrowMissing(std::string_view what) {
    throw std::logic_error("the framework is missing its " + std::string(what));
}

void VelkFrameRoot::OnCreate() {
    if (Instance) {
        // Switched off first, so that the managers below it never start.
        GetNode().SetActive(false);
        GetNode().Destroy();
        return;
    }
    // Must precede `InitSystems`, which finds the settings through `Instance`.
    Instance = this;
    GetNode().KeepAcrossScenes();
    InitSystems();
}

void VelkFrameRoot::InitSystems() {
    MonoSystem::Init();
    AudioSystem::Init();
    UISystem::Init();
    // Systems started earlier can already log, because `VelkLog` sets itself up on first use.
    VelkLog::Init(RequireSetting().LogConfig);
}

}  // namespace VelkFrame
