/*
 * Moves, ages and emits particles in the node's own space. Play starts a round with the burst,
 * Animate carries it on frame by frame, and Draw derives size and colour from each particle's age
 * without changing anything. A round ends through Stop, or by itself once the emission time is
 * over and no particle is left.
 */
#include "engine/graphics/particle_system.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/graphics/painter.h"
#include "engine/time/clock.h"

namespace engine {
namespace {

/// Apart from the rules' numbers, so that a change to an effect never changes the course of a game.
struct ParticleRandom : Random {};

Color Mix(Color from, Color to, float share) {
    return {std::lerp(from.r, to.r, share), std::lerp(from.g, to.g, share), std::lerp(from.b, to.b, share),
            std::lerp(from.a, to.a, share)};
}

}  // namespace

// Particles left from an earlier round stay and live on beside the new burst.
void ParticleSystem::Play() {
    playing = true;
    elapsed = owed = 0;
    Emit(settings.burst);
}

void ParticleSystem::Stop() {
    playing = false;
    particles.clear();
}

void ParticleSystem::Animate() {
    if (!playing) return;
    const float seconds = settings.unscaledTime ? Time().unscaledDelta : Time().delta;
    // An exponential makes the slowdown independent of the frame rate: two half steps multiply to
    // the same factor as a whole one.
    const float keptSpeed = std::exp(-settings.drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + settings.gravity * seconds) * keptSpeed;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Without looping, only the part of the frame within the duration counts: with a duration of
    // 1, 0.9 elapsed and a frame of 0.2, that is 0.1 seconds.
    owed += settings.rate * (settings.loop ? seconds : std::clamp(settings.duration - elapsed, 0.f, seconds));
    elapsed += seconds;
    // The fraction is carried over, or low rates would never emit. At a rate of 30 and 60 frames a
    // second, `owed` reaches 1 in every second frame.
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    Emit(due);

    if (settings.loop || elapsed < settings.duration || !particles.empty()) return;
    // Cleared before the notification, so that a listener may call Play again without having it
    // undone here.
    playing = false;
    GetNode().Notify([](Component& component) { component.OnParticlesStopped(); });
}

void ParticleSystem::Emit(int count) {
    Random& random = WorldState<ParticleRandom>();
    const auto pick = [&random](Spread spread) { return random.Range(spread.min, spread.max); };
    const bool spins = settings.spin.min != 0 || settings.spin.max != 0;
    for (int i = 0; i < count; ++i) {
        const float speed = pick(settings.speed);
        particles.push_back({.position = settings.area * Vec2{pick({-1, 1}), pick({-1, 1})},
                             .velocity = Rotated({speed, 0}, pick(settings.direction)),
                             .rotation = spins ? pick({0, 360}) : 0,
                             .spin = pick(settings.spin),
                             .size = pick(settings.size),
                             .age = 0,
                             .lifetime = pick(settings.lifetime)});
    }
}

void ParticleSystem::Draw(Painter& painter) const {
    if (particles.empty()) return;
    if (settings.additive) painter.SetAdditive();
    // The patch is one unit wide, so the length of `across` below is the particle's width; a
    // sprite keeps its proportions.
    const Patch unitWide = settings.sprite ? Patch::Of(*settings.sprite, Vec2(0), Vec2(1 / settings.sprite->Size().x))
                                           : painter.Solid(Rect::Around(Vec2(0), Vec2(0.5f)));
    for (const Particle& particle : particles) {
        // A lifetime of zero counts as fully aged, which avoids dividing by zero for a particle
        // emitted in this frame.
        const float share = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const Vec2 across = Rotated({particle.size * std::lerp(1.f, settings.endScale, share), 0}, particle.rotation);
        painter.Draw(unitWide, {across, {-across.y, across.x}, particle.position},
                     Mix(settings.startColor, settings.endColor, share) * color);
    }
}

}  // namespace engine
