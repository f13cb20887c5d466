#pragma once

#include <exception>
#include <string_view>
#include <utility>

namespace engine {

/// For work that has to be finished whatever a hook in it throws, such as a destruction: keeps the first exception
/// while the rest goes on, and throws it on at the end. Each later one is written to the console as an error, so that
/// none goes unheard.
class FirstFailure {
public:
    template <class Call>
    void Run(const Call& call) {
        try {
            call();
        } catch (...) {
            Keep(std::current_exception());
        }
    }
    void ThrowIfAny() {
        if (first) std::rethrow_exception(std::exchange(first, nullptr));
    }

private:
    void Keep(std::exception_ptr failure) noexcept;

    std::exception_ptr first;
};

/// Writes a failure that has nowhere else to go to the console as an error, after `what` says whose it is. Only a
/// failure to write the line itself, such as a lack of memory, is passed over.
void ReportFailure(std::string_view what, const std::exception_ptr& failure) noexcept;

}  // namespace engine
