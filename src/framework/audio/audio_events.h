#pragma once

#include <string_view>

namespace VelkFrame {

/// A track has started; carries its name.
inline constexpr std::string_view kNewBgmEvent = "播放新的bgm";

}  // namespace VelkFrame
