#pragma once

#include <algorithm>
#include <vector>

#include "framework/dispatch/delegate.h"

namespace VelkFrame {

/// Listeners in the order of their addition. They may change the list, and run it again, while it runs.
template <class... Args>
class DelegateList {
public:
    using Listener = Delegate<Args...>;

    void Add(const Listener& listener) { listeners.push_back(listener); }
    /// Takes out its latest registration, if any.
    void Remove(const Listener& listener) {
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found != listeners.rend()) listeners.erase(std::next(found).base());
    }
    void Clear() { listeners.clear(); }
    std::size_t Count() const { return listeners.size(); }

    /// Calls all that are listed now, whatever happens to the list meanwhile.
    void Invoke(Args... args) {
        ForEachListedNow([&](const Listener& listener) { listener(args...); });
    }
    /// As `Invoke`, but passes over a listener that was removed before its turn.
    void InvokeRemaining(Args... args) {
        ForEachListedNow([&](const Listener& listener) {
            if (std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) listener(args...);
        });
    }

private:
    void ForEachListedNow(const auto& visit) {
        struct Run {
            std::vector<Listener>& stack;
            std::size_t first;
            ~Run() { stack.resize(first); }
        } run{running, running.size()};
        running.insert(running.end(), listeners.begin(), listeners.end());
        for (std::size_t i = run.first, end = running.size(); i < end; ++i) visit(Listener(running[i]));
    }

    std::vector<Listener> listeners;
    /// A copy of the list for each run in progress, the innermost last. Its room is kept, so runs do not allocate.
    std::vector<Listener> running;
};

}  // namespace VelkFrame
