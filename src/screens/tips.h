#pragma once

#include "data/gamedata/tunables.h"
#include "engine/text/localisation.h"
#include "framework/ui/ui_system.h"

/// Answers a press with a short message at the bottom of the screen.
inline void ShowBottomTip(std::string_view term) {
    VelkFrame::UISystem::AddTipsBottom(engine::Translate(term), GameData::tipDisSecound);
}
