#pragma once

#include "engine/core/node.h"
#include "engine/core/world.h"

namespace VelkFrame {

/// The base of a manager `T`. The first one that is created becomes `Instance`, until its node is destroyed; a later
/// one stays an ordinary component.
template <class T, class Base = engine::Component>
class SingletonMono : public Base {
public:
    using Base::Base;

    /// An override calls this first.
    void OnCreate() override {
        Base::OnCreate();
        if (!Instance) Instance = static_cast<T*>(this);
    }

    static inline engine::Ref<T> Instance;
};

/// The base of a manager whose template fills in dictionaries. Templates are code, so that takes nothing more.
template <class T, class Base = engine::Component>
using SingletonMonoSerialized = SingletonMono<T, Base>;

/// A plain object of which the world has one, made on first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return engine::WorldState<T>(); }
};

}  // namespace VelkFrame
