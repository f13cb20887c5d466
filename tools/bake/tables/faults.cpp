/*
 * Turns failed checks into lines of text and an exit code. The comparisons in RowCheck all end in
 * That, which builds a FieldError and has Describe word it, so checks and thrown errors read
 * alike.
 */
#include "tables/faults.h"

#include <cstdlib>

#include <fmt/format.h>

namespace bake {

std::string Describe(const FieldError& error, bool hasRows) {
    std::vector<std::string> place;
    auto step = error.path.begin();
    // With rows, the first step is the row and the rest join into the column: 3, a, b reads "row
    // 3, column a/b". Without rows, all steps form the column.
    if (hasRows && step != error.path.end()) place.push_back("row " + *step++);
    if (step != error.path.end()) place.push_back(fmt::format("column {}", fmt::join(step, error.path.end(), "/")));
    return place.empty() ? error.problem : fmt::format("{}: {}", fmt::join(place, ", "), error.problem);
}

int Report(const Faults& faults) {
    for (const std::string& fault : faults) fmt::print(stderr, "error: {}\n", fault);
    return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

bool RowCheck::That(bool holds, std::string_view column, std::string_view problem) const {
    if (holds) return true;
    FieldError error({}, std::string(problem));
    if (!column.empty()) error = error.Within(column);
    // The row is wrapped around the column, because Describe takes the first step for the row.
    if (!row.empty()) error = error.Within(row);
    faults.push_back(fmt::format("{}: {}", file, Describe(error, !row.empty())));
    return false;
}

bool RowCheck::Above(double limit, std::string_view column, double value) const {
    // A NaN fails this comparison, as it does the two below, and so counts as a fault.
    return That(value > limit, column, fmt::format("must be above {}", limit));
}

bool RowCheck::AtLeast(double limit, std::string_view column, double value) const {
    return That(value >= limit, column, fmt::format("must be at least {}", limit));
}

bool RowCheck::Between(double least, double most, std::string_view column, double value) const {
    return That(value >= least && value <= most, column, fmt::format("must be from {} to {}", least, most));
}

bool RowCheck::Names(bool found, std::string_view column, std::string_view name, std::string_view what) const {
    return That(found, column, fmt::format("\"{}\" is not {}", name, what));
}

}  // namespace bake
