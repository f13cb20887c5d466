#pragma once

#include "engine/core/node.h"

/// One level's marker on the track of the run.
class UI_LvProPre : public engine::Component {
public:
    enum State { kAhead, kDone, kCurrent };

    /// Its width and height, in canvas units.
    static constexpr float kSize = 28;

    static void Build(engine::Node& node);

    /// An unknown state changes only the survival mark.
    void Init(int stateId, bool isVampire);
    void UnInit();

    engine::Ref<engine::Node> complete;
    engine::Ref<engine::Node> ing;
    engine::Ref<engine::Node> vampireTipsGo;
};
