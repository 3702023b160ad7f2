#pragma once

#include "drawing/AnnSelection.h"
#include "frame/Acquisition.h"

/// "Point2D", "Line2D", "Circle2D", "ArcCircle2D", "Ellipse2D", "ArcEllipse2D" or "Curve2D"; empty for no shape.
KOVString KOVGeomTypeName(const KOVAnn2DGeometry& geometry);

/// Follows the pointer and tells the kind of the geometry under it, for a preview to show. It is never valued.
class KOVDrwGeomTypeAgent : public KOVPathElementAgent
{
    KOV_HOST_CLASS(KOVDrwGeomTypeAgent, KOVPathElementAgent);

    explicit KOVDrwGeomTypeAgent(const KOVString& id);

    /// On the sheet; nothing away from geometry.
    std::optional<KOVMathPoint2D> GetPosition() const { return _position; }
    const KOVString& GetGeomType() const { return _type; }

    KOVBaseUnknown_var DecodeNotification(KOVCommand* sender, KOVNotification* notification) override;

private:
    std::optional<KOVMathPoint2D> _position;
    KOVString _type;
};

/// The last few elements of one view and one type that the pointer has passed over, however far it has gone since.
class KOVDrwFarElementStack : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVDrwFarElementStack, KOVBaseUnknown);

    using Path = KOVHandle<KOVPathElement>;
    static constexpr size_t Capacity = 5;

    /// The one stack. It forgets everything once nobody holds it.
    static KOVHandle<KOVDrwFarElementStack> GetUniqueInstance();

    /// Another view empties it.
    void SetCurrentView(const KOVIView_var& view);
    void SetReferenceIID(const KOVInterfaceId& type) { _type = type.name; }

    /// Ignores a path of another view, or without an element of the type.
    void AddElementInFirstPos(const Path& path);
    /// The latest first, without those that were deleted.
    std::vector<Path> GetElements() const;

private:
    KOVIView_var _view;
    KOVString _type = KOVBaseUnknown::ClassName();
    std::vector<Path> _paths;
};
