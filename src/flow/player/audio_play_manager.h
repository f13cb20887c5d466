#pragma once

#include <array>
#include <vector>

#include "engine/audio/audio_source.h"
#include "flow/game/scene_entry.h"
#include "framework/root/singleton.h"

class ProgramCreateShape;
class UI_AudioPlayer;
class VisableGroup;

/// Runs the music player: plays the game's tracks on a source of its own, and reads their spectrum for the visualiser.
class AudioPlayManager : public VelkFrame::SingletonMonoSerialized<AudioPlayManager>,
                         public IEnterNewSceneFirstInitManagerIE {
public:
    static void BuildScene(engine::Scene& scene);

    void OnCreate() override;
    void Init() override;
    void Update() override;
    void LeftScene();

    /// Both wrap around. Starting a track ends a pause.
    void NextSong();
    void FrontSong();
    /// Does nothing for the track that is playing.
    void ChangeSong(int id);
    void SetPause(bool pause);
    void SetLoop(bool loop) { isLoop = loop; }
    /// Seeks to a share of the track, from 0 to 1.
    void GoOnMusicWithPro(float pro);
    /// `thisVol` is a factor on the music volume of the options.
    void UpdateBGAudioPlay(float thisVol);

    engine::Ref<engine::AudioSource> audioSource;
    /// This frame's spectrum.
    std::array<float, engine::AudioSource::kSpectrumSize> samples{};
    /// In play order.
    std::vector<const engine::AudioClip*> audios;
    std::vector<engine::Ref<VisableGroup>> vgList;
    engine::Ref<ProgramCreateShape> pcs;
    int currIndex = 0;
    engine::Ref<UI_AudioPlayer> panel;
    /// The play routine.
    engine::RoutineHandle ai;
    bool isDragMusicProBar = false;
    bool isPause = false;
    bool isLoop = false;
    bool isStart = false;

private:
    /// The index `steps` tracks on from the current one.
    int IndexAfter(int steps) const;
    void PlayFrom(int index);
    void StartTrack();
    /// Plays track after track, and reports the position once a frame.
    engine::Routine AudioPlayerIE();
};
