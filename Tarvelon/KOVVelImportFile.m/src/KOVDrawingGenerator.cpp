/*
 * Turns printed primitives into curves, points and area fills of one drafting view. Calls that
 * choose a colour, width or line style store it, and the drawing calls read the stored values when
 * they create an object, so a choice affects what follows and not what is already there. Straight
 * lines, unfilled arcs and splines all end in CreateCurve, which gives the new object its colour,
 * line type and width. DrvBegin opens an edition of the view and DrvEnd closes it, so the drawing
 * calls belong between the two.
 */
#include "KOVDrawingGenerator.h"

#include "KOVImportGeometry.h"
#include "drawing/AreaFill.h"
#include "files/Tasks.h"
#include "system/Check.h"
#include "system/Environment.h"

#include <algorithm>

namespace {

// Used when the caller's estimate is 0, which would otherwise leave AdvanceProgress with nothing
// to divide by.
constexpr int DefaultStepCount = 75;
/// The count of steps is only an estimate, so the panel is never told that all is done.
constexpr double MaxProgress = 95;
constexpr double ArcTolerance = GetDrwTolerance(KOVDrwTolerance::Angle);

// Turns an end angle into the sweep that the curve types take. Angles are in radians.
double SweepBetween(double start, double end)
{
    const double sweep = end - start;
    // A full turn is settled before the angle is normalised, with ArcTolerance allowing for
    // rounding: 0 to 2π gives KOVTwoPi, and so does 0 to 3π, because more than one turn draws
    // nothing new.
    if (sweep > KOVTwoPi - ArcTolerance)
        return KOVTwoPi;
    return KOVPositiveAngle(sweep);
}

void SetVisProperties(const KOVBaseUnknown_var& object, const KOVVisPropertiesValues& values, KOVVisPropertyType type,
                      KOVVisGeomType geometry)
{
    // An object that does not offer KOVIVisProperties keeps its default look, and no event is sent
    // for it.
    if (const KOVIVisProperties_var properties = object) {
        properties->SetPropertiesAtt(values, type, geometry);
        KOVRokVisuEventsToolbox::DispatchModifyVisProperties(object);
    }
}

std::uint8_t ColorByte(float fraction)
{
    // Clamps before the cast, because converting a float outside the range of the byte is
    // undefined. 0.5 gives 127 (127.5 truncated), 1.5 gives 255, and a negative fraction or NaN
    // fails the comparison and gives 0.
    return static_cast<std::uint8_t>(fraction > 0 ? std::min(fraction, 1.0f) * 255 : 0);
}

} // namespace

KOVDrawingGenerator::KOVDrawingGenerator(const KOVBaseUnknown_var& view, int stepCount,
                                         KOVIProgressTaskUI* progressTask)
    : KOVPrintGenerator("KOVDrawing"), _wireframeFactory(view), _annotationFactory(view), _view(view)
{
    // On failure the step count stays 0 and the panel null, so AdvanceProgress does nothing, and
    // the drawing methods test their factory before they use it.
    if (!_wireframeFactory || !_annotationFactory || !_view) {
        KOV_FAIL_CHECK("Initialization of the DrawingGenerator failed");
        return;
    }
    SetNurbsSupport(true);
    _progressTask = progressTask;
    _stepCount = stepCount == 0 ? DefaultStepCount : stepCount;
}

KOVPixelCount KOVDrawingGenerator::GetUsefulPixels(KOVPixelCount) const
{
    // Only a picture's corners are drawn.
    return {2, 2};
}

void KOVDrawingGenerator::SetLineStyle(int lineType)
{
    // The base class is told as well, so its own record of the style and _lineType change
    // together.
    _lineType = static_cast<KOVLineType>(lineType);
    KOVPrintGenerator::SetLineStyle(lineType);
}

void KOVDrawingGenerator::SetLineStyle(KOVPrintLineAttribute style)
{
    // Both list the same styles in the same order, one from 0 and the other from 1.
    if (style >= KOVPrintLineAttribute::Solid && style <= KOVPrintLineAttribute::Axis)
        _lineType = static_cast<KOVLineType>(static_cast<int>(style) + 1);
    // A style outside Solid to Axis leaves _lineType as it was but is still passed on.
    KOVPrintGenerator::SetLineStyle(style);
}

void KOVDrawingGenerator::DrvBegin(const KOVPrintParameters&)
{
    // Replaces any edition still held, which is destroyed before the new one is built.
    _edition.emplace(_view);
}

