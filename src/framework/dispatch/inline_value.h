#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace VelkFrame {

/// Holds a small, trivially copyable value of any type without allocating. Two are equal when type and bytes are.
/// Where the compiler cannot clear a value's padding, it takes only values without any.
class InlineValue {
public:
    InlineValue() = default;
    template <class T>
    static InlineValue Of(const T& value) {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= kSize && alignof(T) <= alignof(void*),
                      "hold only a few pointers, numbers or Refs");
#if !__has_builtin(__builtin_clear_padding)
        // Padding holds whatever lay there before, and would make equal values unequal.
        static_assert(std::is_empty_v<T> || std::has_unique_object_representations_v<T>,
                      "this compiler cannot clear padding: hold a value that fills all its bytes");
#endif
        InlineValue held;
        held.type = &typeTag<T>;
        if constexpr (!std::is_empty_v<T>) {
            [[maybe_unused]] T* copy = std::construct_at(reinterpret_cast<T*>(held.bytes.data()), value);
#if __has_builtin(__builtin_clear_padding)
            __builtin_clear_padding(copy);
#endif
        }
        return held;
    }

    /// `T` is the type that it was made of.
    template <class T>
    const T& As() const {
        return *std::launder(reinterpret_cast<const T*>(bytes.data()));
    }
    bool operator==(const InlineValue&) const = default;

private:
    static constexpr std::size_t kSize = 4 * sizeof(void*);
    /// Its address stands for the type.
    template <class>
    static inline char typeTag = 0;

    const char* type = nullptr;
    alignas(void*) std::array<unsigned char, kSize> bytes{};
};

}  // namespace VelkFrame
