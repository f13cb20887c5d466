#pragma once

#include <vector>

#include "engine/graphics/drawable.h"
#include "engine/graphics/sprite.h"

namespace engine {

/// A value drawn evenly between two bounds.
struct Spread {
    float min = 0;
    float max = 0;
};

/// Distances are in the node's own units.
struct ParticleSettings {
    const Sprite* sprite = nullptr;
    /// Particles at the start, and in every second for `duration` seconds.
    int burst = 0;
    float rate = 0;
    float duration = 0;
    /// Emits at `rate` until it is stopped.
    bool loop = false;
    /// Half the size of the rectangle in which particles appear.
    Vec2 area{0};
    Spread lifetime{0.5f, 0.5f};
    Spread speed;
    /// Degrees; 90 is up.
    Spread direction{0, 360};
    Spread spin;
    /// The width of a new particle, and the factor on it at the end of its life.
    Spread size{0.25f, 0.25f};
    float endScale = 1;
    Vec2 gravity{0};
    /// How fast a particle slows down: after 1 / `drag` seconds, about a third of its speed is left.
    float drag = 0;
    Color startColor;
    Color endColor{1, 1, 1, 0};
    bool additive = false;
    bool unscaledTime = false;
};

/// Throws particles that move with its node. When the last is gone, the node hears `OnParticlesStopped`.
class ParticleSystem : public Drawable {
public:
    explicit ParticleSystem(const ParticleSettings& particleSettings = {}) : settings(particleSettings) {}

    void Play();
    /// Clears it at once, without the notification.
    void Stop();
    bool IsPlaying() const { return playing; }

    void Animate() override;
    void OnDisable() override { Stop(); }
    void Draw(Painter& painter) const override;

    ParticleSettings settings;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float rotation;
        float spin;
        float size;
        float age;
        float lifetime;
    };

    void Emit(int count);

    SmallVector<Particle> particles;
    float elapsed = 0;
    float owed = 0;
    bool playing = false;
};

}  // namespace engine
