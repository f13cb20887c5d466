/*
 * Rejects text that is empty, names a folder by dots, or contains a separator or a NUL.
 */
#include "framework/save/save_file_name.h"

#include <stdexcept>

namespace VelkFrame {

std::string_view SaveFileName::Checked(std::string_view name) {
    using namespace std::string_view_literals;
    // The `sv` suffix keeps the NUL in the set, where a plain C string would end.
    if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\\0"sv) != std::string_view::npos) {
        throw std::invalid_argument("\"" + std::string(name) + "\" cannot be the name of a save file");
    }
    return name;
}

}  // namespace VelkFrame
