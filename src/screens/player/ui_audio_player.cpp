/*
 * Builds the player's deck and links its controls with `AudioPlayManager` in both directions.
 * Clicks and the volume bar call the manager directly, while its progress and the new track's name
 * come back as events. `Build` must run before `Init`, which uses the controls it stores, and
 * `UnInit` undoes the links and gives up the track items. The manager holds the shared state, such
 * as `isPause`, `currIndex` and the flag that tells whether the progress bar is held.
 */
#include "screens/player/ui_audio_player.h"

#include <fmt/core.h>

#include "battle/spawn/pooled_children.h"
#include "data/gamedata/names.h"
#include "flow/player/audio_play_manager.h"
#include "framework/event/event_system.h"
#include "framework/listener/velk_event_listener_extend.h"
#include "screens/item_list.h"
#include "screens/kit/kit.h"
#include "screens/player/ui_song_list_pre.h"

using namespace engine;
using namespace VelkFrame;

namespace {

/// The heights of the deck's two rows, from its middle.
constexpr float kUpperRow = 34;
constexpr float kLowerRow = -36;

// `left` is the distance from the deck's left edge to the control's own. The progress bar, for
// one, starts at 254 and is 450 wide, so it ends at 704, just short of the time at 706.
Placement InRow(float row, float left, Vec2 size) {
    return At(anchor::left, {left, row}, size);
}

/// A round button that turns jade while it is on.
Toggle& AddLoopToggle(Node& deck, const Placement& placement) {
    constexpr std::string_view icon = "ui/icons/loop";
    auto& toggle = kit::Bare<Toggle>(deck, "Loop", placement);
    kit::DressAsRound(toggle, icon, kit::Tone::Ebony);
    toggle.onLook = kit::Picture(*toggle.face, "ui/round_jade").GetNode();
    // Second among the face's children, so that those after it are drawn over the jade.
    toggle.onLook->SetSiblingIndex(1);
    return toggle;
}

}  // namespace

UI_AudioPlayer& UI_AudioPlayer::Build(Node& node) {
    using kit::Tone;
    node.Add<Canvas>();
    auto& self = node.Add<UI_AudioPlayer>();
    const Vec2 round(kit::kLeastTouchSize);
    self.backButton = kit::IconButton(node, "ui/icons/back", At(anchor::topLeft, {16, -14}, round), Tone::Ebony);
    Node& title = AddRect(node, "Title", At(anchor::top, {0, -14}, {520, 60}));
    kit::Clouds(title);
    self.nameText = kit::Value(kit::Plate(title, Fill(), kit::Surface::Lacquer), "Name", Fill(20, 6, 20, 8),
                               kit::style::title.Sized(28));

    Node& deck = kit::Panel(node, At(anchor::bottom, {0, 6}, {930, 182}));
    self.frontButton = kit::IconButton(deck, "ui/icons/previous", InRow(kUpperRow, 36, round), Tone::Ebony);
    // Play and pause share this place, which works because `PlayPauseSet` leaves just one of them
    // active.
    const Placement middle = InRow(kUpperRow, 104, Vec2(72));
    self.playButton = kit::IconButton(deck, "ui/icons/play", middle);
    self.pauseButton = kit::IconButton(deck, "ui/icons/pause", middle);
    self.nextButton = kit::IconButton(deck, "ui/icons/next", InRow(kUpperRow, 180, round), Tone::Ebony);
    self.musicProSli = kit::DragSlider(deck, "Progress", InRow(kUpperRow, 254, {450, round.y}));
    self.musicProSli->fill->color = kit::palette::gold;
    self.proText = kit::Value(deck, "Time", InRow(kUpperRow, 706, {116, 40}), kit::style::number.Sized(24));
    self.loopTog = AddLoopToggle(deck, InRow(kUpperRow, 830, round));

    self.songListTran = AddRect(deck, "Tracks", InRow(kLowerRow, 36, {540, round.y}));
    self.songListTran->Add<RowLayout>(8.0f, anchor::left);
    kit::Icon(deck, "ui/icons/speaker", InRow(kLowerRow, 600, Vec2(40)));
    self.volSli = kit::DragSlider(deck, "Volume", InRow(kLowerRow, 644, {250, round.y}));
    return self;
}

