#include "engine/core/random.h"

namespace engine {

// A Weyl sequence through a 64-bit mixer: any seed is as good as any other.
std::uint64_t Random::Next() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return mixed ^ (mixed >> 31);
}

float Random::Value() {
    constexpr int bits = 24;
    return static_cast<float>(Next() >> (64 - bits)) / static_cast<float>((1 << bits) - 1);
}

int Random::Range(int from, int to) {
    if (to <= from) return from;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(to) - from);
    return static_cast<int>(from + static_cast<std::int64_t>(Next() % span));
}

}  // namespace engine
