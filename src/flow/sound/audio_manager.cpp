/*
 * Loads clips by key and passes them on to AudioSystem, adding the rules for when a sound may
 * play. Frequent sounds go through a hold flag that a timer clears, battle music avoids repeating
 * the current track, and control sounds are picked by index from listeners. A missing clip is
 * skipped silently, while an empty list or a bad index is logged.
 */
#include "flow/sound/audio_manager.h"

#include <cstdint>

#include <fmt/core.h>

#include "data/gamedata/game_data.h"
#include "engine/core/console.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_system.h"
#include "framework/event/event_system.h"
#include "framework/listener/velk_event_listener_extend.h"
#include "framework/res/res_system.h"

using namespace VelkFrame;

namespace {

/// Null, and an error, for an empty list.
AudioManager::Clip Draw(const AudioManager::Clips& clips) {
    if (!clips.empty()) return GameData::GetRandomArray(clips);
    engine::console::Error("Cannot play from an empty list of clips");
    return nullptr;
}

}  // namespace

AudioManager::Clip AudioManager::Single(std::string_view key) {
    return ResSystem::LoadAsset<engine::AudioClip>(key);
}

AudioManager::Clips AudioManager::Variants(std::string_view key) {
    const auto numbered = [key](std::size_t number) { return fmt::format("{}_{}", key, number); };
    Clips clips;
    // Numbers start at 1 and must have no gap: with hurt_1, hurt_2 and hurt_4, the list ends after
    // hurt_2. Looking ahead with Has means that no load is tried past the last clip; just the
    // first is tried blindly.
    while (Clip clip = Single(numbered(clips.size() + 1))) {
        clips.push_back(clip);
        if (!engine::Store().Has<engine::AudioClip>(numbered(clips.size() + 1))) break;
    }
    return clips;
}

void AudioManager::Play(Clip clip) {
    // No component is given, so the effect player is set to a spatial blend of 0.
    if (clip) AudioSystem::PlayOnShot(clip);
}

void AudioManager::PlayAt(const Clips& clips, int id) {
    // Indices count from 0 though the keys count from 1: id 0 plays the clip numbered 1.
    if (id >= 0 && id < std::ssize(clips)) {
        Play(clips[static_cast<std::size_t>(id)]);
    } else {
        engine::console::Error(fmt::format("There is no control sound {} among {}", id, clips.size()));
    }
}

void AudioManager::PlayHeld(Clip clip, bool& hold) {
    if (hold) return;
    Play(clip);
    hold = true;
    // The flag is captured by reference and written later, so it must be a member that lives as
    // long as this object, not a local.
    CallLater(GameData::audioRepetionAudioReplyTime, [&hold] { hold = false; });
}

void AudioManager::PlayHeld(const Clips& clips, bool& hold) {
    // Testing the flag first avoids a useless draw. An empty list still sets the flag, so its
    // error is logged once per hold, not at every call.
    if (!hold) PlayHeld(Draw(clips), hold);
}

void AudioManager::PlayBGMMainMenu() {
    AudioSystem::PlayBGAudio(bgmMainMenu);
}

void AudioManager::PlayEndBgm() {
    AudioSystem::PlayBGAudio(bgmEnd);
}

void AudioManager::PlayFreshTrack(const Clips& tracks) {
    const Clip playing = AudioSystem::audioModule->BGAudioSource->clip;
    Clips others = tracks;
    // Tracks are matched by name. With three tracks and the second playing, the draw is between
    // the first and third; a list of just the playing track falls back to itself and starts it
    // again.
    std::erase_if(others, [playing](Clip track) { return playing && track->name == playing->name; });
    const Clip track = Draw(others.empty() ? tracks : others);
    if (!track) return;
    EventSystem::EventTrigger(GameData::playNewBgm, track->name);
    AudioSystem::PlayBGAudio(track);
}

void AudioManager::BgmStop() {
    AudioSystem::StopBGAudio();
}

void AudioManager::BGMSub() {
    AudioSystem::SetBGVolume(0.5f);
}

void AudioManager::BGMNormal() {
    AudioSystem::SetBGVolume(1);
}

// The ids are held as wide as a pointer, so that the actions have no padding, which not every compiler can clear.
void AudioManager::MouseEnterAudioEventAdd(engine::Control& control, int id) {
    // The list is read when the event comes, through this object, which must therefore outlive the
    // listener.
    VelkEventListenerExtend::OnMouseEnter(control, [this, code = std::intptr_t{id}](const engine::PointerEvent&) {
        PlayAt(enterAudio, static_cast<int>(code));
    });
}

void AudioManager::MouseClickAudioEventAdd(engine::Control& button, int id) {
    VelkEventListenerExtend::OnClick(button, [this, code = std::intptr_t{id}](const engine::PointerEvent&) {
        PlayAt(clickAudio, static_cast<int>(code));
    });
}

void AudioManager::MouseClickAudioEventAdd(engine::Toggle& toggle, int id) {
    VelkEventListenerExtend::OnClick(toggle, [this, code = std::intptr_t{id}](const engine::PointerEvent&) {
        PlayAt(togAudio, static_cast<int>(code));
    });
}
