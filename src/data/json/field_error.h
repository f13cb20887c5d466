#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// A value in a table or a record that cannot be used.
class FieldError : public std::runtime_error {
public:
    FieldError(std::vector<std::string> where, std::string what);

    /// The same error, seen from the object that holds the faulty one under `name`.
    FieldError Within(std::string_view name) const;

    /// The names that lead to the value, outermost first: in a table, the row's key and then the column.
    std::vector<std::string> path;
    std::string problem;
};
