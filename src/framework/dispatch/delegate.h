#pragma once

#include <concepts>
#include <utility>

#include "engine/core/object.h"
#include "framework/dispatch/inline_value.h"
#include "framework/dispatch/signature.h"

namespace VelkFrame {

/// A callback that never allocates and can be compared, so that it can be taken off a list again. It is made of a
/// `Bind`, a function, or a small lambda; lambdas are equal when they come from one expression with equal captures.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    template <class F>
        requires(!std::same_as<F, Delegate> && std::invocable<const F&, Args...>)
    Delegate(F function) : callable(InlineValue::Of(function)), call(&Call<F>) {}

    /// An empty one does nothing.
    void operator()(Args... args) const {
        if (call) call(callable, std::forward<Args>(args)...);
    }
    bool operator==(const Delegate& other) const { return callable == other.callable; }

private:
    template <class F>
    static void Call(const InlineValue& held, Args... args) {
        held.As<F>()(std::forward<Args>(args)...);
    }

    InlineValue callable;
    void (*call)(const InlineValue&, Args...) = nullptr;
};

/// What `Bind` makes.
template <auto Method, class Parameters = ParametersOf<decltype(Method)>>
struct BoundMethod;

template <auto Method, class... Args>
struct BoundMethod<Method, std::tuple<Args...>> {
    using Class = typename Signature<decltype(Method)>::Class;

    void operator()(Args... args) const {
        if (Class* object = target) (object->*Method)(std::forward<Args>(args)...);
    }

    std::conditional_t<std::derived_from<Class, engine::Object>, engine::Ref<Class>, Class*> target;
};

/// A method on an object, as a listener: `Bind<&Foo::Bar>(this)`. On a destroyed component it does nothing.
template <auto Method>
BoundMethod<Method> Bind(typename BoundMethod<Method>::Class* object) {
    return {object};
}

}  // namespace VelkFrame
