#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// The listeners of a control. Those that were there when it fired are called, whatever they do to the list.
template <class... Args>
class Signal {
public:
    void AddListener(std::function<void(Args...)> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }
    void Invoke(Args... args) const {
        for (const auto& listener : std::vector(listeners)) listener(args...);
    }

private:
    std::vector<std::function<void(Args...)>> listeners;
};

}  // namespace engine
