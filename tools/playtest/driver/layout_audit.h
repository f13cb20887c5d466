#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

/// What is wrong with the visible part of a window or panel at the present screen size and in the present language:
/// text that is clipped, too small or on top of other text, and touch areas that are too small or off the screen.
std::vector<std::string> AuditLayout(const engine::Node& screen);
