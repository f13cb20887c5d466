#include "engine/core/first_failure.h"

#include <stdexcept>
#include <string>

#include "engine/core/console.h"

namespace engine {

void FirstFailure::Keep(std::exception_ptr failure) noexcept {
    if (!first) {
        first = std::move(failure);
        return;
    }
    // Only a failure to write the line itself, such as a lack of memory, is passed over.
    try {
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& error) {
            console::Error(std::string("A hook failed as well, after the failure that goes on: ") + error.what());
        } catch (...) {
            console::Error(
                "A hook failed as well, after the failure that goes on, with something other than an "
                "exception");
        }
    } catch (...) {  // NOLINT(bugprone-empty-catch): the work has to go on.
    }
}

}  // namespace engine
