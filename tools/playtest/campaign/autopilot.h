#pragma once

#include <deque>

#include "campaign/glimpse.h"
#include "engine/core/random.h"

/// Fights one battle like a decent player: it acts on what it saw a quarter of a second ago, carried forward in its
/// mind, with a thumb that is a little off and an attention that sometimes wanders.
class Autopilot {
public:
    explicit Autopilot(engine::Random& ownRandom) : random(ownRandom) {}

    /// Call it before every frame of the fight; gives where to push the stick.
    engine::Vec2 Steer();

private:
    /// A glimpse, and how the stick was held from then until the next one.
    struct Moment {
        Glimpse seen;
        engine::Vec2 stick{0};
    };

    Glimpse PictureThePresent() const;
    /// Falls while it has points and gets nowhere with them, until it walks over the trap that is in its way.
    float Caution(const Glimpse& now);
    void Decide();

    engine::Random& random;
    /// Oldest first. Only the oldest has sunk in; of the others it knows just what its own thumb did.
    std::deque<Moment> moments;
    engine::Vec2 stick{0};
    int cellsLeft = 0;
    int lastHeadwayFrame = 0;
    int frame = 0;
    int glimpsesToDecision = 0;
};
