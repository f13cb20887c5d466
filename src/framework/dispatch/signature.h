#pragma once

#include <tuple>

namespace VelkFrame {

/// The parameters of a function, a method or a lambda, as a tuple type; of a method also its class.
template <class F>
struct Signature : Signature<decltype(&F::operator())> {};

template <class R, class... Args, bool NoThrow>
struct Signature<R (*)(Args...) noexcept(NoThrow)> {
    using Parameters = std::tuple<Args...>;
};

template <class R, class C, class... Args, bool NoThrow>
struct Signature<R (C::*)(Args...) noexcept(NoThrow)> {
    using Class = C;
    using Parameters = std::tuple<Args...>;
};

template <class R, class C, class... Args, bool NoThrow>
struct Signature<R (C::*)(Args...) const noexcept(NoThrow)> : Signature<R (C::*)(Args...)> {};

template <class F>
using ParametersOf = typename Signature<F>::Parameters;

}  // namespace VelkFrame
