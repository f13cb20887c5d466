#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "framework/root/type_name.h"

namespace VelkFrame {

/// A file name that cannot lead out of its folder. Making one of any other text throws `std::invalid_argument`.
class SaveFileName {
public:
    template <std::convertible_to<std::string_view> Source>
    SaveFileName(const Source& name) : text(Checked(name)) {}
    /// The name of a class, without its namespace.
    template <class T>
    static SaveFileName Of() {
        return ShortName(typeid(T));
    }

    const std::string& Text() const { return text; }

private:
    static std::string_view Checked(std::string_view name);

    std::string text;
};

}  // namespace VelkFrame
