#include "campaign/footwork.h"

#include <algorithm>

using namespace engine;
using Kind = Sighting::Kind;

namespace {

constexpr std::size_t kDangersMinded = 5;
constexpr int kDirections = 16;
/// It is there when it is this near.
constexpr float kCloseEnough = 0.25f;
/// The moments at which it pictures each step's outcome, in seconds from now.
constexpr std::array kMoments{0.12f, 0.25f, 0.4f, 0.6f};
/// A step is kept to for about this long, which is as far as lava matters.
constexpr float kStepSeconds = 0.25f;
/// Beside a step straight at the target, which is worth 1.
constexpr float kHarmCost = 2.5f;
constexpr float kLavaCost = 3;

/// A moving circle to stay out of.
struct Danger {
    Vec2 position;
    Vec2 velocity;
    float radius;
    bool chases = false;
};

/// How wide a berth it likes to give.
float RoomFor(Kind kind) {
    if (kind == Kind::Enemy) return 1.1f;
    return kind == Kind::SpawnWarning ? 0.6f : 0.85f;
}

std::vector<Danger> NearestDangers(const Glimpse& now) {
    std::vector<Danger> dangers;
    for (const Sighting& thing : now.things) {
        if (thing.IsPickup()) continue;
        const bool chases = thing.kind == Kind::Enemy && now.isSurvival;
        dangers.push_back({thing.position, thing.velocity, RoomFor(thing.kind), chases});
        // Enemies strike the way they walk.
        if (thing.isWindingUp) dangers.push_back({thing.position + Normalized(thing.velocity), thing.velocity, 1.1f});
    }
    std::ranges::stable_sort(dangers, {}, [&](const Danger& danger) {
        return glm::distance(now.leader, danger.position + danger.velocity * kStepSeconds);
    });
    if (dangers.size() > kDangersMinded) dangers.erase(dangers.begin() + kDangersMinded, dangers.end());
    return dangers;
}

float Harm(const Glimpse& now, const std::vector<Danger>& dangers, Vec2 step) {
    float harm = 0;
    for (const Danger& danger : dangers) {
        float worst = 0;
        for (const float moment : kMoments) {
            const Vec2 leader = now.map.Confined(now.leader + step * now.pace * moment);
            const Vec2 velocity =
                danger.chases ? Normalized(leader - danger.position) * glm::length(danger.velocity) : danger.velocity;
            const float depth = 1 - glm::distance(leader, danger.position + velocity * moment) / danger.radius;
            // What is sooner is surer.
            worst = std::max(worst, depth * 2 * (1 - moment));
        }
        harm += worst;
    }
    return harm;
}

}  // namespace

Vec2 ChooseStep(const Glimpse& now, Vec2 target, float caution) {
    const std::vector<Danger> dangers = NearestDangers(now);
    const bool isThere = glm::distance(now.leader, target) < kCloseEnough;
    const Vec2 wish = isThere ? Vec2(0) : Normalized(target - now.leader);
    // Where the way itself leads through lava, it has made up its mind to be burnt.
    const bool mindsLava = !now.isWon && !now.map.BrushesLava(now.leader, target);
    const float stride = std::clamp(glm::distance(now.leader, target), kCloseEnough, now.pace * kStepSeconds);
    const auto costOf = [&](Vec2 step) {
        const bool burns = mindsLava && now.map.BrushesLava(now.leader, now.leader + step * stride);
        const float straying = isThere ? 0.3f * glm::length(step) : -glm::dot(step, wish);
        return straying + caution * kHarmCost * Harm(now, dangers, step) + (burns ? kLavaCost : 0);
    };

    Vec2 best(0);
    float lowest = costOf(best);
    for (int i = 0; i < kDirections; ++i) {
        const Vec2 step = Rotated(isThere ? Vec2(1, 0) : wish, 360.f * static_cast<float>(i) / kDirections);
        if (const float cost = costOf(step); cost < lowest) {
            lowest = cost;
            best = step;
        }
    }
    return best;
}
