#pragma once

#include "drawing/Views.h"
#include "frame/Selection.h"

#include <iterator>

/// Offers each target of a painting to `paint`, from the last to the first, as the painter's copies all walk them. A
/// target whose view can't be edited, or that `paint` refuses by answering false, leaves the set.
template <class Paint>
void KOVPaintTargets(KOVSO& targets, Paint paint)
{
    // Walked in place: a large selection is not copied, and taking a target out leaves the others where they are.
    for (auto after = targets.end(); after != targets.begin();) {
        const KOVSO::Path path = *std::prev(after);
        const KOVBaseUnknown_var leaf = path->Leaf();
        if (!leaf || KOVHuxViewEditability::IsEditable(leaf) != S_OK || !paint(leaf))
            targets.RemoveElement(path.Get());
        else
            --after;
    }
}

/// Copies one value from one face of an element to the same face of another.
template <class Face>
using KOVPaintCopy = void (*)(const KOVHandle<Face>& from, const KOVHandle<Face>& to);

template <class Face, auto Get, auto Set>
void KOVPaintValue(const KOVHandle<Face>& from, const KOVHandle<Face>& to)
{
    ((*to).*Set)(((*from).*Get)());
}

/// Runs the copies of a table in order, when both elements have the face.
template <class Face, std::size_t count>
void KOVPaintGroup(const KOVHandle<Face>& from, const KOVHandle<Face>& to, const KOVPaintCopy<Face> (&copies)[count])
{
    if (!from || !to)
        return;
    for (const KOVPaintCopy<Face> copy : copies)
        copy(from, to);
}
