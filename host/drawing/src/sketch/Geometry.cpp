/*
 * Gives sketched points and curves their descriptions, graphic properties, drawn representations
 * and 3D equivalents. Property getters and setters go through two templates, Read and Write, that
 * pick one field of the shared property set. A curve's description is chosen by the shape it
 * holds. The equivalent geometry is built on the plane of the owning view, so an element without a
 * view has none.
 */
#include "sketch/Geometry.h"

#include "model/View.h"

namespace host {

namespace {

KOVDescription DescriptionOf(const KOVMathSegment2D& line)
{
    return KOVDescription{"line"}.Add("from", line.start).Add("to", line.end);
}

template <class Arc>
KOVDescription WithAngles(KOVDescription description, const Arc& arc)
{
    // A full circle or ellipse gets no angles. The end is the start plus the sweep and is not
    // wrapped: a start of 350 degrees with a sweep of 20 gives 350 and 370.
    if (!arc.IsFull())
        description.Add("angles", std::vector{KOVToDegrees(arc.startAngle), KOVToDegrees(arc.startAngle + arc.sweep)});
    return description;
}

KOVDescription DescriptionOf(const KOVMathArc2D& arc)
{
    return WithAngles(
        KOVDescription{arc.IsFull() ? "circle" : "arc"}.Add("centre", arc.centre).Add("radius", arc.radius), arc);
}

KOVDescription DescriptionOf(const KOVMathEllipse2D& ellipse)
{
    KOVDescription description{"ellipse"};
    // The major radius is the length of the axis vector, so an axis of (3, 4) gives 5; the minor
    // radius is stored as a number.
    description.Add("centre", ellipse.centre).Add("radii", std::vector{ellipse.majorAxis.Norm(), ellipse.minorRadius});
    return WithAngles(description.Add("angle", KOVToDegrees(ellipse.majorAxis.Angle())), ellipse);
}

KOVDescription DescriptionOf(const KOVMathPolyline2D& polyline)
{
    return KOVDescription{"polyline"}.Add("points", polyline.points).Add("closed", polyline.closed);
}

KOVDescription DescriptionOf(const KOVMathSpline2D& spline)
{
    return KOVDescription{"spline"}.Add("points", spline.Points()).Add("closed", spline.IsClosed());
}

/// What an element is drawn with, defaults included.
KOVVisPropertiesValues LookOf(const Element& element, KOVVisGeomType geometry)
{
    return element.GetPropertiesAtt(KOVVisPropertyType::All, geometry).value_or(KOVVisPropertiesValues());
}

template <auto field, class Value>
KOVResult Read(const Element& element, KOVVisGeomType geometry, Value& value)
{
    const auto read = LookOf(element, geometry).*field;
    // An unset property gives E_FAIL and leaves the caller's value untouched.
    if (!read)
        return E_FAIL;
    value = *read;
    return S_OK;
}

template <auto field, class Value>
KOVResult Write(Element& element, KOVVisGeomType geometry, KOVVisPropertyType type, Value value)
{
    // Only the chosen field is filled, and the type passed along must name that same property.
    KOVVisPropertiesValues values;
    values.*field = value;
    return element.SetPropertiesAtt(values, type, geometry);
}

} // namespace

KOVGeometry_var GeometryElement::GetEquivalentGeometry(KOVGeoFactory& container, bool& created) const
{
    // Set first, so that the early return also reports that nothing was created.
    created = false;
    const View* view = OwningView();
    if (!view)
        return {};
    const KOVPlane_var plane = container.CreatePlane(view->GetPlane());
    KOVGeometry_var geometry;
    // The base class knows neither interface, so the kind is found by cast. An element that is
    // neither leaves the geometry empty and created false.
    if (const auto* point = dynamic_cast<const PUXPoint2D*>(this))
        geometry = container.CreatePoint(plane, point->GetPoint());
    else if (const auto* curve = dynamic_cast<const PUXCurve2D*>(this))
        geometry = container.CreatePCurve(plane, curve->GetCurve());
    // The plane goes with the geometry: the caller removes only what it was given.
    container.Remove(plane.Get());
    created = static_cast<bool>(geometry);
    return geometry;
}

KOVResult GeometryElement::GetColor(KOVColor& color) const
{
    return Read<&KOVVisPropertiesValues::color>(*this, KOVVisGeomType::Global, color);
}

KOVResult GeometryElement::SetColor(KOVColor color)
{
    return Write<&KOVVisPropertiesValues::color>(*this, KOVVisGeomType::Global, KOVVisPropertyType::Color, color);
}

bool IsDrawable(const KOVMathCurve2D& curve)
{
    const KOVMathBox2D box = curve.BoundingBox();
    // Extent is measured on the bounding box, not between the ends: a full circle starts and ends
    // at one point and still passes.
    return curve.StartPoint().IsFinite() && curve.EndPoint().IsFinite() && std::isfinite(box.Diagonal()) &&
           box.Diagonal() > KOVMathLengthTolerance;
}

KOVGraphicAttributeSet GeometryElement::DefaultAttributes() const
{
    return {.thickness = KOVThickness::Thick, .priority = KOVPriority::Geometry};
}

bool PointElement::IsGeomTypeDefined(KOVVisGeomType geometry) const
{
    // Line properties are not defined for a point, although the global ones are.
    return geometry == KOVVisGeomType::Global || geometry == KOVVisGeomType::Point;
}

KOVDescription PointElement::Describe() const
{
    return KOVDescription{"point"}.Add("at", *_point);
}

KOVHandle<KOVRep> PointElement::RenewRep(const KOVHandle<KOVRep>&)
{
    const KOVHandle<KOVRep> rep =
        Dress(KOVMake<KOV2DPointRep>(*_point, VisProperties().symbol.value_or(KOVSymbol::Plus)));
    // Dress comes first because its colour is read back here and kept, while the thickness becomes
    // Thin instead of the Thick in DefaultAttributes.
    rep->SetGraphicAttributeSet({.color = rep->GetGraphicAttributeSet().color, .thickness = KOVThickness::Thin});
    return rep;
}

KOVDescription CurveElement::Describe() const
{
    // The visit picks the overload for the shape held, so a new shape needs its own DescriptionOf
    // to compile.
    return std::visit([](const auto& shape) { return DescriptionOf(shape); }, _curve->GetShape());
}

KOVHandle<KOVRep> CurveElement::RenewRep(const KOVHandle<KOVRep>&)
{
    return Dress(KOVMake<KOV2DCurveRep>(*_curve));
}

KOVResult PointElement::GetPointType(KOVSymbol& symbol) const
{
    // Unlike the getters built on Read, this one cannot fail. It uses the same fallback as
    // RenewRep, so the symbol reported is the one drawn.
    symbol = VisProperties().symbol.value_or(KOVSymbol::Plus);
    return S_OK;
}

KOVResult PointElement::SetPointType(KOVSymbol symbol)
{
    return Write<&KOVVisPropertiesValues::symbol>(*this, KOVVisGeomType::Point, KOVVisPropertyType::Symbol, symbol);
}

KOVResult CurveElement::GetLineType(KOVLineType& type) const
{
    return Read<&KOVVisPropertiesValues::lineType>(*this, KOVVisGeomType::Line, type);
}

KOVResult CurveElement::SetLineType(KOVLineType type)
{
    return Write<&KOVVisPropertiesValues::lineType>(*this, KOVVisGeomType::Line, KOVVisPropertyType::LineType, type);
}

KOVResult CurveElement::GetThickness(int& thickness) const
{
    // Thickness is read from the width property and fails when none is set.
    return Read<&KOVVisPropertiesValues::width>(*this, KOVVisGeomType::Line, thickness);
}

KOVResult CurveElement::SetThickness(int thickness)
{
    return Write<&KOVVisPropertiesValues::width>(*this, KOVVisGeomType::Line, KOVVisPropertyType::Width, thickness);
}

} // namespace host
