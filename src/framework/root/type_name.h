#pragma once

#include <string>
#include <typeinfo>

namespace VelkFrame {

/// A compiler's symbol as it is written in source; any other text comes back as it is.
std::string Demangle(const char* symbol);

/// With its namespaces and template arguments: the key of a window and of a plain-object pool.
const std::string& FullName(const std::type_info& type);

template <class T>
const std::string& FullName() {
    static const std::string& name = FullName(typeid(T));
    return name;
}

/// Without namespaces and template arguments.
std::string ShortName(const std::type_info& type);

}  // namespace VelkFrame
