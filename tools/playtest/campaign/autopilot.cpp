#include "campaign/autopilot.h"

#include "campaign/footwork.h"
#include "campaign/goals.h"
#include "driver/game_driver.h"

using namespace engine;

namespace {

constexpr int kFramesPerGlimpse = 5;
constexpr float kGlimpseSeconds = kFramesPerGlimpse * GameDriver::kFrame;
constexpr std::size_t kGlimpsesBehind = 3;
constexpr float kReactionSeconds = kGlimpsesBehind * kGlimpseSeconds;
static_assert(kReactionSeconds >= 0.2f, "nobody reacts faster");

constexpr int kGlimpsesPerDecision = 2;
/// Now and then it holds its course for longer, as if it had looked at the timer.
constexpr float kLapseChance = 0.08f;
constexpr int kGlimpsesPerLapse = 5;
constexpr float kThumbErrorDegrees = 12;

}  // namespace

Vec2 Autopilot::Steer() {
    if (frame++ % kFramesPerGlimpse != 0) return stick;
    moments.push_back({moments.empty() ? TakeGlimpse({}, kGlimpseSeconds)
                                       : TakeGlimpse(moments.back().seen, kGlimpseSeconds)});
    if (moments.size() > kGlimpsesBehind) {
        if (--glimpsesToDecision <= 0) Decide();
        moments.pop_front();
    }
    moments.back().stick = stick;
    return stick;
}

Glimpse Autopilot::PictureThePresent() const {
    Glimpse now = moments.front().seen;
    for (Sighting& thing : now.things) thing.position = thing.After(kReactionSeconds);
    for (std::size_t i = 0; i < kGlimpsesBehind; ++i) {
        now.leader = now.map.Confined(now.leader + moments[i].stick * now.pace * kGlimpseSeconds);
        const Vec2i cell = now.map.CellAt(now.leader);
        if (now.points > 0 && now.map.At(cell) == Ground::Blighted) {
            now.map.Set(cell, Ground::Clear);
            --now.points;
        }
    }
    return now;
}

void Autopilot::Decide() {
    const Glimpse now = PictureThePresent();
    const Routes routes(now.map, now.leader);
    const Vec2 step = ChooseStep(now, routes.NextTurnTo(ChooseGoal(now, routes)));
    stick = Rotated(step, random.Range(-kThumbErrorDegrees, kThumbErrorDegrees));
    glimpsesToDecision = random.Value() < kLapseChance ? kGlimpsesPerLapse : kGlimpsesPerDecision;
}
