#include "campaign/goals.h"

#include <algorithm>
#include <limits>
#include <optional>

using namespace engine;
using Kind = Sighting::Kind;

namespace {

constexpr float kNever = std::numeric_limits<float>::max();
/// With less time left than these two make up, pickups hardly tempt it.
constexpr float kHurriedSeconds = 15;
constexpr float kHurriedSecondsPerCell = 1;
/// Cells that it walks to spend each point, rather than go on hunting.
constexpr float kWalkPerPoint = 1.6f;
/// It keeps this far from what it fights.
constexpr float kElbowRoom = 1.2f;
/// How far ahead it guesses where enemies will be.
constexpr float kLeadSeconds = 0.6f;

/// The cell of the lowest cost, unless all cost `kNever`.
std::optional<Vec2i> Cheapest(const FieldMap& map, const auto& costOf) {
    std::optional<Vec2i> best;
    float lowest = kNever;
    for (const Vec2i cell : map.Cells()) {
        if (const float cost = costOf(cell); cost < lowest) {
            lowest = cost;
            best = cell;
        }
    }
    return best;
}

/// How unpleasant the enemies make a spot.
float Crowding(const Glimpse& now, Vec2 spot, float room) {
    float crowding = 0;
    for (const Sighting& thing : now.things) {
        if (thing.IsPickup() || thing.kind == Kind::Shot) continue;
        crowding += std::max(0.f, 1 - glm::distance(spot, thing.After(kLeadSeconds)) / room);
    }
    return crowding;
}

/// How many cells it would go out of its way for a pickup.
float Worth(const Glimpse& now, const Sighting& pickup) {
    if (now.isWon) return 30;
    const float worth = pickup.kind == Kind::Book ? 8 : pickup.kind == Kind::Gift ? 4 : 2.2f;
    if (now.isSurvival) return worth;
    const bool isHurried =
        now.secondsLeft < kHurriedSeconds + kHurriedSecondsPerCell * static_cast<float>(now.map.CellsLeft());
    if (isHurried) return 0.35f * worth;
    // With a full hand every further kill is wasted.
    return now.points == now.mostPoints && pickup.kind != Kind::Book ? 0.5f * worth : worth;
}

std::optional<Vec2> PickupToFetch(const Glimpse& now, const Routes& routes) {
    std::optional<Vec2> best;
    float bestGain = 0;
    for (const Sighting& thing : now.things) {
        if (!thing.IsPickup()) continue;
        const Vec2 meeting = thing.After(std::min(glm::distance(now.leader, thing.position) / now.pace, 1.f));
        if (meeting != now.map.Confined(meeting)) continue;
        const float walk = std::max(routes.CostTo(now.map.CellAt(meeting)), glm::distance(now.leader, meeting));
        const float gain = Worth(now, thing) - walk - 4 * Crowding(now, meeting, kElbowRoom);
        if (gain > bestGain) {
            bestGain = gain;
            best = meeting;
        }
    }
    return best;
}

std::optional<Vec2> BlightToClaim(const Glimpse& now, const Routes& routes) {
    if (now.points <= 0) return std::nullopt;
    const auto cell = Cheapest(now.map, [&](Vec2i candidate) {
        if (!now.map.IsUnclaimed(candidate)) return kNever;
        const Vec2 centre = FieldMap::CentreOf(candidate);
        float cost = (routes.CostTo(candidate) + glm::distance(now.leader, centre)) / 2;
        // Nooks come first, so that no stray cell needs a walk of its own later.
        for (const Vec2i side : {Vec2i(1, 0), {0, 1}, {-1, 0}, {0, -1}}) {
            if (now.map.IsUnclaimed(candidate + side)) cost += 0.2f;
        }
        return cost + 2 * Crowding(now, centre, kElbowRoom);
    });
    if (!cell) return std::nullopt;
    const bool hasEnough = now.points >= std::min(now.mostPoints, now.map.CellsLeft());
    if (!hasEnough && routes.CostTo(*cell) > kWalkPerPoint * static_cast<float>(now.points)) return std::nullopt;
    return FieldMap::CentreOf(*cell);
}

/// How far a spot is from having something to strike at; with nothing in view, from the middle of the field.
float DistanceToPrey(const Glimpse& now, Vec2 spot) {
    float nearest = kNever;
    for (const Sighting& thing : now.things) {
        if (thing.kind != Kind::Enemy && thing.kind != Kind::Dummy && thing.kind != Kind::SpawnWarning) continue;
        const float gap = std::max(0.f, glm::distance(spot, thing.After(kLeadSeconds)) - 0.85f * now.reach);
        nearest = std::min(nearest, thing.kind == Kind::Enemy ? gap : gap + 1);
    }
    return nearest == kNever ? glm::length(spot) : nearest;
}

float HuntingCost(const Glimpse& now, Vec2 spot, float walk) {
    return 0.3f * walk + DistanceToPrey(now, spot) + 3 * Crowding(now, spot, kElbowRoom);
}

/// Open ground near the middle leaves the most ways out.
float KitingCost(const Glimpse& now, Vec2 spot, float walk) {
    return 0.25f * walk + 0.15f * glm::length(spot) + 2 * Crowding(now, spot, 2.5f) +
           2 * Crowding(now, (spot + now.leader) / 2.f, kElbowRoom);
}

Vec2 GroundToHold(const Glimpse& now, const Routes& routes) {
    const auto cell = Cheapest(now.map, [&](Vec2i candidate) {
        if (now.map.At(candidate) != Ground::Clear) return kNever;
        return (now.isSurvival ? KitingCost : HuntingCost)(now, FieldMap::CentreOf(candidate),
                                                           routes.CostTo(candidate));
    });
    return cell ? FieldMap::CentreOf(*cell) : now.leader;
}

}  // namespace

Vec2 ChooseGoal(const Glimpse& now, const Routes& routes) {
    if (const auto pickup = PickupToFetch(now, routes)) return *pickup;
    if (const auto blight = BlightToClaim(now, routes)) return *blight;
    return GroundToHold(now, routes);
}
