#pragma once

#include "framework/root/singleton.h"

/// Reserved for the rows of `BuffConfig`; the pickups' buffs are timed by `BattleManagerBase`.
class BuffManager : public VelkFrame::SingletonMonoSerialized<BuffManager> {
public:
    void Init() {}
    void UnInit() {}
};
