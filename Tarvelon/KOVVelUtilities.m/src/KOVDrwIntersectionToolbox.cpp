/*
 * Works out where pairs of lines cross, and builds sketched points there that are tied by
 * constraints to the lines. The search compares the chords of the candidates two by two and keeps
 * one crossing. Creation takes such a crossing, makes the point within a sketch edition, then the
 * constraints and extension lines, then sets the looks, and updates the sketch last. What it makes
 * is gathered in one record, which serves both to undo a failed creation and to hand the objects
 * to the caller.
 */
#include "KOVDrwIntersectionToolbox.h"

#include "drawing/Constraint.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Generated.h"
#include "drawing/SketchEditor.h"
#include "drawing/Standard.h"
#include "system/Check.h"

namespace {

using Toolbox = KOVDrwIntersectionToolbox;

constexpr double Tolerance = GetDrwTolerance(KOVDrwTolerance::Length);
/// On either axis of the screen.
constexpr double NearInPixels = 20;

/// Of the two ends, the last wins a tie.
KOVMathPoint2D NearEnd(const KOVMathSegment2D& line, KOVMathPoint2D point)
{
    // On a line with ends at 0 and 10, a point at 4 gives the start, and a point at 5 gives the
    // end.
    return point.DistanceTo(line.end) > point.DistanceTo(line.start) ? line.start : line.end;
}

/// How much of the two lines is missing up to a point.
double Shortfall(const Toolbox::Crossing& crossing, KOVMathPoint2D point)
{
    // Chooses between pairs that cross at the same spot: near ends at distances 2 and 3 give 5,
    // which beats a pair that gives 8.
    return point.DistanceTo(crossing.nearEnds.front()) + point.DistanceTo(crossing.nearEnds.back());
}

double ViewScaleOf(const KOVPathElement& path)
{
    // Without a make-up the scale counts as 1, so pixel distances are then taken as they are.
    const KOVIDftViewMakeUp_var makeUp = KOVDftModelToolbox::FindMakeup(path.FindElement<KOVIView>());
    return makeUp ? makeUp->GetScale() : 1;
}

/// Puts the first element on the second, and lists the constraint.
void Bind(const KOVI2DConstraintFactory_var& factory, const KOVCstLeg& first, const KOVCstLeg& second,
          Toolbox::CreatedPoint& created)
{
    if (const KOVI2DConstraint_var constraint = factory->CreateConstraint(KOVCstType::On, {first, second}))
        created.constraints.emplace_back(constraint);
}

void Dress(const KOVIView& view, const KOVBaseUnknown_var& element, bool printed, const KOVIDftStyle_var& style)
{
    // An unprinted element in a view that isn't interactive becomes standard and gets no style.
    // For the objects of an intersection, the quick-dimension engine sets the final kind later, in
    // Action_CreateObjects.
    if (!view.IsInteractive() && !printed) {
        if (const KOVI2DProperties_var properties = element)
            properties->SetKind(KOVI2DProperties::Kind::Standard);
    } else if (const KOVIDftElementWithStyle_var styled = element; styled && style) {
        styled->ApplyStyle(*style);
    }
}

void Discard(const Toolbox::CreatedPoint& created)
{
    // Constraints go first, while the geometry that they refer to still exists.
    for (const auto& objects : {created.constraints, created.Geometry()})
        for (const KOVBaseUnknown_var& object : objects)
            KOVDftModelToolbox::DeleteSpec(object);
}

} // namespace

std::vector<KOVBaseUnknown_var> KOVDrwIntersectionToolbox::CreatedPoint::Geometry() const
{
    std::vector<KOVBaseUnknown_var> geometry{point};
    geometry.insert(geometry.end(), constructionLines.begin(), constructionLines.end());
    return geometry;
}

KOVMathSegment2D KOVDrwIntersectionToolbox::GetCurveEnds(const PUXCurve2D& curve)
{
    return {curve.GetCurve().StartPoint(), curve.GetCurve().EndPoint()};
}

std::optional<Toolbox::Crossing> KOVDrwIntersectionToolbox::IntersectLines(const KOVMathSegment2D& first,
                                                                           const KOVMathSegment2D& second)
{
    const auto slopeOf = [](const KOVMathSegment2D& line) {
        const KOVMathVector2D run = line.end - line.start;
        // A line with almost no run in x gets one fixed slope, whether it points up or down. This
        // avoids a division by zero, and two vertical lines differ by 0 and count as parallel.
        return std::abs(run.x) < Tolerance ? GetDrwTolerance(KOVDrwTolerance::Infinite) : run.y / run.x;
    };
    if (std::abs(slopeOf(second) - slopeOf(first)) <= Tolerance)
        return std::nullopt;
    const std::optional<KOVMathPoint2D> point = first.Line().Intersect(second.Line());
    if (!point)
        return std::nullopt;
    return Crossing{*point, {NearEnd(first, *point), NearEnd(second, *point)}};
}

