/*
 * Drives one music source and a pool of effect players, and keeps their volume, mute and pause in
 * step with the module's fields. Setters store a value and push it to the sources only when it
 * changed. An effect takes a player from the pool, is listed while it sounds, and goes back
 * through a routine that waits for the clip's length. A playlist is another routine, which steps
 * the music source from clip to clip. Init must run first, as it sets up the pool and the node
 * under which players live.
 */
#include "framework/audio/audio_module.h"

#include <utility>

#include "engine/time/clock.h"
#include "framework/audio/audio_events.h"
#include "framework/dispatch/coroutine_tool.h"
#include "framework/dispatch/mono_system.h"
#include "framework/event/event_system.h"
#include "framework/listener/velk_event_listener_extend.h"
#include "framework/res/res_system.h"
#include "framework/root/velk_frame_root.h"

namespace VelkFrame {
namespace {

/// Sets the field; false when it held that value already.
template <class T>
bool Change(T& field, T value) {
    // The exchange stores the new value and yields the old: going from 1 to 0.5 compares 1 with
    // 0.5 and gives true, and a second 0.5 gives false.
    return std::exchange(field, value) != value;
}

/// Takes a player out of an owner that is being destroyed. The player is part of the action's identity, so that one
/// shot's end does not unhook another shot on the same owner.
struct RescuePlayer {
    void operator()() const {
        // Either may already be gone, for instance when the whole scene is torn down.
        if (player && refuge) player->GetNode().SetParent(refuge);
    }

