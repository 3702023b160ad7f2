#pragma once

#include "drawing/DimensionTypes.h"
#include "geometry/Curve.h"
#include "system/Object.h"

#include <memory>

KOV_HANDLE(KOVIDrawItem);
KOV_HANDLE(KOVIProduct);
KOV_HANDLE(KOVIView);

/// Which place of a circle or an ellipse a selection means.
enum class KOVAnnInfo
{
    OnCurve = 0,
    Centre = 1,
    Unspecified = 2
};

enum class KOVAnn2DType
{
    Unknown = 0,
    Point = 1,
    Line = 2,
    Circle = 3,
    Ellipse = 4,
    Curve = 5
};

/// What a dimension on a selection can follow.
enum class KOVAnnType
{
    /// Generated geometry that is taken as it is drawn.
    Isolated = 0,
    /// Generated geometry that is linked to its 3D source.
    Linked = 1,
    /// Anything that lives in the drawing.
    Sketched = 2
};

/// The shape of an element in its view: a point, a curve, or neither.
struct KOVAnn2DGeometry
{
    std::optional<KOVMathPoint2D> point;
    std::optional<KOVMathCurve2D> curve;

    /// What the element is now; neither for an empty handle, a deleted element or one without such a shape.
    static KOVAnn2DGeometry Of(const KOVBaseUnknown_var& element);

    KOVAnn2DType GetGeometryType() const;
    std::optional<KOVMathLine2D> AsLine() const;
};

/// An element that an annotation can refer to. It is read anew at each query.
class KOVAnnAnnotable
{
public:
    virtual ~KOVAnnAnnotable() = default;

    const KOVIView_var& GetView() const { return _view; }
    const KOVBaseUnknown_var& GetGeometry() const { return _element; }
    KOVAnn2DGeometry Get2DGeometry() const { return KOVAnn2DGeometry::Of(_element); }
    KOVAnn2DType Get2DType() const { return Get2DGeometry().GetGeometryType(); }
    KOVAnnType GetType() const;

protected:
    KOVAnnAnnotable(KOVIView_var view, const KOVBaseUnknown_var& element);
    KOVAnnAnnotable(const KOVAnnAnnotable&) = default;
    KOVAnnAnnotable& operator=(const KOVAnnAnnotable&) = default;

    bool _isolated = false;

private:
    KOVIView_var _view;
    KOVBaseUnknown_var _element;
};

/// A picked element, with where and how it was picked. It is a value: copy it freely. Points are in the view.
class KOVAnnSelection : public KOVAnnAnnotable
{
public:
    KOVAnnSelection(KOVIView_var view, const KOVBaseUnknown_var& element, KOVIProduct_var product = {},
                    std::optional<KOVMathPoint2D> point = {}, KOVAnnInfo info = KOVAnnInfo::Unspecified);

    virtual std::unique_ptr<KOVAnnSelection> Copy() const { return std::make_unique<KOVAnnSelection>(*this); }

    /// Empty unless the element is generated.
    KOVIDrawItem_var GetDrawItem() const;
    /// The one given, or else that of a generated element.
    KOVIProduct_var GetProduct() const;
    /// Nothing for a point.
    std::optional<KOVMathCurve2D> GetKOVGeom() const { return Get2DGeometry().curve; }

    const std::optional<KOVMathPoint2D>& GetSelectionPoint() const { return _selectionPoint; }
    /// The point that chooses among the element's anchors; the selection point until it is set.
    const std::optional<KOVMathPoint2D>& GetAmbiguityPoint() const { return _ambiguityPoint; }
    void SetAmbiguityPoint(KOVMathPoint2D point) { _ambiguityPoint = point; }
    KOVAnnInfo GetInfo() const { return _info; }
    void SetInfo(KOVAnnInfo info) { _info = info; }

private:
    KOVIProduct_var _product;
    std::optional<KOVMathPoint2D> _selectionPoint;
    std::optional<KOVMathPoint2D> _ambiguityPoint;
    KOVAnnInfo _info;
};

/// A selection whose element may stand for 3D geometry.
class KOVAnn3D2DSelection : public KOVAnnSelection
{
public:
    using KOVAnnSelection::KOVAnnSelection;

    std::unique_ptr<KOVAnnSelection> Copy() const override { return std::make_unique<KOVAnn3D2DSelection>(*this); }

    /// The kind of shape as which the element would be dimensioned.
    KOVAnn2DType Compute2DType() const { return Get2DType(); }
    /// Prepares it for a measuring mode. With `force2D` a generated element is taken as it is drawn, and its type
    /// becomes Isolated for good.
    void FormatReliantData(KOVDrwDimMeasuringMode mode, bool force2D = false);
    /// Nothing until it has been formatted.
    std::optional<KOVDrwDimMeasuringMode> GetMeasuringMode() const { return _measuringMode; }

private:
    std::optional<KOVDrwDimMeasuringMode> _measuringMode;
};

namespace KOVAnnCurvesServices {

struct Projection
{
    KOVMathPoint2D point;
    double distance = 0;
};

/// The nearest point within the curve's ends; nothing when the point or the curve is not finite.
std::optional<Projection> ProjectPointOnPCurve(const KOVMathCurve2D& curve, KOVMathPoint2D point);

} // namespace KOVAnnCurvesServices