void KOVDrawingGenerator::DrvEnd()
{
    // The edition ends before the view is turned below. Main and background views return early and
    // are never turned.
    _edition.reset();
    if (!_view || _view->GetViewType() == KOVDrwViewType::Background || _view->GetViewType() == KOVDrwViewType::Main)
        return;

    // Turning the view, and turning it back, has the host lay it out again around its new content.
    if (const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(_view)) {
        const double angle = makeUp->GetAngle();
        // The angle has to differ from the present one for the change to count; the next line
        // restores the exact value read before, so no rounding builds up over repeated imports.
        makeUp->SetAngle(angle + 0.1);
        makeUp->SetAngle(angle);
    }
}

void KOVDrawingGenerator::DrvMoveTo(KOVMathPoint2D point)
{
    _currentPoint = point;
}

void KOVDrawingGenerator::DrvLineTo(KOVMathPoint2D point)
{
    // A line of no length creates no object. The comparison is exact, so even a very short line is
    // still drawn.
    if (!_wireframeFactory || point == _currentPoint)
        return;
    CreateCurve(KOVMathSegment2D{_currentPoint, point}, DrawColor());
    _currentPoint = point;
}

void KOVDrawingGenerator::DrvDrawPolyline(Points points, bool disjoint)
{
    if (points.empty())
        return;
    AdvanceProgress();
    // Joined points become one polyline object rather than one object for each segment.
    if (_wireframeFactory && !disjoint)
        return CreateCurve(KOVMathPolyline2D{{points.begin(), points.end()}}, DrawColor());

    // Disjoint points are taken in pairs: 0-1, 2-3 and so on. With 5 points two lines are drawn
    // and the last point is left out, as the bound index + 1 < size stops the loop at index 4.
    for (std::size_t index = 0; index + 1 < points.size(); index += 2) {
        DrvMoveTo(points[index]);
        DrvLineTo(points[index + 1]);
    }
}

void KOVDrawingGenerator::DrvDrawArcCircle(KOVMathPoint2D centre, double radius, double start, double end, bool filled)
{
    AdvanceProgress();
    // Only the outline is made here; a filled arc is left to the base class.
    if (filled)
        return KOVPrintGenerator::DrvDrawArcCircle(centre, radius, start, end, filled);
    CreateCurve(KOVMathArc2D{centre, radius, start, SweepBetween(start, end)}, DrawColor());
}

void KOVDrawingGenerator::DrvDrawArcEllipse(KOVMathPoint2D centre, double majorRadius, double minorRadius, double start,
                                            double end, double axisAngle, bool filled)
{
    AdvanceProgress();
    if (filled)
        return KOVPrintGenerator::DrvDrawArcEllipse(centre, majorRadius, minorRadius, start, end, axisAngle, filled);
    // The ellipse takes its major axis as a vector, so axisAngle and majorRadius go into it
    // together, while the minor radius stays a plain length.
    const KOVMathVector2D majorAxis = KOVMathVector2D::Polar(axisAngle, majorRadius);
    CreateCurve(KOVMathEllipse2D{centre, majorAxis, minorRadius, start, SweepBetween(start, end)}, DrawColor());
}

void KOVDrawingGenerator::DrvDrawPolyBezier(Points points)
{
    // One cubic segment needs 4 points: a start, two controls and an end.
    if (points.size() < 4)
        return;
    AdvanceProgress();
    std::vector<KOVMathPoint2D> onCurve;
    // Each segment shares its end with the start of the next, so every third point lies on the
    // curve: 7 points give indexes 0, 3 and 6. The control points between them are not used; the
    // spline is laid through the others.
    for (std::size_t index = 0; index < points.size(); index += 3)
        onCurve.push_back(points[index]);
    CreateSpline(onCurve, KOVGetEnv("DEBUG_SPLINE") ? KOVColors::Red : DrawColor());
}

void KOVDrawingGenerator::DrvDrawNurbs(int order, Points controlPoints, std::span<const float> knots, float start,
                                       float end, std::span<const float> weights)
{
    // A NURBS curve has as many knots as its order plus its control points, so order 4 with 5
    // points needs 9. Fewer would let the sampling run past the end of the knots; more are
    // accepted.
    if (order < 1 || knots.size() < order + controlPoints.size())
        return;
    AdvanceProgress();
    CreateSpline(KOVImportGeometry::SampleNurbs(order, controlPoints, knots, start, end, weights), DrawColor());
}

