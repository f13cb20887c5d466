#pragma once

#include "framework/root/velk_frame_setting.h"

/// Enters every window in the settings' registry, and puts its template and those of its items in the store.
void RegisterScreens(VelkFrame::VelkFrameSetting& setting);
