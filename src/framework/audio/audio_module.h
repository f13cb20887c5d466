#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "framework/pool/game_object_pool_module.h"

namespace VelkFrame {

/// The player's own volume settings.
struct VolumeFactors {
    float musicValueCoe = 1;
    float soundValueCoe = 1;
};

/// One channel for music and a pool of players for effects. Each volume is its channel's factor, times the global
/// one, times the player's setting. The game talks to it through `AudioSystem`.
class AudioModule : public engine::Component {
public:
    using Callback = std::function<void()>;

    /// As a volume: leave it as it is.
    static constexpr float kKeepVolume = -1;
    /// The key under which the game registers `BuildAudioPlay`.
    static constexpr std::string_view kAudioPlayKey = "AudioPlay";
    /// The template of an effect player.
    static void BuildAudioPlay(engine::Node& node);

    void Init();

    void SetGlobalVolume(float value);
    void SetBGVolume(float value);
    void SetEffectVolume(float value);
    void SetIsMute(bool value);
    void SetIsLoop(bool value);
    /// Pauses the music; effects that are already sounding go on.
    void SetIsPause(bool value);
    /// Applies the music's volume again, after the player's setting has changed.
    void UpdateBgm();

    /// Does not end a playlist.
    void PlayBGAudio(const engine::AudioClip* clip, bool loop = true, float volume = kKeepVolume);
    /// Plays the clips in turn, for ever, in place of an earlier playlist, and announces each as `kNewBgmEvent`.
    /// No clips: nothing happens.
    void PlayBGAudioWithClips(std::vector<const engine::AudioClip*> clips, float volume = kKeepVolume);
    void StopBGAudio();

    /// The sound follows `component`, if there is one. `callBack` runs after the clip's length in scaled time.
    void PlayOnShot(const engine::AudioClip* clip, engine::Component* component = nullptr, bool autoReleaseClip = false,
                    float volumeScale = 1, bool is3d = true, Callback callBack = {});
    void PlayOnShot(const engine::AudioClip* clip, engine::Vec3 position, bool autoReleaseClip = false,
                    float volumeScale = 1, bool is3d = true, Callback callBack = {});

    /// For looking at the effect players that sound, and at those that wait.
    const std::vector<engine::Ref<engine::AudioSource>>& Playing() const { return audioPlayList; }
    const GameObjectPoolModule& Pool() const { return poolModule; }

    engine::Ref<engine::AudioSource> BGAudioSource;
    std::string EffectAudioPlayPrefab{kAudioPlayKey};
    int EffectAudioDefaultQuantity = 20;
    /// The game's way to the player's settings. While it gives nothing the music keeps its volume, and effects take
    /// the setting to be 1.
    std::function<std::optional<VolumeFactors>()> volumeFactors;

    // A template sets the starting values; after `Init` they change through the setters.
    float globalVolume = 1;
    float bgVolume = 1;
    float effectVolume = 1;
    bool isMute = false;
    bool isLoop = true;
    bool isPause = false;

private:
    std::optional<VolumeFactors> PlayerFactors() const;
    void UpdateEffectAudioPlay();
    void SetEffectAudioPlay(engine::AudioSource& player, std::optional<float> spatial = {}) const;
    engine::AudioSource& GetAudioPlay(bool is3D = true);
    engine::Routine DoRecycleAudioPlay(engine::Ref<engine::AudioSource> player, const engine::AudioClip* clip,
                                       bool autoReleaseClip, engine::Ref<engine::Node> owner, Callback callBack);
    engine::Routine DoPlayBGAudioWithClips(std::vector<const engine::AudioClip*> clips);

    GameObjectPoolModule poolModule;
    std::vector<engine::Ref<engine::AudioSource>> audioPlayList;
    engine::RoutineHandle bgWithClipsCoroutine;
    engine::Ref<engine::Node> audioPlayRoot;
};

}  // namespace VelkFrame
