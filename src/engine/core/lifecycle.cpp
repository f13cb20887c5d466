/*
 * Creates components in batches, calls their per-frame hooks from one list per hook, and destroys
 * the nodes queued for it. Builds nest through a counter, and just the outermost end handles the
 * batch. `Enlist` and `Run` share the `listed` bits, which keep a component from standing twice in
 * a list.
 */
#include "engine/core/lifecycle.h"

#include "engine/core/world.h"

namespace engine {

void Lifecycle::EndBuild(bool succeeded) {
    if (--buildDepth > 0) return;
    // Emptied before any hook runs: a component added inside `OnCreate` forms its own batch and is
    // created at once, without growing this one mid-loop.
    const auto batch = std::exchange(uncreated, {});
    if (!succeeded) return;
    for (const auto& component : batch) {
        if (component) component->OnCreate();
    }
    // A second pass, so every `OnCreate` comes before the batch's first `Refresh`. A hook may have
    // destroyed a component, hence the new null check.
    for (const auto& component : batch) {
        if (!component) continue;
        component->created = true;
        component->Refresh();
    }
}

void Lifecycle::Added(Component& component) {
    BeginBuild();
    uncreated.emplace_back(component);
    EndBuild(true);
}

void Lifecycle::Enlist(Component& component) {
    // With no start hook to wait for, it counts as started, or `Run` would skip its other hooks.
    if (!component.Overrides(Component::kStart)) component.started = true;
    for (std::size_t hook = 0; hook < lists.size(); ++hook) {
        const auto bit = static_cast<std::uint8_t>(1 << hook);
        const bool spent = hook == Component::kStart && component.started;
        if (spent || !(component.hooks & bit) || (component.listed & bit)) continue;
        component.listed |= bit;
        lists[hook].emplace_back(component);
    }
}

void Lifecycle::Run(Component::Hook hook) {
    auto& list = lists[hook];
    // What a first-frame hook makes starts in the same frame; what any other hook makes waits for the next round.
    const bool starting = hook == Component::kStart;
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < (starting ? list.size() : count); ++i) {
        Component* component = list[i];
        if (component && component->awake && component->started != starting) Call(*component, hook);
    }
    std::erase_if(list, [&](const Ref<Component>& component) {
        // One that was woken after its turn has yet to start.
        if (component && component->awake && !(starting && component->started)) return false;
        // Clearing the bit lets `Enlist` add it again later.
        if (component) component->listed &= static_cast<std::uint8_t>(~(1 << hook));
        return true;
    });
}

void Lifecycle::Call(Component& component, Component::Hook hook) {
    switch (hook) {
        case Component::kStart:
            // Set first, so a throwing `OnStart` is not repeated.
            component.started = true;
            component.OnStart();
            break;
        case Component::kFixedUpdate:
            component.FixedUpdate();
            break;
        case Component::kUpdate:
            component.Update();
            break;
        case Component::kAnimate:
            component.Animate();
            break;
        case Component::kLateUpdate:
            component.LateUpdate();
            break;
        case Component::kPointer:
            break;
    }
}

void Lifecycle::DestroyDoomed() {
    FirstFailure failures;
    // NOLINTNEXTLINE(modernize-loop-convert): a destruction hook may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        // Reads null if an earlier entry's destruction already took this node.
        if (Node* node = doomed[i]) failures.Run([node] { node->DestroyNow(); });
    }
    doomed.clear();
    failures.ThrowIfAny();
}

BuildScope::BuildScope() {
    WorldState<Lifecycle>().BeginBuild();
}

BuildScope::~BuildScope() {
    if (open) WorldState<Lifecycle>().EndBuild(false);
}

void BuildScope::Finish() {
    // Closed before the hooks run: if one throws, the destructor does not lower the depth twice.
    if (std::exchange(open, false)) WorldState<Lifecycle>().EndBuild(true);
}

}  // namespace engine
