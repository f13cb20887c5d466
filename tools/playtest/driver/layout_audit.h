#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/node.h"

/// What is wrong with the visible part of a window or panel at the present screen size and in the present language:
/// text that is clipped, too small, on top of other text or on a frame's rim, and touch areas that are too small or
/// off the screen. Sizes are held to the layouts' least canvas units and, on a screen at least as large as a window
/// can be made, to the least pixels that a person can read and hit. The `overlays` are drawn over the screen, as tips
/// and banners are: their text is held to the same rules, and to the screen's text and frames too.
std::vector<std::string> AuditLayout(const engine::Node& screen, std::span<const engine::Node* const> overlays = {});

/// What an overlay that shows for a moment hides on the screen below: the controls that it lies over, and the part of
/// the field that it covers, given as an area of the canvas.
std::vector<std::string> AuditCover(const engine::Node& overlay, const engine::Node& screen,
                                    std::optional<engine::Rect> field = std::nullopt);

/// What is wrong with the signs that the figures on a field carry: a label of one across another's bar. A label on a
/// picture of its own, as a number on a badge, goes with that picture, which may lie on others where figures crowd.
std::vector<std::string> AuditFigures(const engine::Node& field);
