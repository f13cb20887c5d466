/*
 * Builds the music player scene and drives its playback. `Init` silences the game's own music and
 * starts one routine, `AudioPlayerIE`, which starts a track, reports its position each frame until
 * it ends, and moves on. Choosing a track replaces that routine, so a single one drives the
 * source; pausing, seeking and looping act on the source or on flags while it runs. The track's
 * name and position go out as events.
 */
#include "flow/player/audio_play_manager.h"

#include <algorithm>

#include "battle/spawn/canva_manager.h"
#include "battle/spawn/pooled_children.h"
#include "data/gamedata/names.h"
#include "flow/game/game_manager.h"
#include "flow/player/program_create_shape.h"
#include "flow/player/visable_group.h"
#include "flow/sound/audio_manager.h"
#include "framework/audio/audio_system.h"
#include "framework/dispatch/coroutine_tool.h"
#include "framework/event/event_system.h"
#include "screens/kit/kit.h"
#include "screens/player/spectrum_halo.h"
#include "screens/player/ui_audio_player.h"

using namespace engine;
using namespace VelkFrame;

namespace {

/// The order in which a run meets them.
AudioManager::Clips AllTracks() {
    const AudioManager& catalogue = *AudioManager::Instance;
    // The menu and ending tracks make this list non-empty, as `IndexAfter` needs.
    AudioManager::Clips tracks{catalogue.bgmMainMenu};
    tracks.insert(tracks.end(), catalogue.bgmArrayBattle.begin(), catalogue.bgmArrayBattle.end());
    tracks.insert(tracks.end(), catalogue.bgmArrayVampire.begin(), catalogue.bgmArrayVampire.end());
    tracks.push_back(catalogue.bgmEnd);
    return tracks;
}

}  // namespace

void AudioPlayManager::BuildScene(Scene& scene) {
    // The visualiser has to stand on the world's origin, so the camera moves to fit it between title and controls.
    AddMainCamera(scene, kit::palette::night, 4.2f).GetNode().LocalPosition().y = -0.65f;
    Node& scenery = scene.AddRoot("Scenery");
    scenery.Add<Canvas>(-1);
    kit::Backdrop(scenery, "pictures/night");

    Node& root = AddManagerRoot(scene);
    root.Add<CanvaManager>();
    // Added before the manager, whose `OnCreate` looks for it on this node.
    root.Add<AudioSource>();
    auto& manager = root.Add<AudioPlayManager>();
    manager.audios = AllTracks();
    Node& halo = scene.AddRoot("Halo");
    manager.pcs = ProgramCreateShape::Build(scene.AddRoot("Visualiser"));
    halo.Add<SpectrumHalo>(*manager.pcs);
    manager.panel = UI_AudioPlayer::Build(scene.AddRoot("Player"));
}

void AudioPlayManager::OnCreate() {
    SingletonMono::OnCreate();
    audioSource = GetNode().Get<AudioSource>();
}

void AudioPlayManager::Init() {
    AudioSystem::StopBGAudio();
    vgList.clear();
    isPause = false;
    isLoop = false;
    pcs->Init();
    UpdateBGAudioPlay(1);
    currIndex = 0;
    panel->Init();
    // Waits until the index and the panel are ready, since the routine uses both to start a track.
    ai = StartRoutine(AudioPlayerIE());
    isStart = true;
}

void AudioPlayManager::Update() {
    if (isStart) audioSource->GetSpectrum(samples);
}

void AudioPlayManager::LeftScene() {
    audioSource->Stop();
    panel->UnInit();
    // Otherwise the routine could start another track while the scene is being left.
    ai.Stop();
    UnInitAll(vgList);
    GameManager::EnterNewScene(GameData::sceneName_MainMenu);
}

void AudioPlayManager::NextSong() {
    PlayFrom(IndexAfter(1));
}

void AudioPlayManager::FrontSong() {
    PlayFrom(IndexAfter(-1));
}

void AudioPlayManager::ChangeSong(int id) {
    if (id != currIndex) PlayFrom(id);
}

void AudioPlayManager::SetPause(bool pause) {
    isPause = pause;
    if (pause) {
        audioSource->Pause();
    } else {
        audioSource->UnPause();
    }
}

void AudioPlayManager::GoOnMusicWithPro(float pro) {
    constexpr float latest = 0.99f;
    // A track that ran out in the last frame would stay stopped, and the routine would wait for its end for ever.
    if (audioSource->HasEnded()) audioSource->Play();
    // Stops short of the end: on a 200-second track a share of 1 seeks to 198, and the track then
    // runs out by playing.
    audioSource->Seek(std::min(pro, latest) * audioSource->clip->length);
}

void AudioPlayManager::UpdateBGAudioPlay(float thisVol) {
    if (!GameManager::Instance) return;
    audioSource->volume = AudioSystem::BGVolume() * GameManager::Instance->gameSettingGz.musicValueCoe * thisVol;
}

int AudioPlayManager::IndexAfter(int steps) const {
    const int count = static_cast<int>(audios.size());
    // Adding the count keeps a step back from going negative: with 10 tracks, one back from 0 is
    // (0 - 1 + 10) % 10 = 9.
    return (currIndex + steps + count) % count;
}

void AudioPlayManager::PlayFrom(int index) {
    ai.Stop();
    currIndex = index;
    ai = StartRoutine(AudioPlayerIE());
}

void AudioPlayManager::StartTrack() {
    audioSource->clip = audios.at(static_cast<std::size_t>(currIndex));
    audioSource->Seek(0);
    EventSystem::EventTrigger(GameData::playNewBgmInAudioManager, audioSource->clip->name);
    panel->UpDateSongPre();
    audioSource->Play();
    // Cleared before `PlayPauseSet`, so that the panel finds the new state.
    isPause = false;
    panel->PlayPauseSet();
}

Routine AudioPlayManager::AudioPlayerIE() {
    while (true) {
        StartTrack();
        const float length = audioSource->clip->length;
        while (!audioSource->HasEnded()) {
            co_await CoroutineTool::WaitForFrames(1);
            EventSystem::EventTrigger(GameData::bgmProInAudioManager, audioSource->Position(), length);
        }
        // Gives up a frame even if the track ended at once; without it, such tracks would keep
        // this loop from handing back control.
        co_await CoroutineTool::WaitForFrames(1);
        // Read when the track ends, so looping can be switched while it plays; `NextSong` moves on
        // regardless.
        if (!isLoop) currIndex = IndexAfter(1);
    }
}
