/*
 * Wraps a std::vector so that callers count from 1 while the storage counts from 0. Indexing and
 * removal by position go through Offset, which checks and converts; Locate converts the other way.
 * Range loops use the vector's own iterators, which bypass that check and are invalidated as a
 * vector's are.
 */
#pragma once

#include "system/Object.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

[[noreturn]] void KOVThrowBadPosition(int position, int size);

/// The list of the host's interfaces. Positions count from 1; one outside the list raises a host error.
template <class T>
class KOVList
{
public:
    using value_type = T;
    using const_iterator = typename std::vector<T>::const_iterator;

    KOVList() = default;
    KOVList(std::initializer_list<T> items) : _items(items) {}
    KOVList(std::vector<T> items) : _items(std::move(items)) {}

    int Size() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    T& operator[](int position) { return _items[Offset(position)]; }
    const T& operator[](int position) const { return _items[Offset(position)]; }
    /// The position of the first equal item, or 0.
    int Locate(const T& item) const
    {
        const auto found = std::find(begin(), end(), item);
        // In {7, 9}, the item 9 lies at offset 1 and gives 2; the 0 for a missing item is a
        // position that Offset rejects.
        return found == end() ? 0 : static_cast<int>(found - begin()) + 1;
    }

    void Append(T item) { _items.push_back(std::move(item)); }
    void RemovePosition(int position) { _items.erase(_items.begin() + Offset(position)); }
    // Compares with a copy, since the item may refer to an element of this list, which erasing
    // would overwrite midway.
    void RemoveValue(const T& item) { std::erase(_items, T(item)); }
    void RemoveAll() { _items.clear(); }

    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    bool operator==(const KOVList&) const = default;

private:
    std::size_t Offset(int position) const
    {
        // Must precede the cast, where position 0 would wrap to a huge offset; an empty list
        // rejects every position.
        if (position < 1 || position > Size())
            KOVThrowBadPosition(position, Size());
        return static_cast<std::size_t>(position - 1);
    }

    std::vector<T> _items;
};

using KOVRawCollint = KOVList<int>;
using KOVRawColldouble = KOVList<double>;
using KOVRawCollPV = KOVList<void*>;
using KOVListValKOVString = KOVList<KOVString>;
using KOVListValKOVUnicodeString = KOVList<KOVUnicodeString>;
using KOVListValKOVBaseUnknown_var = KOVList<KOVBaseUnknown_var>;
