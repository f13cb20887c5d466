/*
 * Turns a stream of delayed glimpses into a stick direction. `Steer` takes a glimpse every five
 * frames and queues it; once the oldest is three glimpses old, it may serve for a decision and is
 * then dropped. A decision projects that old glimpse to the present, picks a goal and a step, and
 * sets how many glimpses to wait before the next one.
 */
#include "campaign/autopilot.h"

#include <algorithm>
#include <utility>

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
constexpr float kPatienceSeconds = 3;
constexpr float kLeastCaution = 0.15f;

}  // namespace

Vec2 Autopilot::Steer() {
    if (frame++ % kFramesPerGlimpse != 0) return stick;
    moments.push_back(
        {moments.empty() ? TakeGlimpse({}, kGlimpseSeconds) : TakeGlimpse(moments.back().seen, kGlimpseSeconds)});
    // The stick stays at rest for the first 15 frames, until a fourth glimpse is queued. After
    // each pop three remain.
    if (moments.size() > kGlimpsesBehind) {
        if (--glimpsesToDecision <= 0) Decide();
        moments.pop_front();
    }
    // Set after `Decide`, so that the newest moment records the stick held from now on.
    moments.back().stick = stick;
    return stick;
}

Glimpse Autopilot::PictureThePresent() const {
    Glimpse now = moments.front().seen;
    for (Sighting& thing : now.things) thing.position = thing.After(kReactionSeconds);
    // Replays the stick of the three older moments; the fourth has none recorded yet.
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

float Autopilot::Caution(const Glimpse& now) {
    // Counts cells in the glimpse really seen, since the pictured map already includes guessed
    // clearings.
    const int cellsBefore = std::exchange(cellsLeft, moments.front().seen.map.CellsLeft());
    if (now.points == 0 || cellsLeft < cellsBefore) lastHeadwayFrame = frame;
    const float stalled = static_cast<float>(frame - lastHeadwayFrame) * GameDriver::kFrame;
    // Caution stays at 1 for the first 3 seconds without headway, is 0.5 after 4.5 seconds and
    // bottoms out at 0.15.
    return std::clamp(2 - stalled / kPatienceSeconds, kLeastCaution, 1.f);
}

void Autopilot::Decide() {
    const Glimpse now = PictureThePresent();
    const Routes routes(now.map, now.leader);
    const Vec2 turn = routes.NextTurnTo(ChooseGoal(now, routes));
    const Vec2 step = ChooseStep(now, turn, Caution(now));
    stick = Rotated(step, random.Range(-kThumbErrorDegrees, kThumbErrorDegrees));
    glimpsesToDecision = random.Value() < kLapseChance ? kGlimpsesPerLapse : kGlimpsesPerDecision;
    if (step == Vec2(0)) return;
    // It knows beforehand when it will have to turn.
    const int glimpsesToTurn = RoundToInt(glm::distance(now.leader, turn) / (now.pace * kGlimpseSeconds));
    // With 1 or less, the very next glimpse decides again.
    glimpsesToDecision = std::min(glimpsesToDecision, glimpsesToTurn);
}
