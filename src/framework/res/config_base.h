#pragma once

#include "engine/store/assets.h"

namespace VelkFrame {

/// The base of every configuration table.
struct ConfigBase : engine::Asset {};

}  // namespace VelkFrame
