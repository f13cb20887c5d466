/*
 * Turns scaled game time into a place within a clip, separately on each layer. Nothing is advanced
 * per frame: playing a clip notes the time, and sampling works out the progress from it. Only a
 * clip that does not loop gets a routine, which waits for its end and then calls the listener.
 */
#include "engine/graphics/animator.h"

#include <algorithm>

#include "engine/time/clock.h"

namespace engine {
namespace {

/// Frame times that should add up to a clip's length may fall short of it by rounding.
constexpr double kRounding = 1e-6;

}  // namespace

Animator::Animator(const AnimationSet& clips, std::string_view startState) : set(&clips), start(startState) {}

void Animator::Play(std::string_view state, int layer) {
    Layer& playing = layers.at(static_cast<std::size_t>(layer));
    // The watch reads its layer through a pointer, so one left running would measure the new clip.
    playing.endWatch.Stop();
    const auto found = std::ranges::find(*set, state, &AnimationClip::name);
    playing = {.clip = found == set->end() ? nullptr : &*found, .since = Time().now};
    if (playing.clip && !playing.clip->loop && IsActiveAndEnabled())
        playing.endWatch = StartRoutine(WatchEnd(&playing));
}

std::string_view Animator::State(int layer) const {
    const AnimationClip* clip = layers.at(static_cast<std::size_t>(layer)).clip;
    return clip ? std::string_view(clip->name) : std::string_view();
}

void Animator::SetSpeed(float value) {
    for (Layer& layer : layers) {
        // Banks what ran at the old speed. After 2 seconds at speed 1, a further second at speed 2
        // gives 4, not 6.
        layer.played = Played(layer);
        layer.since = Time().now;
    }
    speed = value;
}

std::pair<const AnimationClip*, float> Animator::Sample(int layer) const {
    const Layer& playing = layers.at(static_cast<std::size_t>(layer));
    if (!playing.clip) return {nullptr, 0};
    if (playing.clip->seconds <= 0) return {playing.clip, 1};
    const double rounds = Played(playing) / playing.clip->seconds;
    // At 2.5 seconds of a 2 second clip, a loop gives 0.25 and any other clip 1.
    return {playing.clip, playing.clip->loop ? rounds - std::floor(rounds) : std::clamp(rounds, 0.0, 1.0)};
}

void Animator::OnEnable() {
    layers = {};
    Play(start);
}

void Animator::OnDisable() {
    for (const Layer& layer : layers) layer.endWatch.Stop();
}

double Animator::Played(const Layer& layer) const {
    return layer.played + (Time().now - layer.since) * speed;
}

Routine Animator::WatchEnd(const Layer* layer) {
    do {
        co_await Wait::Frames(1);
    } while (Played(*layer) + kRounding < layer->clip->seconds);
    // A copy, since the listener may replace itself.
    if (const auto listener = onClipEnd) listener();
}

}  // namespace engine
