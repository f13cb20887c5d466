#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

/// Names one life of one slot of a `HandleTable<T>`, a table of `T`s. A handle of one kind does not convert to
/// another kind, but a braced pair of numbers makes a handle of whatever kind is asked for, and nothing tells two
/// tables of one kind apart. The table moves the slot's generation on when that life ends, and from then on the
/// handle reads as stale: this is how the engine asks whether anything is still there. `T` only names the kind; it
/// may be incomplete.
template <class T>
struct Handle {
    /// Names nothing in any table, since tables start their generations above 0.
    static const Handle kNone;

    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    bool operator==(const Handle&) const = default;
    explicit operator bool() const { return generation != 0; }
};

template <class T>
inline constexpr Handle<T> Handle<T>::kNone{};

/// The free slots of a table, handed out lowest first: what is made together then lies together and in order,
/// also after a teardown has freed its slots in another order.
class FreeSlots {
public:
    /// A free slot, or `count` when none is: the caller then grows its table by one.
    std::uint32_t Take(std::uint32_t count) {
        if (free.empty()) return count;
        std::ranges::pop_heap(free, std::greater{});
        const std::uint32_t index = free.back();
        free.pop_back();
        return index;
    }
    void Reserve(std::size_t count) { free.reserve(count); }
    void Give(std::uint32_t index) {
        free.push_back(index);
        std::ranges::push_heap(free, std::greater{});
    }

private:
    std::vector<std::uint32_t> free;
};

namespace detail {

/// Above every generation that a handle table which has ended handed out, whatever its kind.
inline std::uint32_t handleCeiling = 0;

[[noreturn]] void RefuseGiveBack(std::uint32_t index, std::uint32_t generation, const char* why);
/// Writes the refusal to the console as an error, since a destructor may not throw.
void ReportGiveBack(std::uint32_t index, std::uint32_t generation, const char* why) noexcept;

}  // namespace detail

/// Hands out slots, lowest first, and names each life of a slot by a `Handle<T>`. A slot is taken by its owner, may
/// live several lives while it is taken (a node is switched off and on again), and is given back by the handle with
/// which it was taken. Every table starts its generations above all that the tables of the process which have ended
/// by then handed out, so a handle that outlives its table, kept in a static say, names nothing in any later one.
/// Tables that live at the same time start alike.
template <class T>
class HandleTable {
public:
    using Id = Handle<T>;

    HandleTable() : first(detail::handleCeiling + 1) {}
    HandleTable(const HandleTable&) = delete;
    HandleTable& operator=(const HandleTable&) = delete;
    ~HandleTable() { detail::handleCeiling = std::max({detail::handleCeiling, highest, first}); }

    /// Room for so many slots, taken now rather than while they are being handed out.
    void Reserve(std::size_t count) {
        lives.reserve(count);
        takenAs.reserve(count);
        free.Reserve(count);
    }
    /// The first life of a free slot; this handle also gives the slot back.
    Id Take() {
        const std::uint32_t index = free.Take(Count());
        if (index == Count()) {
            lives.push_back(first);
            takenAs.push_back(0);
        }
        takenAs[index] = lives[index];
        return {index, lives[index]};
    }
    /// Ends the life that `life` names; the slot stays taken, and its next life starts at once. Does nothing to a
    /// stale handle.
    void End(Id life) {
        if (IsAlive(life)) MoveOn(life.index);
    }
    /// Ends the slot's present life and frees it, to be taken again. Throws, in every build, for a slot beyond the
    /// table's, for a slot that is free, and for a generation other than the one with which the slot was taken: each
    /// would hand one slot to two owners, or read out of range. That handle gives the slot back also once its life
    /// has ended, and only the numbers are checked: another table's handle whose numbers match is taken too.
    void Give(Id taken) {
        if (const char* why = Refusal(taken)) detail::RefuseGiveBack(taken.index, taken.generation, why);
        Free(taken.index);
    }
    /// `Give` for a destructor, which may not throw: what `Give` refuses is written to the console as an error
    /// instead, and changes nothing, so the slot stays with whoever has it. Says whether the slot was freed.
    bool GiveOrReport(Id taken) noexcept {
        if (const char* why = Refusal(taken)) {
            detail::ReportGiveBack(taken.index, taken.generation, why);
            return false;
        }
        Free(taken.index);
        return true;
    }

    bool IsAlive(Id life) const { return life.index < lives.size() && lives[life.index] == life.generation; }
    /// The present life of a taken slot.
    Id Life(std::uint32_t index) const { return {index, lives[index]}; }
    /// Where the generation of a slot lies, for asking the processor to fetch it ahead.
    const std::uint32_t* At(std::uint32_t index) const { return lives.data() + index; }
    /// How many slots it has had, free or taken.
    std::uint32_t Count() const { return static_cast<std::uint32_t>(lives.size()); }

private:
    /// Why a give-back by `taken` is refused, or null when it is not.
    const char* Refusal(Id taken) const {
        if (taken.index >= Count()) return "to a table that has no such slot";
        if (takenAs[taken.index] == 0) return "while it was free: it was given back twice";
        if (takenAs[taken.index] != taken.generation) return "by a stale handle: another owner has it now";
        return nullptr;
    }
    void Free(std::uint32_t index) {
        MoveOn(index);
        takenAs[index] = 0;
        free.Give(index);
    }
    void MoveOn(std::uint32_t index) { highest = std::max(highest, ++lives[index]); }

    std::uint32_t first;
    std::uint32_t highest = 0;
    /// The generation of each slot's present life.
    std::vector<std::uint32_t> lives;
    /// The generation with which each slot was taken, or 0 while it is free.
    std::vector<std::uint32_t> takenAs;
    FreeSlots free;
};

}  // namespace engine
