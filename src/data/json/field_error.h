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

/// What a read made of a value that it could not take as it was, so that whoever keeps the file knows what the next
/// write will hold differently.
struct FieldChange {
    /// Said as a `FieldError` is: the path, then the value that was read, then what became of it.
    std::string Text() const;

    /// The names that lead to the value, outermost first.
    std::vector<std::string> path;
    /// The value as it was read, unless the change says what it was.
    std::string was;
    std::string change;
};
