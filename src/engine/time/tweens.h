#pragma once

#include <optional>
#include <vector>

#include "engine/core/slot_table.h"
#include "engine/time/tween.h"

namespace engine {

/// Advances the world's tweens, in the order of their creation.
class Tweens {
public:
    struct Record : InSmallMemory {
        Handle<Tween> id;
        /// Empty once the tween has ended.
        Ref<Object> target;
        TweenValue from{};
        TweenValue to{};
        TweenSetter set = nullptr;
        float seconds = 0;
        double elapsed = 0;
        Ease ease = Ease::OutQuad;
        std::optional<Loop> loop;
        std::function<void()> onComplete;
    };

    Record& Add();
    /// The record of a tween that has not been freed yet, or null.
    Record* Get(Handle<Tween> id) const { return pool.Get(id); }
    void KillAllOf(const Object& target);
    int RunningCount() const;
    /// For looking at what runs; those that ended in this frame may still be among them.
    const std::vector<Record*>& Records() const { return running; }
    void Advance(float seconds);

private:
    SlotTable<Record, Tween> pool;
    std::vector<Record*> running;
};

}  // namespace engine
