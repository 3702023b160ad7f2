#pragma once

#include "frame/Handle.h"

#include <array>

// Where a dimension manipulator finds its handles. It owns them as a manipulator agent; those that its style leaves out
// are null.

/// The handle at the top of an extension line, or at its bottom.
struct TopAndBottomHandle
{
    enum class Kind
    {
        OverRun = 0,
        Blanking = 1
    };

    Kind kind = Kind::OverRun;
    int line = 0;
    KOVWeak<KOVVisuHandle> handle;
};

/// The handles of one extension line.
struct PreviewLdr
{
    KOVWeak<KOVVisuHandle> ambiguity;
    TopAndBottomHandle overRun;
    TopAndBottomHandle blanking;
};

/// The handles of the dimension line and the value.
struct PreviewLdc
{
    KOVHandle<KOVRep> rep;
    KOVWeak<KOVVisuHandle> move;
    KOVWeak<KOVVisuHandle> textBefore;
    KOVWeak<KOVVisuHandle> textAfter;
    KOVWeak<KOVVisuHandle> value;
    KOVWeak<KOVVisuHandle> line;
    KOVWeak<KOVVisuHandle> leader;
    KOVWeak<KOVVisuHandle> secondaryPart;
    /// Marks a value that has snapped into place. No style asks for it.
    KOVWeak<KOVVisuHandle> anchor;
    KOVWeak<KOVVisuHandle> foreshortened;
};

struct PreviewCote
{
    PreviewLdc dimension;
    std::array<PreviewLdr, 2> lines;
};
