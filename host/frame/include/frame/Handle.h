#pragma once

#include "frame/Manipulator.h"

/// A manipulator that can be seen: by a representation of its own above the sheet, or by covering elements of the
/// drawing. It can be grabbed from its construction until its destruction is asked for.
class KOVVisuHandle : public KOVManipulator
{
    KOV_HOST_CLASS(KOVVisuHandle, KOVManipulator);

    KOVVisuHandle(KOVCommand* father, const KOVString& name,
                  ManipulationStyle style = ManipulationStyle::FreeTranslation);
    ~KOVVisuHandle() override;

    /// The handle that last covered the element, or null.
    static KOVVisuHandle* FindCovering(const KOVBaseUnknown* element);

    /// Makes all that the element draws a part of this handle, however often it is redrawn.
    void CoverElement(KOVBaseUnknown* element);
    /// Replaces what the handle shows, given in sheet coordinates. It shows at once.
    void SetNewHandleRepresentation(const KOVHandle<KOVRep>& rep, bool pickable = true);
    /// Null until it has been given one.
    KOVRep* GetRep() const { return _rep.Get(); }

    void RequestDelayedDestruction() override;

private:
    void Withdraw();

    KOVWeak<KOVViewer> _viewer;
    KOVHandle<KOVRep> _rep;
    std::vector<KOVBaseUnknown_var> _covered;
};
using KOV2DVisuHandle = KOVVisuHandle;
