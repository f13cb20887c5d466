#pragma once

#include "engine/core/node.h"

/// Turns `node` into the canvas that lasts for the whole game, with the window manager, its five layers, the places
/// for tips, the music banner and the black mask's area.
void BuildInterface(engine::Node& node);

/// Lays the bottom tips side by side along the screen's edge, below the ground of a battle, or stacks them above the
/// menus' buttons again.
void LowerBottomTips(bool isLow);
/// Shows the bottom tips one at a time, ending at `point` of the canvas, for a window that leaves no room for them
/// at the screen's edge. `LowerBottomTips` puts them back.
void PinBottomTips(engine::Vec2 point);

/// Puts the music banner in a corner of the screen, `offset` in from it. It only places it: the caller picks a corner
/// that its window leaves free of controls, and in a battle of ground below the display's top bar, and the tour's
/// audit tells when the banner covers one.
void PlaceMusicBanner(engine::Vec2 corner, engine::Vec2 offset);

/// The templates from which the window manager makes its tips and black masks.
void RegisterOverlayTemplates();
