#pragma once

#include "drawing/Model.h"
#include "geometry/Curve.h"
#include "system/List.h"

KOV_HANDLE(KOVIDrwAxisLine);
KOV_HANDLE(KOVIDrwCenterLine);
KOV_HANDLE(KOVIDrwThread);
KOV_HANDLE(KOVIPathObject);

/// Chain lines that mark geometry, and follow it.
class KOVIDrwDressUpLine : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDressUpLine);

    /// Empty when it refers to no geometry.
    virtual KOVListValKOVISpecObject_var GetAssociatedElements() const = 0;
    /// Its straight parts, in the view.
    virtual std::vector<KOVMathSegment2D> GetSegments() const = 0;
};

/// What the points-and-kind query of a center line tells of its shape.
enum class KOVDrwCenterLineKind
{
    /// Below this, two branches, on ends 2 and 4.
    Plain = 4,
    /// Branches 2 and 4 are arcs about a pivot, the centre of its reference circle.
    Pivoting = 6
};

/// Of each branch, by end number 1 to 4: six lists of four values.
struct KOVDrwCenterLineBranches
{
    /// From the centre, without the extension.
    KOVRawColldouble lengths;
    KOVRawColldouble extensions;
    /// Of the direction in which the branch leaves the centre.
    KOVRawColldouble directionsX;
    KOVRawColldouble directionsY;
    /// Of the end.
    KOVRawColldouble endsX;
    KOVRawColldouble endsY;
};

/// Two lines that cross at the centre of a circle or an ellipse, or at a point. Their four ends count
/// counter-clockwise from the one along the line's direction; each runs past the geometry by its extension.
class KOVIDrwCenterLine : public KOVIDrwDressUpLine
{
    KOV_INTERFACE(KOVIDrwCenterLine);

    /// The centre first, then ends 1 to 4, then, for a pivoting one, the pivot; `kind` a KOVDrwCenterLineKind.
    virtual std::vector<KOVMathPoint2D> GetPointsAndKind(int& kind) const = 0;
    /// By end number, in view units.
    virtual KOVRawColldouble GetExtensions() const = 0;
    /// Missing values leave their ends as they are.
    virtual void SetExtensions(const KOVRawColldouble& extensions) = 0;
    virtual KOVDrwCenterLineBranches GetBranchData() const = 0;

    virtual KOVMathPoint2D GetCenter() const = 0;
};

/// One line, the axis of a part of revolution, between two references or beside a generated outline. Each end runs
/// past its geometry by its extension.
class KOVIDrwAxisLine : public KOVIDrwDressUpLine
{
    KOV_INTERFACE(KOVIDrwAxisLine);

    /// Its lines, each with the parameters, as fractions of its length, at which its geometry starts and ends.
    virtual void GetGeometry(std::vector<KOVMathSegment2D>& lines, KOVRawColldouble& starts,
                             KOVRawColldouble& ends) const = 0;
    /// The first value of each list is that of the start end and of the far end, in view units.
    virtual void GetExtensions(KOVRawColldouble& start, KOVRawColldouble& end) const = 0;
    virtual void SetExtensions(const KOVRawColldouble& start, const KOVRawColldouble& end) = 0;
};

/// What a thread dresses.
enum class KOVDftThreadTypeEnum : int
{
    /// On a shaft: its thin circle lies inside the circle that it dresses.
    Thread = 0,
    /// In a hole: its thin circle lies outside.
    Tap = 1
};

/// A thread on a shaft or in a tapped hole, seen along its axis: three quarters of a thin circle, open in its first
/// quadrant, or in the quadrant that its reference turns it to.
class KOVIDrwThread : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwThread);

    virtual KOVMathPoint2D GetCenter() const = 0;
    /// Of the circle that is drawn.
    virtual double GetRadius() const = 0;
    /// A tapped hole, as opposed to a thread on a shaft.
    virtual bool IsTap() const = 0;
    /// The circle that it dresses, which it follows; empty for one made at a place.
    virtual KOVBaseUnknown_var GetCircle() const = 0;
    /// The point, line or circle that turns its opening; empty for none.
    virtual KOVBaseUnknown_var GetReference() const = 0;
    /// Its circle and its reference, those that still stand.
    virtual KOVListValKOVISpecObject_var GetAssociatedElements() const = 0;
    /// What the 3D model declares of it, a KOVIThreadSpecification; empty when it declares nothing.
    virtual KOVISpecObject_var Get3DSpecification() const = 0;
};

namespace KOVDrwThreadServices {

/// The name of a thread's whole circle, a PUXCircle2D, to which dimensions refer.
inline constexpr const char* ThreadCircle = "ThreadCircle";

/// The geometry of that name inside a thread; empty for another name.
KOVIPathObject_var GetPathObject(const KOVIDrwThread_var& thread, const KOVString& name);

} // namespace KOVDrwThreadServices

class KOVDrwAxisLineServices
{
public:
    /// Whether an axis line or a center line refers to generated geometry alone: `onlyBasedOn3D` is set when every
    /// element that it follows is a generated item, and it follows some. Fails, and leaves it, for anything else.
    static KOVResult IsOnlyBasedOn3D(const KOVBaseUnknown_var& line, bool& onlyBasedOn3D);
};

/// The associations of dress-up, as the elements that refer to dress-up lines see them.
class KOVDftDressupAsso
{
public:
    /// The same test as KOVDrwAxisLineServices::IsOnlyBasedOn3D.
    static KOVResult IsAxisCenterLineOnlyBasedOn3D(const KOVBaseUnknown_var& line, bool& onlyBasedOn3D)
    {
        return KOVDrwAxisLineServices::IsOnlyBasedOn3D(line, onlyBasedOn3D);
    }
};
