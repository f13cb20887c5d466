/*
 * Makes a round, numbered button that starts its track when clicked. `Build` lays out the parts,
 * `OnCreate` adds the click listener, and `Init` gives the item its track each time it is taken
 * into use.
 */
#include "screens/player/ui_song_list_pre.h"

#include "battle/spawn/canva_manager.h"
#include "flow/player/audio_play_manager.h"
#include "framework/dispatch/velk_frame_extension.h"
#include "screens/kit/kit.h"

using namespace engine;

void UI_SongListPre::Build(Node& node) {
    auto& item = node.Add<UI_SongListPre>();
    Place(node, Centred({0, 0}, Vec2(kit::kLeastTouchSize)));
    auto& button = node.Add<Button>();
    button.face = AddRect(node, "Face", Fill(4));
    // The discs lie on one another, each smaller than the last, which leaves an ink rim and a gold
    // ring around `bg`.
    kit::Picture(*button.face, "ui/disc", Fill(-2), kit::palette::ink);
    kit::Picture(*button.face, "ui/disc", Fill(), kit::palette::gold);
    item.bg = kit::Picture(*button.face, "ui/disc", Fill(3));
    item.numText = kit::Value(*button.face, "Number", Fill(), kit::style::number.Sized(28));
}

void UI_SongListPre::OnCreate() {
    thisButton = GetNode().Get<Button>();
    // Reads `id` at the time of the click, so a reused item needs no new listener.
    thisButton->onClick.AddListener([this] { AudioPlayManager::Instance->ChangeSong(id); });
}

void UI_SongListPre::Init(int num, bool isPlay) {
    id = num;
    numText->SetText(std::to_string(num + 1));
    UiUpdate(isPlay);
}

void UI_SongListPre::UiUpdate(bool isPlay) {
    bg->color = isPlay ? CanvaManager::Instance->audioGreen : CanvaManager::Instance->audioBlue;
}

void UI_SongListPre::UnInit() {
    VelkFrame::VelkFrameExtension::GameObjectPushPool(this);
}
