#include "sketch/Geometry.h"

namespace host {

namespace {

KOVDescription DescriptionOf(const KOVMathSegment2D& line)
{
    return KOVDescription{"line"}.Add("from", line.start).Add("to", line.end);
}

template <class Arc>
KOVDescription WithAngles(KOVDescription description, const Arc& arc)
{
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

} // namespace

bool IsDrawable(const KOVMathCurve2D& curve)
{
    const KOVMathBox2D box = curve.BoundingBox();
    return curve.StartPoint().IsFinite() && curve.EndPoint().IsFinite() && std::isfinite(box.Diagonal()) &&
           box.Diagonal() > KOVMathLengthTolerance;
}

KOVGraphicAttributeSet GeometryElement::DefaultAttributes() const
{
    return {.thickness = KOVThickness::Thick, .priority = KOVPriority::Geometry};
}

bool PointElement::IsGeomTypeDefined(KOVVisGeomType geometry) const
{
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
    rep->SetGraphicAttributeSet({.color = rep->GetGraphicAttributeSet().color, .thickness = KOVThickness::Thin});
    return rep;
}

KOVDescription CurveElement::Describe() const
{
    return std::visit([](const auto& shape) { return DescriptionOf(shape); }, _curve->GetShape());
}

KOVHandle<KOVRep> CurveElement::RenewRep(const KOVHandle<KOVRep>&)
{
    return Dress(KOVMake<KOV2DCurveRep>(*_curve));
}

} // namespace host
