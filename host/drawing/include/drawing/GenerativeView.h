#pragma once

#include "drawing/Generated.h"

KOV_HANDLE(KOVIDftGenView);
KOV_HANDLE(KOVIMf3DAxisSystem);
KOV_HANDLE(KOVIMf3DAxisSystemManager);

/// An axis system of a part. Its name is its KOVIAlias.
class KOVIMf3DAxisSystem : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIMf3DAxisSystem);

    /// From its coordinates to the absolute ones.
    virtual KOVMathTransformation GetAxes() const = 0;
};

/// The axis systems of a part, one of which may be current.
class KOVIMf3DAxisSystemManager : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIMf3DAxisSystemManager);

    /// Oldest first.
    virtual std::vector<KOVIMf3DAxisSystem_var> GetAxisSystems() const = 0;
    /// An empty handle is none.
    virtual KOVIMf3DAxisSystem_var GetCurrentAxisSystem() const = 0;
    virtual void SetCurrentAxisSystem(const KOVIMf3DAxisSystem_var& axes) = 0;

    /// Into the current axis system; unchanged when there is none.
    KOVMathPoint ConvertFromAbsolute(KOVMathPoint point) const
    {
        const KOVIMf3DAxisSystem_var current = GetCurrentAxisSystem();
        return current ? current->GetAxes().Inverse() * point : point;
    }
};

/// A face of every view: what it knows of the 3D model behind it.
class KOVIDftGenView : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftGenView);

    /// Empty for a view that is not generated.
    virtual KOVIMf3DAxisSystemManager_var GetAxisSystemManager() const = 0;
    /// In its part's coordinates; nothing for an item that is not the image of a vertex.
    virtual std::optional<KOVMathPoint> Get3DPoint(const KOVIDrawItem_var& item) const = 0;
    /// From the coordinates of the item's part to the absolute ones.
    virtual KOVMathTransformation GetPlacementTransformation(const KOVIDrawItem_var& item) const = 0;
};

/// Where a point would be if nothing had been left out of its view; nothing without a view.
std::optional<KOVMathPoint2D> GetPointInUnbreakView(const KOVIView_var& view, KOVMathPoint2D point);

namespace KOVDrwGeneration {

/// Places a product for the vertices that are declared from then on.
void DeclarePlacement(const KOVIView_var& view, const KOVUnicodeString& product,
                      const KOVMathTransformation& placement);
/// Generates its image on the view's plane.
KOVIDrawItem_var DeclareVertex(const KOVIView_var& view, KOVMathPoint inPart, const Source& source);
KOVIMf3DAxisSystem_var DeclareAxisSystem(const KOVIView_var& view, const KOVUnicodeString& name,
                                         const KOVMathTransformation& axes);
/// What lies beyond `at`, in the direction of `leftOut`, is really further by that vector.
void DeclareBreak(const KOVIView_var& view, KOVMathPoint2D at, KOVMathVector2D leftOut);

} // namespace KOVDrwGeneration
