#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

namespace VelkFrame {

/// A plain object of any class, or none, as the pools keep it.
class PooledObject {
public:
    PooledObject() = default;
    PooledObject(std::nullptr_t) {}
    template <class T>
    PooledObject(std::shared_ptr<T> held) {
        if (!held) return;
        T& target = *held;
        type = &typeid(target);
        if constexpr (std::is_polymorphic_v<T>) {
            object = std::dynamic_pointer_cast<void>(held);
        } else {
            object = std::move(held);
        }
    }

    explicit operator bool() const { return object != nullptr; }
    /// Its most derived class.
    const std::type_info& Type() const { return *type; }
    /// Throws `std::invalid_argument` unless it is none or of exactly that class.
    void Expect(const std::type_info& expected) const;
    template <class T>
    std::shared_ptr<T> As() const {
        Expect(typeid(T));
        return std::static_pointer_cast<T>(object);
    }

private:
    std::shared_ptr<void> object;
    const std::type_info* type = &typeid(void);
};

}  // namespace VelkFrame
