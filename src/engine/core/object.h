#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/prefetch.h"
#include "engine/core/small_memory.h"

namespace engine {

namespace detail {
/// The current generation of every slot. It outlives the worlds, so a `Ref` into a world that has ended reads empty.
inline std::vector<std::uint32_t> generations;
[[noreturn]] void ThrowEmptyRef();
}  // namespace detail

/// Something that a `Ref` can point to.
class Object : public InSmallMemory {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// False once destroyed; the memory of nodes and components lasts until the frame ends.
    bool IsAlive() const { return detail::generations[slot] == generation; }

protected:
    /// Empties every `Ref` to this object.
    void Retire();

private:
    template <class>
    friend class Ref;

    std::uint32_t slot;
    std::uint32_t generation;
};

/// A weak handle: reads as null once its object is destroyed, and throws when it is followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : object(target) {
        if (!target) return;
        const Object& base = *target;
        slot = base.slot;
        generation = base.generation;
    }
    template <class U>
        requires(!std::same_as<T, U> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return object && detail::generations[slot] == generation ? object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* alive = Get();
        if (!alive) detail::ThrowEmptyRef();
        return *alive;
    }
    /// Asks the processor to fetch the object's memory, and what tells whether it lives, ahead of their use. Harmless
    /// when the object is gone.
    void Prefetch() const {
        engine::Prefetch(object);
        if (object) engine::Prefetch(&detail::generations[slot]);
    }
    /// Whether it was ever pointed at an object, be that destroyed by now.
    bool IsSet() const { return object != nullptr; }

private:
    T* object = nullptr;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace engine
