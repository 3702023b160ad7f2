#pragma once

#include "frame/Acquisition.h"
#include "geometry/Modeler.h"

KOV_HANDLE(KOVI2DAssocSelection);

// What a pick gives in a host that shows 3D models beside the drawing. This one has none of its own.

/// 2D geometry that stands for an element of a 3D model.
class KOVI2DAssocSelection : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DAssocSelection);
};

/// Picks whole objects, such as products, in place of their geometry.
class KOVSelectPathAgent : public KOVPathElementAgent
{
    KOV_HOST_CLASS(KOVSelectPathAgent, KOVPathElementAgent);

    using KOVPathElementAgent::KOVPathElementAgent;
};

/// A filter that changes how the view of its agent's candidate is generated, and leaves the pick to the next agent.
class KOVHuxChangeRepModeFilter
{
public:
    enum class Mode
    {
        /// The view becomes approximate.
        Visualization = 1,
        /// The view becomes exact.
        Edit = 2
    };

    explicit KOVHuxChangeRepModeFilter(Mode mode) : _mode(mode) {}

    bool operator()(KOVDialogAgent* agent) const;

private:
    Mode _mode;
};
