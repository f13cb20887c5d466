#pragma once

#include <span>

#include "engine/core/ordered_map.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

/// One place of the top list of kills.
class UI_RankPre : public engine::Component {
public:
    /// The entries of a list, by place from 0.
    using Places = engine::OrderedMap<int, engine::Ref<UI_RankPre>>;

    /// Adds a list whose places share the height of `placement`, best first, and gives their parent. It needs 170 by
    /// 290 units or more, and reads on any ground.
    static engine::Node& BuildList(engine::Node& parent, const engine::Placement& placement);
    static Places FindPlaces(const engine::Node& list);
    /// Shows a top list, with the place `litPlace` lit; -1 lights none.
    static void ShowList(const Places& places, std::span<const int> kills, int litPlace = -1);

    void OnCreate() override { bgImageColor = bgImage->color; }
    void UISet(int count, bool isLight);

    engine::Ref<engine::Label> text;
    engine::Ref<engine::Image> bgImage;
    /// The colour of the background while it is not lit.
    engine::Color bgImageColor;
};
