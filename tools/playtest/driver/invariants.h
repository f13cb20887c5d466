#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/time/routine.h"
#include "engine/time/tween.h"

/// Watches one start of the game for what must never happen, whatever the player does: an object in a pool twice or
/// both parked and in play, layer counts that differ from the open windows, a game that stands still without a window
/// to go on from, and a listener, routine or tween that a scene has left behind.
class Invariants {
public:
    /// Make it in the logo scene, whose listeners are those that last for the whole game.
    Invariants();

    /// Call it after every frame. Throws at the first fault.
    void Check();

private:
    using Listeners = std::map<std::string, std::size_t>;

    /// Something that ran when a scene was left. Tips and sounds may run on for a while, but all have to end.
    template <class Handle>
    struct Straggler {
        Handle handle;
        std::string where;
        double deadline;
    };

    static Listeners CountListeners();
    void CheckLeftScene();
    void NoteStragglers();
    void CheckStragglers();

    Listeners lasting;
    bool wasLoading = false;
    std::vector<Straggler<engine::RoutineHandle>> routines;
    std::vector<Straggler<engine::Tween>> tweens;
};
