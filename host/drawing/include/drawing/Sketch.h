#pragma once

#include "geometry/Curve.h"
#include "geometry/Modeler.h"
#include "system/List.h"
#include "system/Object.h"

KOV_HANDLE(KOVI2DCircle);
KOV_HANDLE(KOVI2DCurve);
KOV_HANDLE(KOVI2DEllipse);
KOV_HANDLE(KOVI2DEquivalentGeometry);
KOV_HANDLE(KOVI2DLine);
KOV_HANDLE(KOVI2DPoint);
KOV_HANDLE(KOVI2DProperties);
KOV_HANDLE(KOVI2DWFFactory);
KOV_HANDLE(KOVI2DWFGeometry);
KOV_HANDLE(KOVI2DWireFactory);
KOV_HANDLE(KOVI2DConstraintFactory);
KOV_HANDLE(KOVIDrwOrientable);
KOV_HANDLE(PUXCircle2D);
KOV_HANDLE(PUXCurve2D);
KOV_HANDLE(PUXEllipse2D);
KOV_HANDLE(PUXLine2D);
KOV_HANDLE(PUXPoint2D);

// The PUX interfaces read the shape of any geometry, sketched or generated. The KOVI2D ones are those of sketched
// geometry, which can also be changed. All coordinates are the view's.

class PUXPoint2D : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(PUXPoint2D);

    virtual KOVMathPoint2D GetPoint() const = 0;
};

class PUXCurve2D : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(PUXCurve2D);

    virtual const KOVMathCurve2D& GetCurve() const = 0;
};

/// A straight element, along which an annotation can be turned.
class KOVIDrwOrientable : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwOrientable);

    /// In its view; not null.
    virtual KOVMathVector2D GetDirection() const = 0;
};

class PUXLine2D : public virtual PUXCurve2D, public virtual KOVIDrwOrientable
{
    KOV_INTERFACE(PUXLine2D);

    KOVMathSegment2D GetSegment() const { return *GetCurve().As<KOVMathSegment2D>(); }
    KOVMathVector2D GetDirection() const override
    {
        const KOVMathSegment2D segment = GetSegment();
        return segment.end - segment.start;
    }
};

/// A circle or an arc of one.
class PUXCircle2D : public virtual PUXCurve2D
{
    KOV_INTERFACE(PUXCircle2D);

    KOVMathArc2D GetArc() const { return *GetCurve().As<KOVMathArc2D>(); }
};

class PUXEllipse2D : public virtual PUXCurve2D
{
    KOV_INTERFACE(PUXEllipse2D);

    KOVMathEllipse2D GetEllipse() const { return *GetCurve().As<KOVMathEllipse2D>(); }
};

/// Sketched or generated geometry as the geometric modeler sees it: on its view's plane, in space.
class KOVI2DEquivalentGeometry : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DEquivalentGeometry);

    /// A KOVPCurve or a KOVPointOnSurface of the container, on a plane of its own; `created` tells that it was made for
    /// the caller, who then removes it. Empty for a closed container or an element out of any view.
    virtual KOVGeometry_var GetEquivalentGeometry(KOVGeoFactory& container, bool& created) const = 0;
};

/// Any sketched geometry.
class KOVI2DWFGeometry : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DWFGeometry);
};

class KOVI2DProperties : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DProperties);

    enum class Kind
    {
        Standard = 0,
        /// Drawn faintly, and no part of the printed drawing.
        Construction = 2
    };

    virtual Kind GetKind() const = 0;
    virtual void SetKind(Kind kind) = 0;
};

class KOVI2DPoint : public virtual PUXPoint2D, public virtual KOVI2DWFGeometry
{
    KOV_INTERFACE(KOVI2DPoint);

    virtual KOVResult SetPoint(KOVMathPoint2D point) = 0;
};

/// The points that belong to a curve are those that were sketched on its ends or centre. Where there is none, the curve
/// lends one of its own, which is not drawn and can't be moved.
class KOVI2DCurve : public virtual PUXCurve2D, public virtual KOVI2DWFGeometry
{
    KOV_INTERFACE(KOVI2DCurve);

