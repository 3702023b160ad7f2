#pragma once

#include "drawing/Views.h"
#include "frame/Selection.h"

/// Offers each target of a painting to `paint`, from the last to the first, as the painter's copies all walk them. A
/// target whose view can't be edited, or that `paint` refuses by answering false, leaves the set.
template <class Paint>
void KOVPaintTargets(KOVSO& targets, Paint paint)
{
    const std::vector<KOVSO::Path> paths = targets.GetElements();
    for (auto path = paths.rbegin(); path != paths.rend(); ++path) {
        const KOVBaseUnknown_var leaf = (*path)->Leaf();
        if (!leaf || KOVHuxViewEditability::IsEditable(leaf) != S_OK || !paint(leaf))
            targets.RemoveElement(path->Get());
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
