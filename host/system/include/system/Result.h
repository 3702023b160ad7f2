/*
 * Gives operations one signed integer for their outcome and tests it by sign alone, so S_FALSE,
 * being 1, still counts as success.
 */
#pragma once

#include <cstdint>

/// What an operation answers: any negative code is a failure.
using KOVResult = std::int32_t;

inline constexpr KOVResult S_OK = 0;
inline constexpr KOVResult S_FALSE = 1;
// The cast wraps the code below zero: 0x80004005, for example, becomes -2147467259.
inline constexpr KOVResult E_NOTIMPL = static_cast<KOVResult>(0x80004001);
inline constexpr KOVResult E_FAIL = static_cast<KOVResult>(0x80004005);
inline constexpr KOVResult E_UNEXPECTED = static_cast<KOVResult>(0x8000FFFF);
inline constexpr KOVResult E_INVALIDARG = static_cast<KOVResult>(0x80070057);

constexpr bool Succeeded(KOVResult result)
{
    return result >= 0;
}

constexpr bool Failed(KOVResult result)
{
    return result < 0;
}