void UI_AudioPlayer::Init() {
    // Comes first, as `InsSongPre` and `PlayPauseSet` below already read from it.
    apm = AudioPlayManager::Instance;
    InsSongPre();
    playButton->onClick.AddListener([this] { SetPause(false); });
    pauseButton->onClick.AddListener([this] { SetPause(true); });
    nextButton->onClick.AddListener([this] { apm->NextSong(); });
    frontButton->onClick.AddListener([this] { apm->FrontSong(); });
    loopTog->onValueChanged.AddListener([this](bool on) { apm->isLoop = on; });
    backButton->onClick.AddListener([this] { apm->LeftScene(); });
    // Set before the listener is added, so this call does not reach `UpdateBGAudioPlay`.
    volSli->SetValue(1);
    volSli->onValueChanged.AddListener([this](float value) { apm->UpdateBGAudioPlay(value); });
    PlayPauseSet();
    EventAdd();
}

// Each `Init` needs this before the next one. Otherwise the listeners would pile up, and one click
// on the next button would skip two tracks. It clears a control's whole list, including listeners
// added from elsewhere.
void UI_AudioPlayer::UnInit() {
    EventRemove();
    DelSongPre();
    for (const auto& button : {playButton, pauseButton, nextButton, frontButton, backButton}) {
        button->onClick.RemoveAllListeners();
    }
    loopTog->onValueChanged.RemoveAllListeners();
    volSli->onValueChanged.RemoveAllListeners();
}

void UI_AudioPlayer::InsSongPre() {
    songList.clear();
    // The index in `audios` becomes the item's id, which a click hands to `ChangeSong`, so the
    // items must keep the order of the tracks.
    for (int i = 0; i < std::ssize(apm->audios); ++i) TakeItem(songList, *songListTran).Init(i, i == apm->currIndex);
}

void UI_AudioPlayer::DelSongPre() {
    UnInitAll(songList);
}

// Repaints the items in place by comparing ids, so a change of track needs no new list.
void UI_AudioPlayer::UpDateSongPre() {
    for (const auto& item : songList) item->UiUpdate(item->id == apm->currIndex);
}

void UI_AudioPlayer::SetPause(bool pause) {
    // The manager goes first, because `PlayPauseSet` picks the button from its `isPause`.
    apm->SetPause(pause);
    PlayPauseSet();
}

void UI_AudioPlayer::PlayPauseSet() {
    playButton->GetNode().SetActive(apm->isPause);
    pauseButton->GetNode().SetActive(!apm->isPause);
}

// The progress bar is watched for press and release instead of for changes of value, since
// `MusicProSliSet` moves it too.
void UI_AudioPlayer::EventAdd() {
    EventSystem::AddEventListener(GameData::bgmProInAudioManager, Bind<&UI_AudioPlayer::MusicProSliSet>(this));
    EventSystem::AddEventListener(GameData::playNewBgmInAudioManager, Bind<&UI_AudioPlayer::NameSet>(this));
    VelkEventListenerExtend::OnClickDown(musicProSli, Bind<&UI_AudioPlayer::SetMusicPro>(this));
    VelkEventListenerExtend::OnClickUp(musicProSli, Bind<&UI_AudioPlayer::SetMusicProOver>(this));
}

// Mirrors `EventAdd` line by line. A listener added there needs its removal here, with the same
// method and object, or it would still be called after `UnInit`.
void UI_AudioPlayer::EventRemove() {
    EventSystem::RemoveEventListener(GameData::bgmProInAudioManager, Bind<&UI_AudioPlayer::MusicProSliSet>(this));
    EventSystem::RemoveEventListener(GameData::playNewBgmInAudioManager, Bind<&UI_AudioPlayer::NameSet>(this));
    VelkEventListenerExtend::RemoveOnClickDown(musicProSli, Bind<&UI_AudioPlayer::SetMusicPro>(this));
    VelkEventListenerExtend::RemoveOnClickUp(musicProSli, Bind<&UI_AudioPlayer::SetMusicProOver>(this));
}

void UI_AudioPlayer::NameSet(const std::string& songName) {
    nameText->SetText(songName);
}

// `all` is the divisor, so it must be above 0. At 30 of 120 seconds the bar stands at 0.25 and the
// text reads "30.0/120.0". While the bar is held, the text rests as well.
void UI_AudioPlayer::MusicProSliSet(float pro, float all) {
    if (apm->isDragMusicProBar) return;
    musicProSli->SetValue(pro / all);
    proText->SetText(fmt::format("{:.1f}/{:.1f}", pro, all));
}

void UI_AudioPlayer::SetMusicPro(const PointerEvent& /*event*/) {
    apm->isDragMusicProBar = true;
}

// Passes on the bar's value, a share of the track from 0 to 1. The flag falls last, so that
// progress reported during the jump is still ignored.
void UI_AudioPlayer::SetMusicProOver(const PointerEvent& /*event*/) {
    apm->GoOnMusicWithPro(musicProSli->Value());
    apm->isDragMusicProBar = false;
}
