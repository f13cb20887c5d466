/*
 * Turns random numbers into chances, weighted picks, directions and map points. The pick with a
 * given `roll` draws nothing itself, so the same roll and weights give the same index.
 */
#include "data/gamedata/random_helpers.h"

#include <array>

#include "engine/core/console.h"

namespace GameData {
namespace {

using engine::Vec2;

constexpr Vec2 kUp{0, 1};
constexpr Vec2 kDown{0, -1};
constexpr Vec2 kLeft{-1, 0};
constexpr Vec2 kRight{1, 0};

bool Same(Vec2 a, Vec2 b) {
    // Compares the squared distance, so vectors within about 0.00001 of each other count as equal
    // despite rounding.
    return glm::dot(a - b, a - b) < 1e-10f;
}

Vec2 EitherBut(Vec2 first, Vec2 second, Vec2 excluded) {
    if (Same(excluded, first)) return second;
    if (Same(excluded, second)) return first;
    // An excluded direction that is neither of the two leaves both open.
    return GetRandomArray(std::array{first, second});
}

}  // namespace

bool IsTrigger(float coe) {
    return engine::Rng().Value() <= coe;
}

int CircleTableAlgorithm(std::span<const int> array) {
    return CircleTableAlgorithm(array, engine::Rng().Value());
}

int CircleTableAlgorithm(std::span<const int> array, float roll) {
    float sum = 0;
    // Negative weights count as 0 here and are skipped below, so the shares add up to about 1.
    // With no weight above 0, the division by `sum` is never reached.
    for (const int weight : array) sum += static_cast<float>(std::max(weight, 0));

    // The shares may add up to no more than the roll; the last index with any weight then takes it.
    int picked = -1;
    float total = 0;
    // For weights 1, 0, 3 and roll 0.5, index 0 brings the total to 0.25, index 1 is skipped, and
    // index 2 passes the roll and is picked.
    for (std::size_t i = 0; i < array.size() && total <= roll; ++i) {
        if (array[i] <= 0) continue;
        picked = static_cast<int>(i);
        total += static_cast<float>(array[i]) / sum;
    }
    return picked;
}

Vec2 GetRandomFaction() {
    return GetRandomArray(std::array{kUp, kDown, kLeft, kRight});
}

Vec2 GetRandomFaction(Vec2 nowFaction, Vec2 notTurnDirection) {
    if (Same(nowFaction, kUp) || Same(nowFaction, kDown)) return EitherBut(kLeft, kRight, notTurnDirection);
    if (Same(nowFaction, kLeft) || Same(nowFaction, kRight)) return EitherBut(kUp, kDown, notTurnDirection);
    engine::console::Error("遍历错误");
    return Vec2(0);
}

Vec2 GetRandomMapPos(Vec2 mapSideReally) {
    const float x = engine::Rng().Range(-mapSideReally.x, mapSideReally.x);
    const float y = engine::Rng().Range(-mapSideReally.y, mapSideReally.y);
    return {x, y};
}

}  // namespace GameData
