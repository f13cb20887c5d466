#pragma once

#include "framework/root/singleton.h"

/// Reserved for rules that span several battles; the battles themselves are run by `BattleManagerBase`.
class BattleManager : public VelkFrame::SingletonMonoSerialized<BattleManager> {};
