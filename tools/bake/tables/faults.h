#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "data/json/field_error.h"
#include "tables/tables.h"

namespace bake {

/// Lines for a designer, each with the file, the row and the column to mend.
using Faults = std::vector<std::string>;

/// Words an error with its row and column; a table that is a single record has no rows.
std::string Describe(const FieldError& error, bool hasRows);

/// Prints the faults and gives a program's exit code.
int Report(const Faults& faults);

/// Notes the faults of one row.
class RowCheck {
public:
    /// The row of a table that is a single record has an empty key.
    RowCheck(Faults& list, const auto& table, const auto& key)
        : faults(list), file(SourceOf(table)), row(fmt::format("{}", key)) {}

    /// Gives `holds` back, for checks that depend on this one.
    bool That(bool holds, std::string_view column, std::string_view problem) const;
    bool Above(double limit, std::string_view column, double value) const;
    bool AtLeast(double limit, std::string_view column, double value) const;
    bool Between(double least, double most, std::string_view column, double value) const;
    /// `name` is one of the things that `what` describes.
    bool Names(bool found, std::string_view column, std::string_view name, std::string_view what) const;

private:
    Faults& faults;
    std::string file;
    std::string row;
};

}  // namespace bake
