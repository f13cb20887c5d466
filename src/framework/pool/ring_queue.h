#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace VelkFrame {

/// First in, first out. Unlike `std::queue` it allocates only when it outgrows its largest size so far.
template <class T>
class RingQueue {
public:
    int Count() const { return static_cast<int>(count); }
    /// 0 is the oldest.
    const T& operator[](int index) const { return slots[SlotOf(static_cast<std::size_t>(index))]; }

    void Enqueue(T value) {
        if (count == slots.size()) Grow();
        slots[SlotOf(count++)] = std::move(value);
    }
    /// The queue must not be empty.
    T Dequeue() {
        T oldest = std::exchange(slots[head], T());
        head = SlotOf(1);
        --count;
        return oldest;
    }
    void Clear() {
        while (count > 0) Dequeue();
    }

private:
    std::size_t SlotOf(std::size_t index) const { return (head + index) % slots.size(); }
    void Grow() {
        std::rotate(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(head), slots.end());
        head = 0;
        slots.resize(2 * count + 4);
    }

    std::vector<T> slots;
    std::size_t head = 0;
    std::size_t count = 0;
};

}  // namespace VelkFrame
