#pragma once

#include "data/records/all_game_gz.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// One row of the achievements window: what it opens, what it asks for, and how near it is.
class UI_AchievementPre : public engine::Component {
public:
    /// Adds the row of an achievement, named after it.
    static UI_AchievementPre& AddTo(engine::Node& parent, const AchievementOpenConfigGZ& row, engine::Vec2 size);

    void UISet(const AchievementOpenGZ& record);
    /// Finds the five parts by their places below the row.
    void ValueSet();

    AchievementOpenGZ thisGz;
    engine::Ref<engine::Label> nameText;
    engine::Ref<engine::Label> needPropertyText;
    engine::Ref<engine::Label> proText;
    engine::Ref<engine::Image> proImage;
    engine::Ref<engine::Label> stateText;
};
