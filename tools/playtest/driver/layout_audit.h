#pragma once

#include <string>
#include <vector>

#include "engine/core/node.h"

/// What is wrong with the visible part of a window or panel at the present screen size and in the present language:
/// text that is clipped, too small or on top of other text, and touch areas that are too small or off the screen.
/// Sizes are held to the layouts' least canvas units and, on a screen at least as large as a window can be made, to
/// the least pixels that a person can read and hit.
std::vector<std::string> AuditLayout(const engine::Node& screen);
