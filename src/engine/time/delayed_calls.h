#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"

namespace engine {

/// The calls that components have put off. Those due in one frame run in the order in which they were asked for.
class DelayedCalls {
public:
    void Add(Component& owner, float seconds, std::function<void()> call);
    void Run();

private:
    struct Call {
        Ref<Component> owner;
        std::uint32_t epoch;
        double due;
        std::function<void()> call;
    };

    std::vector<Call> calls;
};

}  // namespace engine
