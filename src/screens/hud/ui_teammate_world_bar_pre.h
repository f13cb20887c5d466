#pragma once

#include "engine/ui/image.h"

/// A health bar that can be laid over a hero in the world.
class UI_TeammateWorldBarPre : public engine::Component {
public:
    static void Build(engine::Node& node);

    void Init(engine::Vec3 pos);
    void PosUpdate(engine::Vec3 pos) { GetNode().SetPosition(pos); }
    /// `coe` is the share of health left.
    void UiUpdate(float coe) { hpBar->fillAmount = coe; }
    void UnInit();

    engine::Ref<engine::Image> hpBar;
};
