#pragma once

#include "engine/core/component.h"

/// These mark the board of boost levels and each boost on it; they have no behaviour.
class UI_BuffIconPanelPre : public engine::Component {};
class UI_BuffIconPre : public engine::Component {};
