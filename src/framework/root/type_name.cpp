/*
 * Turns type information into readable names. `FullName` demangles a type once and caches the
 * result, and `ShortName` cuts that down on each call.
 */
#include "framework/root/type_name.h"

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

namespace VelkFrame {

std::string Demangle(const char* symbol) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : symbol;
}

// The reference stays valid, since an unordered_map does not move its elements when it grows.
const std::string& FullName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    std::string& name = names[type];
    if (name.empty()) name = Demangle(type.name());
    return name;
}

std::string ShortName(const std::type_info& type) {
    std::string name;
    int depth = 0;
    // `a::B<c::D>` leaves `a::B`, and then `B`.
    for (const char letter : FullName(type)) {
        if (letter == '<') ++depth;
        if (depth == 0) name += letter;
        if (letter == '>') --depth;
    }
    // Without a colon, npos + 1 wraps to 0 and keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}

}  // namespace VelkFrame
