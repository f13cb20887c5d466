#pragma once

#include <exception>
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

}  // namespace engine
