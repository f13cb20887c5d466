#pragma once

#include "engine/input/joystick.h"

/// Turns `node` into the canvas that lasts for the whole game, with the window manager, its five layers, the places
/// for tips, the music banner and the black mask's area.
void BuildInterface(engine::Node& node);

/// Moves the bottom tips down to the screen's edge, where they hide nothing of a battle, or back above the menus'
/// buttons.
void LowerBottomTips(bool isLow);

/// The templates from which the window manager makes its tips and black masks.
void RegisterOverlayTemplates();

/// Turns `node` into a canvas beneath the windows, on which a press anywhere takes hold of the stick.
engine::Joystick& BuildJoystick(engine::Node& node);
