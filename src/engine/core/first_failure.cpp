/*
 * Decides which exception survives when several hooks fail: the first is stored, to be thrown on
 * later, and the rest are only logged.
 */
#include "engine/core/first_failure.h"

#include <fmt/core.h>

#include "engine/core/console.h"

namespace engine {

void FirstFailure::Keep(std::exception_ptr failure) noexcept {
    if (!first) {
        first = std::move(failure);
        return;
    }
    ReportFailure("A hook failed as well, after the failure that goes on", failure);
}

void ReportFailure(std::string_view what, const std::exception_ptr& failure) noexcept {
    try {
        // The handlers themselves may throw while formatting or writing. The outer `try` catches
        // that, since an exception leaving a `noexcept` function ends the program.
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            console::Error(fmt::format("{}: {}", what, error.what()));
        } catch (...) {
            console::Error(fmt::format("{}, with something other than an exception", what));
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): the work has to go on.
    }
}

}  // namespace engine
