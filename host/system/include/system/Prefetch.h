#pragma once

#include <cstddef>
#include <utility>

/// For a walk over many objects that lie far apart in memory, before the one at `index` of `count` is used: asks
/// `fetch(i, step)` for step 0 of the object twelve places ahead, step 1 of the one eight ahead and step 2 of the one
/// four ahead, where each step reaches one pointer further than the one before (see KOVBaseUnknown::Prefetch). The
/// processor then has what the walk reads by the time it gets there.
template <class Fetch>
void KOVPrefetchAhead(std::size_t index, std::size_t count, Fetch fetch)
{
    for (const auto& [step, ahead] : {std::pair<int, std::size_t>(0, 12), {1, 8}, {2, 4}}) {
        if (index + ahead < count)
            fetch(index + ahead, step);
    }
}
