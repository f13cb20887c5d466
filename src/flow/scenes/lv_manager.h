#pragma once

#include "engine/core/color.h"
#include "engine/core/ordered_map.h"
#include "framework/root/singleton.h"

/// Carries a colour for each hero level; it has no behaviour.
class LVManager : public VelkFrame::SingletonMonoSerialized<LVManager> {
public:
    void Init() {}
    void EventAdd() {}
    void UnInit() {}
    void EventRemove() {}

    engine::OrderedMap<int, engine::Color> lvColorDic;
};
