#pragma once

#include "engine/ui/control.h"
#include "engine/ui/label.h"

/// One numbered track of the music player's list.
class UI_SongListPre : public engine::Component {
public:
    static void Build(engine::Node& node);

    void OnCreate() override;
    /// `num` counts from 0.
    void Init(int num, bool isPlay);
    void UiUpdate(bool isPlay);
    /// Gives it back to its pool.
    void UnInit();

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Label> numText;
    engine::Ref<engine::Button> thisButton;
    int id = 0;
};
