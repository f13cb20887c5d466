#pragma once

#include "framework/root/singleton.h"

/// Holds nothing: the choice of the first hero is `MainMenuManager`'s work.
class ChooseFirstHeroManager : public VelkFrame::SingletonMonoSerialized<ChooseFirstHeroManager> {};
