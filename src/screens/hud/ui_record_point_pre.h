#pragma once

#include "engine/core/node.h"

/// The gem that stands for one record point in the battle's display.
class UI_RecordPointPre : public engine::Component {
public:
    /// Its width and height, in canvas units.
    static constexpr float kSize = 24;

    static void Build(engine::Node& node);

    void Init();
    void UnInit();
    void SetHas(bool isHas) { hasGo->SetActive(isHas); }
    void SetFlash(bool isFl) { flashGo->SetActive(isFl); }

    engine::Ref<engine::Node> hasGo;
    /// Shown while the band holds all the points that it can.
    engine::Ref<engine::Node> flashGo;
};
