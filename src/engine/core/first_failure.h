#pragma once

#include <exception>
#include <utility>

namespace engine {

/// For work that has to be finished whatever a hook in it throws, such as a destruction: keeps the first exception
/// while the rest goes on, and throws it on at the end.
class FirstFailure {
public:
    template <class Call>
    void Run(const Call& call) {
        try {
            call();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    void ThrowIfAny() {
        if (first) std::rethrow_exception(std::exchange(first, nullptr));
    }

private:
    std::exception_ptr first;
};

}  // namespace engine
