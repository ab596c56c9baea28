#pragma once
// A member that a description's designated initializer must name. Its default constructor is
// explicit, so that a braced description that leaves it out does not compile ("converting to
// 'Required<…>' from initializer list would use explicit constructor"), while a declared but not
// yet described value (`KindSpec kind;`) still starts empty. Misplaced designators are refused by
// the language itself, as out of declaration order.

#include <type_traits>
#include <utility>

template <class T, bool = std::is_class_v<T>>
struct Required : T {
    explicit Required() = default;
    template <class... Args>
        requires(sizeof...(Args) > 0) && std::is_constructible_v<T, Args&&...>
    Required(Args&&... args) : T(std::forward<Args>(args)...)
    {
    }
};

// Numbers and enumerations are read through their value.
template <class T>
struct Required<T, false> {
    explicit Required() = default;
    Required(T v) : value(v) {}
    operator T() const { return value; }
    T value{};
};
