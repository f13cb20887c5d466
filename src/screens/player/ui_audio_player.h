#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"

class AudioPlayManager;
class UI_SongListPre;

/// The music player's screen. Its controls make no sounds of their own, which would spoil the music.
class UI_AudioPlayer : public engine::Component {
public:
    static UI_AudioPlayer& Build(engine::Node& node);

    void Init();
    void UnInit();
    void InsSongPre();
    void DelSongPre();
    /// Lights the item of the track that is playing.
    void UpDateSongPre();
    void PlayPauseSet();
    void EventAdd();
    void EventRemove();
    void NameSet(const std::string& songName);
    /// The position and the track's length, in seconds. Ignored while the bar is held.
    void MusicProSliSet(float pro, float all);
    /// The bar is taken hold of, and let go.
    void SetMusicPro(const engine::PointerEvent& event);
    void SetMusicProOver(const engine::PointerEvent& event);

    /// Shown one at a time.
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> pauseButton;
    engine::Ref<engine::Button> nextButton;
    engine::Ref<engine::Button> frontButton;
    engine::Ref<engine::Toggle> loopTog;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Button> backButton;
    engine::Ref<AudioPlayManager> apm;
    engine::Ref<engine::Slider> musicProSli;
    engine::Ref<engine::Label> proText;
    engine::Ref<engine::Slider> volSli;
    engine::Ref<engine::Node> songListTran;
    std::vector<engine::Ref<UI_SongListPre>> songList;

private:
    void SetPause(bool pause);
};