void KOVDrawingGenerator::DrvFillArea(std::span<const std::vector<KOVMathPoint2D>> regions)
{
    if (regions.empty())
        return;
    AdvanceProgress();
    // The wireframe factory is also asked for its container, which is where the colouring patterns
    // are made.
    const KOVISpecObject_var owner = _wireframeFactory;
    const KOVIDrwFactory_var patternFactory = owner ? owner->GetContainer() : nullptr;
    if (!patternFactory || !_annotationFactory)
        return;

    // Each group holds indexes into regions and becomes one area fill. Its first region creates
    // the fill with a pattern in the current fill colour, and the rest are added to that fill as
    // further contours.
    for (const std::vector<std::size_t>& group : KOVImportGeometry::GroupRegions(regions)) {
        KOVIDrwAreaFill_var areaFill;
        for (const std::size_t region : group) {
            if (areaFill) {
                areaFill->AddContour(regions[region]);
                KOVRokVisuEventsToolbox::DispatchModify(areaFill);
                continue;
            }
            const KOVIDrwColoringPattern_var pattern = patternFactory->CreatePattern(KOVDrwPatternKind::Coloring);
            pattern->SetColor(_colors[_fillColorIndex]);
            areaFill = _annotationFactory->CreateAreaFill(regions[region], pattern);
        }
    }
}

void KOVDrawingGenerator::DrvDrawBitmap(KOVMathPoint2D corner, const KOVPixelImage* image)
{
    AdvanceProgress();
    if (!image)
        return;
    // The size is the pixel count times the size of a pixel: 200 columns of 0.1 make a width of
    // 20.
    const KOVMathVector2D width{image->size.columns * image->pixel.x, 0};
    const KOVMathVector2D height{0, image->size.rows * image->pixel.y};
    DrvMoveTo(corner);
    // The list ends with the first corner again, which closes the rectangle with its fourth line.
    for (const KOVMathPoint2D point : {corner + width, corner + width + height, corner + height, corner})
        DrvLineTo(point);
}

void KOVDrawingGenerator::DrvDefineColor(int index, float red, float green, float blue)
{
    // An index outside 0 to 255 is ignored. Objects already drawn keep their colour, since it was
    // copied to them when they were made.
    if (index >= 0 && index < ColorCount)
        _colors[index] = {ColorByte(red), ColorByte(green), ColorByte(blue)};
}

void KOVDrawingGenerator::DrvSelectDrawColor(int index)
{
    if (index >= 0 && index < ColorCount)
        _drawColorIndex = index;
}

void KOVDrawingGenerator::DrvSelectFillColor(int index)
{
    if (index >= 0 && index < ColorCount)
        _fillColorIndex = index;
}

void KOVDrawingGenerator::DrvSetDrawWidth(double width)
{
    const auto gap = [width](int index) { return std::abs(width - KOVGetMMThickness(index)); };
    // Starts from the thinnest and moves only to a strictly nearer thickness, so on a tie the
    // lower index stays. If two entries were 0.25 and 0.5, a width of 0.4 would take the second,
    // with a gap of 0.1 against 0.15.
    _widthIndex = KOVThickness::Thin;
    for (int index = KOVThickness::Thin; index <= KOVThickness::Last; ++index) {
        if (gap(index) < gap(_widthIndex))
            _widthIndex = index;
    }
}

void KOVDrawingGenerator::DrvSetLineStyle(int lineType)
{
    _lineType = static_cast<KOVLineType>(lineType);
}

void KOVDrawingGenerator::AdvanceProgress()
{
    if (_stepCount == 0)
        return;
    // With 75 steps each call adds 1.33; the 71st reaches 94.67 and the 72nd is held at 95.
    _progress = std::min(_progress + 100.0 / _stepCount, MaxProgress);
    if (_progressTask)
        _progressTask->SetProgress(static_cast<int>(_progress));
}

// Each curve object is made here, so a change to the look of lines belongs in this method.
void KOVDrawingGenerator::CreateCurve(const KOVMathCurve2D& curve, KOVColor color)
{
    if (_wireframeFactory)
        SetVisProperties(_wireframeFactory->CreateCurve(curve),
                         {.color = color, .lineType = _lineType, .width = _widthIndex}, KOVVisPropertyType::All,
                         KOVVisGeomType::Line);
}

void KOVDrawingGenerator::CreateSpline(const std::vector<KOVMathPoint2D>& points, KOVColor color)
{
    if (!_wireframeFactory)
        return;
    // Each point the spline passes through also becomes a point object of its own, shown as a
    // small dot.
    for (const KOVMathPoint2D point : points)
        SetVisProperties(_wireframeFactory->CreatePoint(point), {.symbol = KOVSymbol::SmallDot},
                         KOVVisPropertyType::Symbol, KOVVisGeomType::Point);
    CreateCurve(SplineThrough(points), color);
}
