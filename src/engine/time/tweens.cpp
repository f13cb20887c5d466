/*
 * Moves the running tweens on: progress follows from the elapsed time, the value is interpolated,
 * and the setter writes it to the target. An empty target marks a tween as ended, whether
 * completed, killed or bereft of its target, and such records go back to the pool after the walk.
 */
#include "engine/time/tweens.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

float Eased(Ease ease, double share) {
    // The quadratic ease starts fast and slows down: a share of 0.5 gives 0.75.
    return static_cast<float>(ease == Ease::Linear ? share : share * (2 - share));
}

/// 0 at the tween's start value and 1 at its end value; an incremental loop goes beyond.
float Progress(const Tweens::Record& tween) {
    if (tween.seconds <= 0) return 1;
    const double turns = tween.elapsed / tween.seconds;
    if (!tween.loop) return Eased(tween.ease, std::min(turns, 1.0));
    const double whole = std::floor(turns);
    // After 2.5 turns with the quadratic ease this is 2 + 0.75, so the value keeps moving past the
    // end.
    if (tween.loop == Loop::Incremental) return static_cast<float>(whole) + Eased(tween.ease, turns - whole);
    // Odd turns run backwards: at 1.25 turns the share is 0.75.
    const bool returning = std::fmod(whole, 2) != 0;
    return Eased(tween.ease, returning ? 1 - (turns - whole) : turns - whole);
}

}  // namespace

// The new record has no target yet; it must get one before the next advance, which would otherwise
// free it.
Tweens::Record& Tweens::Add() {
    const Handle<Tween> id = pool.Take();
    Record& tween = pool.At(id);
    tween.id = id;
    return *running.emplace_back(&tween);
}

void Tweens::KillAllOf(const Object& target) {
    for (Record* tween : running) {
        if (tween->target == &target) tween->target = nullptr;
    }
}

int Tweens::RunningCount() const {
    return static_cast<int>(std::ranges::count_if(running, [](const Record* tween) { return tween->target.Get(); }));
}

void Tweens::Advance(float seconds) {
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Record& tween = *running[i];
        if (!tween.target) continue;
        tween.elapsed += seconds;
        const float progress = Progress(tween);
        TweenValue value;
        for (std::size_t c = 0; c < value.size(); ++c) value[c] = std::lerp(tween.from[c], tween.to[c], progress);
        tween.set(*tween.target, value);

        // Without a duration even a looping tween ends in its first advance, at its end value.
        if (tween.seconds > 0 && (tween.loop || tween.elapsed < tween.seconds)) continue;
        // Emptied before the call, so that the tween already counts as ended inside it.
        tween.target = nullptr;
        if (tween.onComplete) tween.onComplete();
    }
    std::erase_if(running, [this](Record* tween) {
        if (tween->target) return false;
        pool.Give(tween->id);
        return true;
    });
}

}  // namespace engine
