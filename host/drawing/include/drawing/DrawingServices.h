#pragma once

#include "system/Object.h"

KOV_HANDLE(KOVIDrawingServices);

/// Objects that a drawing keeps under a name, each a reference to something outside it. Undo takes a change back.
class KOVIDrawingServices : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrawingServices);

    /// The 3D document (a part or a product) that 3D specifications pasted into the drawing refer to.
    static constexpr const char* Reference3DName = "Migration3DDocReference";

    /// An empty handle when nothing is kept under that name.
    virtual KOVBaseUnknown_var GetNamedObject(const KOVString& name) const = 0;
    /// An empty handle forgets the name.
    virtual void SetNamedObject(const KOVString& name, const KOVBaseUnknown_var& object) = 0;
};