    engine::Ref<engine::AudioSource> player;
    engine::Ref<engine::Node> refuge;
};

}  // namespace

void AudioModule::BuildAudioPlay(engine::Node& node) {
    node.Add<engine::AudioSource>();
}

void AudioModule::Init() {
    engine::AudioSource& music = VelkFrameRoot::Require(BGAudioSource.Get());
    // The starting values are written directly, since the setters would see no change and skip
    // them.
    music.loop = isLoop;
    music.mute = isMute;
    poolModule.Init(GetNode().AddChild("AudioPlayerPoolRoot"));
    poolModule.InitObjectPool(EffectAudioPlayPrefab, kUnlimited, EffectAudioDefaultQuantity);
    audioPlayList.reserve(static_cast<std::size_t>(EffectAudioDefaultQuantity));
    audioPlayRoot = GetNode().AddChild("audioPlayRoot");
    UpdateBgm();
}

void AudioModule::SetGlobalVolume(float value) {
    if (!Change(globalVolume, value)) return;
    // The global volume is part of both products, so music and effects are both recomputed.
    UpdateBgm();
    UpdateEffectAudioPlay();
}

void AudioModule::SetBGVolume(float value) {
    if (Change(bgVolume, value)) UpdateBgm();
}

void AudioModule::SetEffectVolume(float value) {
    if (Change(effectVolume, value)) UpdateEffectAudioPlay();
}

void AudioModule::SetIsMute(bool value) {
    if (!Change(isMute, value)) return;
    BGAudioSource->mute = isMute;
    UpdateEffectAudioPlay();
}

void AudioModule::SetIsLoop(bool value) {
    if (Change(isLoop, value)) BGAudioSource->loop = isLoop;
}

void AudioModule::SetIsPause(bool value) {
    if (!Change(isPause, value)) return;
    if (isPause) {
        BGAudioSource->Pause();
    } else {
        BGAudioSource->UnPause();
    }
}

std::optional<VolumeFactors> AudioModule::PlayerFactors() const {
    return volumeFactors ? volumeFactors() : std::nullopt;
}

void AudioModule::UpdateBgm() {
    // With 0.5 for the channel, 0.8 global and a player's setting of 0.5, the source gets 0.2.
    if (const auto factors = PlayerFactors()) BGAudioSource->volume = bgVolume * globalVolume * factors->musicValueCoe;
}

void AudioModule::UpdateEffectAudioPlay() {
    // Drops the references whose player has been destroyed, because the loop dereferences each
    // one.
    std::erase(audioPlayList, nullptr);
    for (engine::AudioSource* player : audioPlayList) SetEffectAudioPlay(*player);
}

void AudioModule::SetEffectAudioPlay(engine::AudioSource& player, std::optional<float> spatial) const {
    player.mute = isMute;
    player.volume = effectVolume * globalVolume * PlayerFactors().value_or(VolumeFactors()).soundValueCoe;
    // Given just when a player is handed out; a later refresh leaves the blend of a sounding
    // effect alone.
    if (spatial) player.spatialBlend = *spatial;
    if (isPause) {
        player.Pause();
    } else {
        player.UnPause();
    }
}

void AudioModule::PlayBGAudio(const engine::AudioClip* clip, bool loop, float volume) {
    BGAudioSource->clip = clip;
    // The loop setting stays in force for later music, until another call changes it.
    SetIsLoop(loop);
    if (volume != kKeepVolume) SetBGVolume(volume);
    BGAudioSource->Play();
}

void AudioModule::PlayBGAudioWithClips(std::vector<const engine::AudioClip*> clips, float volume) {
    // The routine reads the name and length of each clip and takes the index modulo their number,
    // so nulls and an empty list must not reach it.
    std::erase(clips, nullptr);
    if (clips.empty()) return;
    // Two playlist routines would both keep switching the same source.
    MonoSystem::Stop_Coroutine(bgWithClipsCoroutine);
    if (volume != kKeepVolume) SetBGVolume(volume);
    bgWithClipsCoroutine = MonoSystem::Start_Coroutine(DoPlayBGAudioWithClips(std::move(clips)));
}

engine::Routine AudioModule::DoPlayBGAudioWithClips(std::vector<const engine::AudioClip*> clips) {
    // With three clips the index runs 0, 1, 2, 0; the loop ends when the routine is stopped.
    for (std::size_t index = 0;; index = (index + 1) % clips.size()) {
        BGAudioSource->clip = clips[index];
        BGAudioSource->Play();
        EventSystem::EventTrigger(kNewBgmEvent, clips[index]->name);
        float remaining = clips[index]->length;
        // Waits at least one frame per clip, so even clips of zero length cannot keep the loop
        // from yielding.
        do {
            co_await CoroutineTool::WaitForFrames(1);
            // Time in pause does not count: a clip with 20 seconds left still has 20 after a pause
            // of any length.
            if (!isPause) remaining -= engine::Time().delta;
        } while (remaining > 0);
    }
}

void AudioModule::StopBGAudio() {
    // Stopped first, or the playlist would start its next clip after the music had ended.
    MonoSystem::Stop_Coroutine(bgWithClipsCoroutine);
    BGAudioSource->Stop();
    BGAudioSource->clip = nullptr;
}

engine::AudioSource& AudioModule::GetAudioPlay(bool is3D) {
    const engine::Node* node = poolModule.GetObject(EffectAudioPlayPrefab, audioPlayRoot);
    // When the pool hands out nothing, a new player is made from the same template.
    if (!node) node = engine::Store().Instantiate(EffectAudioPlayPrefab, audioPlayRoot);
    engine::AudioSource& player = VelkFrameRoot::Require(node ? node->Get<engine::AudioSource>() : nullptr);
    SetEffectAudioPlay(player, is3D ? 1.0f : 0.0f);
    // Listed from now on, so changes of volume and mute reach it while it sounds.
    audioPlayList.emplace_back(player);
    return player;
}

void AudioModule::PlayOnShot(const engine::AudioClip* clip, engine::Component* component, bool autoReleaseClip,
                             float volumeScale, bool is3d, Callback callBack) {
    // Leaves before a player is taken, so a null clip costs nothing; the callback does not run
    // either.
    if (!clip) return;
    engine::AudioSource& player = GetAudioPlay(is3d);
    engine::Node* owner = NodeOf(component).Get();
    player.GetNode().SetParent(owner);
    if (owner) {
        // A pooled player may keep the offset of an earlier use.
        player.GetNode().LocalPosition() = engine::Vec3(0);
        // Moves the player to safety if the owner dies first, so that the sound can finish and the
        // player can be reused.
        VelkEventListenerExtend::OnDestroy(owner, RescuePlayer{player, audioPlayRoot});
    }
    player.PlayOneShot(clip, volumeScale);
    // Started on the module, not on the owner, so the recycling outlives the owner.
    StartRoutine(DoRecycleAudioPlay(player, clip, autoReleaseClip, owner, std::move(callBack)));
}

void AudioModule::PlayOnShot(const engine::AudioClip* clip, engine::Vec3 position, bool autoReleaseClip,
                             float volumeScale, bool is3d, Callback callBack) {
    if (!clip) return;
    engine::AudioSource& player = GetAudioPlay(is3d);
    player.GetNode().SetPosition(position);
    player.PlayOneShot(clip, volumeScale);
    StartRoutine(DoRecycleAudioPlay(player, clip, autoReleaseClip, nullptr, std::move(callBack)));
}

engine::Routine AudioModule::DoRecycleAudioPlay(engine::Ref<engine::AudioSource> player, const engine::AudioClip* clip,
                                                bool autoReleaseClip, engine::Ref<engine::Node> owner,
                                                Callback callBack) {
    co_await CoroutineTool::WaitForSeconds(clip->length);
    // A player destroyed during the wait cannot be pooled, and the callback does not run.
    if (!player) co_return;
    std::erase(audioPlayList, player.Get());
    // Unhooked before the callback, which may destroy the owner: the parked player must stay in its pool.
    VelkEventListenerExtend::RemoveOnDestroy(owner, RescuePlayer{player, audioPlayRoot});
    // Pooled before the callback, which may start another sound and take this same player.
    poolModule.PushObject(player->GetNode());
    if (autoReleaseClip) ResSystem::UnloadAsset(clip);
    if (callBack) callBack();
}

}  // namespace VelkFrame