bool KOVDrwIntersectionToolbox::IsNearOnScreen(KOVMathPoint2D a, KOVMathPoint2D b, double viewScale)
{
    const KOVViewer* viewer = KOVPemViewerToolbox::GetCurrentViewer();
    if (!viewer)
        return false;
    const KOVPixel from = viewer->ModelToPixel(a);
    const KOVPixel to = viewer->ModelToPixel(b);
    // The larger of the two axis distances decides. At scale 1, 15 by 8 pixels is near; at scale 2
    // the 15 becomes 30, which is over the limit of 20.
    return std::max(std::abs(to.x - from.x), std::abs(to.y - from.y)) * viewScale <= NearInPixels;
}

std::optional<Toolbox::Intersection> KOVDrwIntersectionToolbox::FindIntersectionNearPoint(const KOVSO& candidates,
                                                                                          KOVMathPoint2D point)
{
    struct Line
    {
        Path path;
        KOVMathSegment2D ends;
        double viewScale;
    };
    std::vector<Line> lines;
    // Ends and scale are read once for each candidate, as the loops below use them for many pairs.
    // A candidate without a curve drops out.
    for (const Path& path : candidates) {
        if (const PUXCurve2D_var curve = path->FindElement<PUXCurve2D>())
            lines.push_back({path, GetCurveEnds(*curve), ViewScaleOf(*path)});
    }

    std::optional<Intersection> kept;
    for (auto first = lines.begin(); first != lines.end(); ++first) {
        // Starting after the first line visits each pair once and keeps a line from being paired
        // with itself.
        for (auto second = first + 1; second != lines.end(); ++second) {
            const std::optional<Crossing> crossing = IntersectLines(first->ends, second->ends);
            if (!crossing)
                continue;
            // The screen test applies until a crossing is kept. From then on another must be
            // closer to the point by more than the tolerance, so one at an equal distance does not
            // replace it.
            const bool nearer = kept ? point.DistanceTo(kept->point) - point.DistanceTo(crossing->point) > Tolerance
                                     : IsNearOnScreen(point, crossing->point, first->viewScale);
            // At the same spot, the pair whose ends come closer takes over. The kept point itself
            // stays, so that it can't drift in small steps as pairs replace each other.
            if (nearer)
                kept = {*crossing, {first->path, second->path}};
            else if (kept && kept->point.DistanceTo(crossing->point) < Tolerance &&
                     Shortfall(*kept, kept->point) > Shortfall(*crossing, kept->point))
                kept = {{kept->point, crossing->nearEnds}, {first->path, second->path}};
        }
    }
    return kept;
}

std::optional<Toolbox::Style> KOVDrwIntersectionToolbox::ReadIntersectionPointStyle()
{
    const KOVIDftElementWithStandard_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    const KOVIDftStandard_var standard = view ? view->GetStandard() : nullptr;
    const KOVIDftStyleManager_var styles = KOVDrwInitFromStdServices::GetStyleManagerFromCurrentView();
    if (!standard || !styles)
        return std::nullopt;

    // Both helpers clear this flag on a failure and carry on, so the single test at the end covers
    // every read.
    bool readable = true;
    const auto read = [&](const char* name) {
        const auto value = standard->GetParameter(KOVString("Dimension.IntersectionPoint.") + name);
        readable = readable && value;
        return value.value_or("");
    };
    const auto resolve = [&](const char* kind, const KOVUnicodeString& name) {
        const KOVIDftStyle_var found = name.empty() ? nullptr : styles->FindStyle(kind, name);
        // An empty name is a valid answer and leaves the style empty; a name that is given but not
        // found makes the whole style unreadable.
        readable = readable && (found || name.empty());
        return found;
    };

    Style style;
    style.printPoint = read("INTPTPrintPoint") == "Yes";
    style.pointStyle = resolve(style.printPoint ? "Point" : "ConstructionPoint", read("INTPTPointStyle"));
    style.showLine = read("INTPTShowLine") == "Yes";
    // A line that isn't shown counts as not printed, whatever the standard says about printing.
    style.printLine = read("INTPTPrintLine") == "Yes" && style.showLine;
    // Read even if lines are not shown, so that a missing parameter is still noticed. The name is
    // looked up only if they are shown, so an unknown one does no harm otherwise.
    const KOVUnicodeString lineStyle = read("INTPTLineStyle");
    if (style.showLine)
        style.lineStyle = resolve(style.printLine ? "Curve" : "ConstructionCurve", lineStyle);
    return readable ? std::optional(style) : std::nullopt;
}

