#pragma once

#include "frame/Selection.h"
#include "geometry/Curve.h"

#include <array>

class PUXCurve2D;
KOV_HANDLE(KOVIDftStyle);
KOV_HANDLE(KOVIView);

/// Finds where lines meet or would meet, and makes sketched points there and on curves. All is in a view's coordinates.
class KOVDrwIntersectionToolbox
{
public:
    using Path = KOVHandle<KOVPathElement>;

    /// Where two lines cross, with the end of each that is nearer to that point.
    struct Crossing
    {
        KOVMathPoint2D point;
        std::array<KOVMathPoint2D, 2> nearEnds;
    };

    struct Intersection : Crossing
    {
        std::array<Path, 2> paths;
    };

    /// How the drafting standard wants an intersection to look. A style may be empty.
    struct Style
    {
        bool printPoint = false;
        bool showLine = false;
        bool printLine = false;
        KOVIDftStyle_var pointStyle;
        KOVIDftStyle_var lineStyle;
    };

    struct CreatedPoint
    {
        KOVBaseUnknown_var point;
        /// For each line that stops short of the point, if the standard shows them.
        std::vector<KOVBaseUnknown_var> constructionLines;
        std::vector<KOVBaseUnknown_var> constraints;
        bool printPoint = false;
        bool printLine = false;

        /// The point, then the lines.
        std::vector<KOVBaseUnknown_var> Geometry() const;
    };

    /// Of the crossings of any two candidates, the nearest to the point; nothing unless one is near it on the screen.
    static std::optional<Intersection> FindIntersectionNearPoint(const KOVSO& candidates, KOVMathPoint2D point);
    /// Both are taken as unbounded; nothing when they are parallel.
    static std::optional<Crossing> IntersectLines(const KOVMathSegment2D& first, const KOVMathSegment2D& second);
    /// The chord of a curve.
    static KOVMathSegment2D GetCurveEnds(const PUXCurve2D& curve);
    static bool IsNearOnScreen(KOVMathPoint2D a, KOVMathPoint2D b, double viewScale);

    /// Nothing when the active view's standard can't be read.
    static std::optional<Style> ReadIntersectionPointStyle();
    /// Makes a point that is bound to both lines. A failure leaves nothing in the drawing.
    static std::optional<CreatedPoint> CreateIntersectionPoint(const KOVIView_var& view,
                                                               const Intersection& intersection);
    /// Makes a point that is bound to the curve of the path, if it has one; empty when none can be made.
    static KOVBaseUnknown_var CreatePointOnCurve(const KOVIView_var& view, KOVMathPoint2D position,
                                                 const KOVPathElement* pickPath);

private:
    /// Prolongs the curve from its near end to the point that was made. S_FALSE when the curve reaches it already.
    static KOVResult CreateExtensionLine(const KOVIView_var& view, const KOVBaseUnknown_var& curve,
                                         KOVMathPoint2D intersection, KOVMathPoint2D nearEnd, CreatedPoint& created);
};
