/*
 * Gives the game static access to one shared AudioModule. Init finds the module and stores it;
 * after that, getters read its fields and the other calls forward to its methods. Apart from Init,
 * no call checks the reference, so Init must come first.
 */
#pragma once

#include <utility>

#include "framework/audio/audio_module.h"

namespace VelkFrame {

/// The game's way to music and sound: see `AudioModule`.
struct AudioSystem {
    // Stores the module before initialising it, so code that runs during its set-up can already
    // reach it here.
    static void Init();

    static float GlobalVolume() { return audioModule->globalVolume; }
    // Goes through the module's setter, as writing the field alone would not reach the sources.
    static void SetGlobalVolume(float value) { audioModule->SetGlobalVolume(value); }
    static float BGVolume() { return audioModule->bgVolume; }
    static void SetBGVolume(float value) { audioModule->SetBGVolume(value); }
    static float EffectVolume() { return audioModule->effectVolume; }
    static void SetEffectVolume(float value) { audioModule->SetEffectVolume(value); }
    static bool IsMute() { return audioModule->isMute; }
    static void SetIsMute(bool value) { audioModule->SetIsMute(value); }
    static bool IsLoop() { return audioModule->isLoop; }
    static void SetIsLoop(bool value) { audioModule->SetIsLoop(value); }
    static bool IsPause() { return audioModule->isPause; }
    static void SetIsPause(bool value) { audioModule->SetIsPause(value); }
    static void UpdateBgm() { audioModule->UpdateBgm(); }

    // The default volume is a marker that keeps the present one, not a level.
    static void PlayBGAudio(const engine::AudioClip* clip, bool loop = true, float volume = AudioModule::kKeepVolume) {
        audioModule->PlayBGAudio(clip, loop, volume);
    }
    static void PlayBGAudioWithClips(std::vector<const engine::AudioClip*> clips,
                                     float volume = AudioModule::kKeepVolume) {
        audioModule->PlayBGAudioWithClips(std::move(clips), volume);
    }
    static void StopBGAudio() { audioModule->StopBGAudio(); }
    // Same state as SetIsPause, so pauses do not nest: one UnPauseBGAudio ends any number of them.
    static void PauseBGAudio() { SetIsPause(true); }
    static void UnPauseBGAudio() { SetIsPause(false); }

    // Effects are flat by default here, whereas the module's own default is 3D; pass true for a
    // sound that should depend on its place.
    static void PlayOnShot(const engine::AudioClip* clip, engine::Component* component = nullptr,
                           bool autoReleaseClip = false, float volumeScale = 1, bool is3d = false,
                           AudioModule::Callback callBack = {}) {
        audioModule->PlayOnShot(clip, component, autoReleaseClip, volumeScale, is3d, std::move(callBack));
    }
    // A position alone does not make the sound spatial: is3d must be true as well.
    static void PlayOnShot(const engine::AudioClip* clip, engine::Vec3 position, bool autoReleaseClip = false,
                           float volumeScale = 1, bool is3d = false, AudioModule::Callback callBack = {}) {
        audioModule->PlayOnShot(clip, position, autoReleaseClip, volumeScale, is3d, std::move(callBack));
    }

    // Inline, so all source files share this one reference.
    static inline engine::Ref<AudioModule> audioModule;
};

}  // namespace VelkFrame