std::optional<Toolbox::CreatedPoint>
KOVDrwIntersectionToolbox::CreateIntersectionPoint(const KOVIView_var& view, const Intersection& intersection)
{
    const auto& [firstPath, secondPath] = intersection.paths;
    const KOVISketchEditor_var editor = view;
    const KOVI2DWFFactory_var geometry = view;
    const KOVI2DConstraintFactory_var constraints = view;
    if (!KOV_CHECK_HANDLE(view) || !KOV_CHECK_POINTER(firstPath && secondPath) ||
        !KOV_CHECK_HANDLE(editor && geometry && constraints))
        return std::nullopt;
    // The search accepts any curve, but here both elements must offer a line.
    const std::array lines{firstPath->FindElement<PUXLine2D>(), secondPath->FindElement<PUXLine2D>()};
    if (!KOV_CHECK_HANDLE(lines.front() && lines.back()))
        return std::nullopt;

    // Lives until the function returns, so all the objects below are made within one edition.
    const KOVSketchEdition edition(editor);
    // An unreadable standard is no failure: the default style gives an unprinted point without
    // extension lines.
    const Style style = ReadIntersectionPointStyle().value_or(Style());
    CreatedPoint created{.point = geometry->CreatePoint(intersection.point),
                         .printPoint = style.printPoint,
                         .printLine = style.printLine};
    if (!KOV_CHECK_HANDLE(created.point))
        return std::nullopt;

    for (const PUXLine2D_var& line : lines) {
        // A line that is neither a KOVI2DLine nor a KOVIDrawItem gets no constraint, and the point
        // is made all the same.
        if (KOVI2DLine_var(line) || KOVIDrawItem_var(line))
            Bind(constraints, {created.point, intersection.point}, {line}, created);
    }
    for (size_t i = 0; style.showLine && i < lines.size(); ++i) {
        // S_FALSE counts as success, so a line that already reaches the point is just left without
        // an extension.
        if (!KOV_CHECK(Succeeded(
                CreateExtensionLine(view, lines[i], intersection.point, intersection.nearEnds[i], created)))) {
            Discard(created);
            return std::nullopt;
        }
    }

    Dress(*view, created.point, style.printPoint, style.pointStyle);
    for (const KOVBaseUnknown_var& line : created.constructionLines)
        Dress(*view, line, style.printLine, style.lineStyle);
    if (!view->IsInteractive())
        KOVRokVisuEventsToolbox::DispatchCreate(created.point);
    editor->UpdateSketch();
    return created;
}

KOVResult KOVDrwIntersectionToolbox::CreateExtensionLine(const KOVIView_var& view, const KOVBaseUnknown_var& curve,
                                                         KOVMathPoint2D intersection, KOVMathPoint2D nearEnd,
                                                         CreatedPoint& created)
{
    const KOVMathSegment2D ends = GetCurveEnds(*PUXCurve2D_var(curve));
    // The position is measured along the chord from its start. With a length of 10, an
    // intersection at 4 lies on the line and needs nothing, while one at 12 gets a line from 12
    // back to the end at 10.
    const double along = ends.Line().ParameterOf(intersection);
    if (intersection.IsNear(nearEnd, Tolerance) || (along > 0 && along < ends.Length()))
        return S_FALSE;

    const KOVI2DLine_var line = KOVI2DWFFactory_var(view)->CreateLine(intersection, nearEnd);
    if (!KOV_CHECK_HANDLE(line))
        return E_UNEXPECTED;
    // Listed at once, so that a failure on the other line makes Discard remove this one too.
    created.constructionLines.emplace_back(line);

    Bind(view, {line->GetStartPoint(), intersection}, {created.point, intersection}, created);
    // The far end of the new line is tied to a KOVIDrawItem as a whole, but to the matching end
    // point of a sketched curve. For other curves it stays free.
    KOVBaseUnknown_var prolonged = KOVIDrawItem_var(curve);
    // NearEnd returns one of the two ends unchanged, so the exact comparison with the start is
    // reliable.
    if (const KOVI2DCurve_var sketched = curve; sketched && !prolonged)
        prolonged = NearEnd(ends, nearEnd) == ends.start ? sketched->GetStartPoint() : sketched->GetEndPoint();
    if (prolonged)
        Bind(view, {line->GetEndPoint(), nearEnd}, {prolonged, nearEnd}, created);
    return S_OK;
}

KOVBaseUnknown_var KOVDrwIntersectionToolbox::CreatePointOnCurve(const KOVIView_var& view, KOVMathPoint2D position,
                                                                 const KOVPathElement* pickPath)
{
    const KOVI2DWFFactory_var geometry = view;
    if (!geometry || !pickPath)
        return {};
    const KOVSketchEdition edition(view);
    const KOVI2DPoint_var point = geometry->CreatePoint(position);
    if (!point)
        return {};

    // Without a constraint factory the point is still made and returned, but nothing holds it on
    // the curve.
    const KOVI2DConstraintFactory_var constraints = view;
    if (const PUXCurve2D_var curve = pickPath->FindElement<PUXCurve2D>(); curve && constraints)
        constraints->CreateConstraint(KOVCstType::On, {{point, position}, {curve, position}});
    Dress(*view, point, false, nullptr);
    if (!view->IsInteractive())
        KOVRokVisuEventsToolbox::DispatchCreate(point);
    return point;
}
