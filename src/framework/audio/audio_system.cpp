/*
 * Finds the audio module under the framework's root, keeps it for the static calls and initialises
 * it.
 */
#include "framework/audio/audio_system.h"

#include "framework/root/velk_frame_root.h"

namespace VelkFrame {

void AudioSystem::Init() {
    audioModule = VelkFrameRoot::Require(VelkFrameRoot::RootTransform().GetInTree<AudioModule>());
    audioModule->Init();
}

}  // namespace VelkFrame
