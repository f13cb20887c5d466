#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "engine/core/handle.h"
#include "engine/core/prefetch.h"
#include "engine/core/small_memory.h"
#include "engine/core/world.h"

namespace engine {

namespace detail {
[[noreturn]] void ThrowEmptyRef();
}  // namespace detail

/// Something that a `Ref` can point to. Lives in a world, and is named there by a handle.
class Object : public InSmallMemory {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    /// Frees its slot in the present world's table, and does nothing once no world is left. A give-back that the
    /// table refuses, as that of an object which outlived its world into the next, is written to the console as an
    /// error, and the slot is left as it was.
    virtual ~Object();

    /// False once destroyed; the memory of nodes and components lasts until the frame ends.
    bool IsAlive() const { return IsAlive(handle); }

protected:
    /// Empties every `Ref` to this object.
    void EndLife();

private:
    template <class>
    friend class Ref;

    /// Whether the object of this handle lives in the present world. Nothing lives once no world does.
    static bool IsAlive(Handle<Object> object) {
        const World* world = World::IfAny();
        return world && world->Objects().IsAlive(object);
    }

    Handle<Object> handle;
};

/// A weak handle: reads as null once its object is destroyed, and throws when it is followed then.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : object(target) {
        if (target) handle = static_cast<const Object&>(*target).handle;
    }
    template <class U>
        requires(!std::same_as<T, U> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return object && Object::IsAlive(handle) ? object : nullptr; }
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
        if (object) engine::Prefetch(World::Current().Objects().At(handle.index));
    }
    /// Whether it was ever pointed at an object, be that destroyed by now.
    bool IsSet() const { return object != nullptr; }

private:
    T* object = nullptr;
    Handle<Object> handle;
};

}  // namespace engine
