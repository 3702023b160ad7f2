#pragma once

#include <type_traits>

/// Makes an enumeration a word of bits, with |, &, ~ and HasAny. Stands in the enumeration's namespace.
#define KOV_FLAGS(Enum)                                                                                                \
    constexpr Enum operator|(Enum a, Enum b)                                                                           \
    {                                                                                                                  \
        return Enum(std::underlying_type_t<Enum>(a) | std::underlying_type_t<Enum>(b));                                \
    }                                                                                                                  \
    constexpr Enum operator&(Enum a, Enum b)                                                                           \
    {                                                                                                                  \
        return Enum(std::underlying_type_t<Enum>(a) & std::underlying_type_t<Enum>(b));                                \
    }                                                                                                                  \
    constexpr Enum operator~(Enum a)                                                                                   \
    {                                                                                                                  \
        return Enum(~std::underlying_type_t<Enum>(a));                                                                 \
    }                                                                                                                  \
    constexpr Enum& operator|=(Enum& a, Enum b)                                                                        \
    {                                                                                                                  \
        return a = a | b;                                                                                              \
    }                                                                                                                  \
    constexpr Enum& operator&=(Enum& a, Enum b)                                                                        \
    {                                                                                                                  \
        return a = a & b;                                                                                              \
    }                                                                                                                  \
    constexpr bool HasAny(Enum word, Enum bits)                                                                        \
    {                                                                                                                  \
        return (word & bits) != Enum{};                                                                                \
    }                                                                                                                  \
    static_assert(std::is_enum_v<Enum>)