    /// Fails for another kind of shape.
    virtual KOVResult SetCurve(const KOVMathCurve2D& curve) = 0;

    /// Empty for a closed curve.
    virtual KOVI2DPoint_var GetStartPoint() const = 0;
    virtual KOVI2DPoint_var GetEndPoint() const = 0;
    /// Empty unless it is a circle or an ellipse.
    virtual KOVI2DPoint_var GetCenterPoint() const = 0;
};

class KOVI2DLine : public virtual KOVI2DCurve, public virtual PUXLine2D
{
    KOV_INTERFACE(KOVI2DLine);

    /// These take the line's end to the point, which thereby becomes its own.
    KOVResult SetStartPoint(const PUXPoint2D_var& point)
    {
        return point ? SetCurve(KOVMathSegment2D{point->GetPoint(), GetSegment().end}) : E_INVALIDARG;
    }
    KOVResult SetEndPoint(const PUXPoint2D_var& point)
    {
        return point ? SetCurve(KOVMathSegment2D{GetSegment().start, point->GetPoint()}) : E_INVALIDARG;
    }
};

class KOVI2DCircle : public virtual KOVI2DCurve, public virtual PUXCircle2D
{
    KOV_INTERFACE(KOVI2DCircle);
};

class KOVI2DEllipse : public virtual KOVI2DCurve, public virtual PUXEllipse2D
{
    KOV_INTERFACE(KOVI2DEllipse);
};

/// A face of a view. It refuses, with an empty handle, what is not finite or has no extent.
class KOVI2DWFFactory : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DWFFactory);

    virtual KOVI2DPoint_var CreatePoint(KOVMathPoint2D point) = 0;
    /// A line, circle, arc, ellipse, polyline or spline, as the shape is.
    virtual KOVI2DCurve_var CreateCurve(const KOVMathCurve2D& curve) = 0;
    KOVI2DLine_var CreateLine(KOVMathPoint2D start, KOVMathPoint2D end)
    {
        return CreateCurve(KOVMathSegment2D{start, end});
    }
};

/// A line of a construction, in no drawing. It is unbounded: its curve is the segment between the two points that made
/// it, and where it is intersected, or evaluated, it goes on beyond them.
class KOVDftFurtiveLine final : public PUXLine2D
{
    KOV_HOST_CLASS(KOVDftFurtiveLine, KOVBaseUnknown);

    /// The points must differ.
    KOVDftFurtiveLine(KOVMathPoint2D start, KOVMathPoint2D end) : _curve(KOVMathSegment2D{start, end}) {}

    const KOVMathCurve2D& GetCurve() const override { return _curve; }
    /// The points at `count` parameters, which are lengths from the start towards the end.
    void GetPointAtParam(int count, const double* parameters, KOVMathPoint2D* points) const
    {
        const KOVMathLine2D line = GetSegment().Line();
        for (int index = 0; index < count; ++index)
            points[index] = line.EvalPoint(parameters[index]);
    }

private:
    KOVMathCurve2D _curve;
};

using KOVListValKOVI2DPoint_var = KOVList<KOVI2DPoint_var>;
using KOVListValKOVI2DCurve_var = KOVList<KOVI2DCurve_var>;

/// A face of a view: makes its sketched curves from pieces of a geometric container (KOVGeoFactory::CreateSegment2D,
/// CreateArc2D). The curves take the pieces over, which leave their container. As a face of the view it also gives the
/// view's KOVI2DConstraintFactory and, through KOVISpecObject, its container.
class KOVI2DWireFactory : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DWireFactory);

    /// One curve for each piece, in order, and the points where they begin, which the curves lend. Fails, and makes
    /// nothing, when a piece is missing or is not drawable; the pieces then stay where they are.
    virtual KOVResult CreateElements(const std::vector<KOVCurve2D_var>& pieces, KOVListValKOVI2DPoint_var& points,
                                     KOVListValKOVI2DCurve_var& curves) = 0;
    virtual KOVI2DConstraintFactory_var GetConstraintFactory() = 0;
};
