#pragma once

#include <type_traits>

namespace VelkFrame {

/// Marks a setting as a set of an enum's flags rather than one of its values. It changes nothing at run time.
template <class Enum>
    requires std::is_enum_v<Enum>
using EnumFlags = Enum;

}  // namespace VelkFrame
