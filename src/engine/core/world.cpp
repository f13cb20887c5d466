#include "engine/core/world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <glm/common.hpp>

#include "engine/audio/mixer.h"
#include "engine/core/console.h"
#include "engine/core/first_failure.h"
#include "engine/core/lifecycle.h"
#include "engine/core/random.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "engine/time/delayed_calls.h"
#include "engine/time/routines.h"
#include "engine/time/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

namespace engine {

namespace {

/// The narrowest and the widest screens for which the interface is laid out.
constexpr float kNarrowestScreen = 4.f / 3;
constexpr float kWidestScreen = 7.f / 3;

Vec2i AtLeastOne(Vec2i size) {
    return glm::max(size, Vec2i(1));
}

/// The largest screen of the laid-out shapes that the window holds.
Vec2i ScreenWithin(Vec2i window) {
    const Vec2 size(window);
    if (size.x < size.y * kNarrowestScreen)
        return AtLeastOne({window.x, static_cast<int>(std::lround(size.x / kNarrowestScreen))});
    if (size.x > size.y * kWidestScreen)
        return AtLeastOne({static_cast<int>(std::lround(size.y * kWidestScreen)), window.y});
    return window;
}

}  // namespace

World::World(WorldSettings worldSettings) : settings(std::move(worldSettings)) {
    if (current) throw std::logic_error("only one World can exist at a time");
    current = this;
    settings.windowSize = AtLeastOne(settings.windowSize);
    screenSize = ScreenWithin(settings.windowSize);
    State<Random>() = Random(settings.seed);
    State<Lifecycle>();
    State<Scenes>();
}

World::~World() {
    ending = true;
    // Routines go between the hooks and the memory: their locals may still point at nodes.
    try {
        State<Scenes>().Clear();
    } catch (...) {
        // A destructor cannot throw what a hook threw while the nodes were destroyed.
        ReportFailure("A hook failed while the world ended", std::current_exception());
    }
    State<Routines>().Clear();
    State<Lifecycle>().FreeBuried();
    while (!statesByAge.empty()) {
        const auto [index, youngest] = std::move(statesByAge.back());
        statesByAge.pop_back();
        states[index] = nullptr;
    }
    current = nullptr;
}

void World::Step(float seconds) {
    Clock& clock = State<Clock>();
    Lifecycle& lifecycle = State<Lifecycle>();
    Routines& routines = State<Routines>();
    Physics& physics = State<Physics>();

    ++clock.frame;
    clock.unscaledDelta = seconds;
    clock.unscaledNow += clock.unscaledDelta;

    State<Input>().BeginFrame(seconds);
    State<PointerRouter>().Route(State<Input>().PointerInputs());
    PointerRouter::PressShortcuts(State<Input>());
    // Only now, so that a press which pauses the game stops this very frame: nothing is won or lost behind a pause.
    clock.delta = seconds * clock.timeScale;
    clock.now += clock.delta;

    for (clock.fixedDebt += clock.delta; clock.fixedDebt >= Clock::kFixedStep; clock.fixedDebt -= Clock::kFixedStep) {
        lifecycle.Run(Component::kFixedUpdate);
        physics.Step();
        routines.Resume(Routines::Phase::FixedStep);
    }

    lifecycle.Run(Component::kStart);
    lifecycle.Run(Component::kUpdate);
    // Just before the routines, so that the one watching a load enters the new scene before any of its hooks run.
    State<Scenes>().AdvanceLoads();
    routines.Resume(Routines::Phase::Frame);
    State<DelayedCalls>().Run();
    State<Tweens>().Advance(clock.delta);
    lifecycle.Run(Component::kAnimate);
    lifecycle.Run(Component::kLateUpdate);
    routines.Resume(Routines::Phase::EndOfFrame);

    lifecycle.DestroyDoomed();
    physics.EndFrame();
    routines.FreeEnded();
    lifecycle.FreeBuried();
    Canvas::LayOutAll();
    State<Mixer>().EndFrame(seconds);
}

void World::Resize(Vec2i windowSize) {
    settings.windowSize = AtLeastOne(windowSize);
    screenSize = ScreenWithin(settings.windowSize);
    Canvas::LayOutAll();
}

void World::HideWindow() const {
    if (windowHider) windowHider();
}

void World::Quit() {
    quitRequested = true;
    HideWindow();
}

void World::OpenAddress(const std::string& address) const {
    if (!address.starts_with("https://") && !address.starts_with("http://")) {
        console::Error("Not opening \"" + address + "\": it is not an http(s) address");
    } else if (settings.openAddress) {
        settings.openAddress(address);
    }
}

void World::ThrowNoWorld() {
    throw std::logic_error("there is no World");
}

std::size_t World::NextStateIndex() {
    static std::size_t next = 0;
    return next++;
}

void World::AddState(std::size_t index, std::shared_ptr<void> state) {
    states.resize(std::max(states.size(), index + 1));
    states[index] = state.get();
    statesByAge.emplace_back(index, std::move(state));
}

}  // namespace engine
