#pragma once

#include "engine/ui/image.h"

struct TeammateGZ;

/// The portrait of one hero of the band.
class UI_BattleReadyAvaPre : public engine::Component {
public:
    /// In canvas units.
    static constexpr engine::Vec2 kSize{52, 66};

    static void Build(engine::Node& node);

    void Init(const TeammateGZ& thisGz);
    void UnInit();

    engine::Ref<engine::Image> icon;

private:
    engine::Ref<engine::Image> rankStrip;
};
