// The geometry of the weld bead: the configuration of the two faces, the contour of three pieces, and the bead's
// curves, constraint and fill in the drawing.

#include "KOVWeldBeadGeometry.h"
#include "KOVWeldingGeoDlgWindow.h"

#include "dialog/Units.h"
#include "drawing/Constraint.h"
#include "drawing/Model.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/SketchEditor.h"
#include "drawing/Standard.h"
#include "drawing/Views.h"
#include "frame/Editor.h"
#include "system/Check.h"
#include "system/Error.h"

namespace {

/// The length of the construction line across the bisector.
constexpr double CrossingLength = 10.0;
constexpr int LastFilletType = KOVWeldingGeoDlgWindow::FilletConcave;
/// With a circle face only the first two types can be built.
constexpr int LastCircleType = KOVWeldingGeoDlgWindow::FilletConvex;

/// The unit vector, or nothing for a vector too short to have a direction.
std::optional<KOVMathDirection2D> Unit(KOVMathVector2D vector)
{
    // Two opposite unit vectors add up to zero, so this is also how a missing bisector shows.
    if (vector.IsZero())
        return std::nullopt;
    return KOVMathDirection2D(vector);
}

/// The tangent of the face at t, turned towards the side of the point; nothing when the point lies on the normal
/// there, or the face is no curve.
std::optional<KOVMathDirection2D> CurveTangentTowards(const PUXCurve2D_var& face, double t, KOVMathPoint2D point)
{
    if (!face)
        return std::nullopt;
    const KOVMathCurve2D& curve = face->GetCurve();
    const KOVMathPoint2D at = curve.PointAt(t);
    const KOVMathLine2D tangent{at, curve.DerivativeAt(t)};
    // The pick's foot on the tangent line, seen from the contact point, gives the side, whichever
    // way the derivative points. With contact (0, 0), a tangent along x and a pick at (-3, 2), the
    // foot is (-3, 0) and the result (-1, 0).
    return Unit(tangent.Project(point) - at);
}

} // namespace

/// The three pieces of a contour. Those that are still in their container at the end leave it.
struct KOVWeldingGeoDlgWindow::Pieces
{
    std::array<KOVCurve2D_var, 3> pieces;

    Pieces() = default;
    // A copy would delete the same pieces a second time.
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;
    ~Pieces()
    {
        for (const KOVCurve2D_var& piece : pieces)
            KOVDftModelToolbox::DeleteSpec(piece);
    }

    bool IsComplete() const
    {
        // CreateSegment and CreateArc return an empty handle when they fail, so one dead piece is
        // enough to keep the contour out of the drawing.
        return std::ranges::all_of(pieces, [](const KOVCurve2D_var& piece) { return piece.IsAlive(); });
    }
};

// Needs the controls, so Build must have run. It works out where the faces meet, limits types and
// thickness when a face is not a line, and ends with a spinner notification that builds the first
// bead. On a first call, an early return leaves _initialised false, and BuildBead then does
// nothing.
void KOVWeldingGeoDlgWindow::Init(const KOVI2DWireFactory_var& wireFactory, KOVGeoFactory* geoFactory,
                                  KOVMathPoint2D firstPick, KOVMathPoint2D secondPick,
                                  const KOVBaseUnknown_var& firstFace, const KOVBaseUnknown_var& secondFace)
{
    _geoFactory = geoFactory;
    if (!_geoFactory)
        return;
    _wireFactory = wireFactory;
    _firstPick = firstPick;
    _secondPick = secondPick;
    _firstCurve = firstFace;
    _secondCurve = secondFace;
    if (!_firstCurve || !_secondCurve)
        return;
    const KOVI2DGeometricOperators_var operators = KOVIView_var(_wireFactory);

    const PUXLine2D_var firstLine = firstFace;
    const PUXLine2D_var secondLine = secondFace;
    bool buildable = true;
    if (firstLine && secondLine) {
        _withCircle = false;
        _line1 = firstLine->GetSegment().Line();
        _line2 = secondLine->GetSegment().Line();
        // The corner is kept as one parameter on each line; BuildTwoLines measures from these.
        KOVMathLine2D::Intersect(_line1, _line2, _firstParameter, _secondParameter);
    } else {
        _withCircle = true;
        for (int type = LastCircleType + 1; type < TypeCount; ++type)
            _typeButtons[type]->SetSensitivity(false);
        // A remembered V type, for example, falls back to the straight fillet. The selection
        // notifies OnTypeSelected, but on a first call _initialised is still false, so no bead
        // comes of it yet.
        if (_type > LastCircleType) {
            _type = FilletStraight;
            _typeBox->SetSelect(FilletStraight, true);
        }
        if (operators)
            operators->Intersect(*_firstCurve, *_secondCurve, _secondPick, _firstParameter, _secondParameter);
        // Both flags must be set before CircleFaces is called, which orders the faces by them.
        _lineFirst = firstLine.IsAlive();
        _twoCircles = !firstLine && !secondLine;
        if (_twoCircles) {
            _firstCircle = firstFace;
            _secondCircle = secondFace;
        } else {
            _lineFace = _lineFirst ? firstLine : secondLine;
            _circleFace = _lineFirst ? secondFace : firstFace;
        }

        // The bead may grow no thicker than the distance, along the bisector, from the circles' bulge to the faces'
        // meeting.
        const std::array<FacePick, 2> faces = CircleFaces();
        const std::optional<KOVMathDirection2D> first =
            CurveTangentTowards(faces[0].curve, faces[0].parameter, faces[0].pick);
        const std::optional<KOVMathDirection2D> second =
            CurveTangentTowards(faces[1].curve, faces[1].parameter, faces[1].pick);
        const std::optional<KOVMathDirection2D> bisector =
            first && second ? Unit(0.5 * (*first + *second)) : std::nullopt;
        buildable = bisector.has_value();
        if (buildable) {
            _bisector = *bisector;
            const KOVMathPoint2D meeting = faces[1].curve->GetCurve().PointAt(faces[1].parameter);
            double maximum = std::numeric_limits<double>::infinity();
            for (const PUXCircle2D_var& circle : {_twoCircles ? _firstCircle : _circleFace, _secondCircle}) {
                if (!circle)
                    continue;
                const KOVMathArc2D arc = circle->GetArc();
                // The limit runs along the bisector from the meeting's foot to the circle's
                // extreme point. With centre (0, 0), radius 50, bisector (1, 0) and meeting (30,
                // 40), the foot is (30, 0), the extreme point (50, 0) and the limit 20. Of two
                // circles the smaller limit counts.
                const KOVMathPoint2D foot = KOVMathLine2D{arc.centre, _bisector}.Project(meeting);
                maximum = std::min(maximum, foot.DistanceTo(arc.centre + _bisector * arc.radius));
            }
            _thicknessMaximum = maximum;
            KOVPemFrameToolbox::SetLengthMinMaxStep(*_thicknessSpinner, _thicknessMinimum, _thicknessMaximum,
                                                    _thicknessStep);
        }
    }
    // A thickness remembered from a wider pair, or beyond the spinner's range, would build nothing here or a bead that
    // no spinner could show: the thickest bead that the range allows is nearer to what was asked.
    _thickness = std::min(_thickness, _thicknessMaximum);
    // A pick on the faces' meeting, or tangents that cancel, leave no side in which a bead could grow.
    _initialised = buildable;
    // Comes after _initialised is set, since the notification reaches OnValueModified, which reads
    // the thickness back from the spinner and builds the bead.
    _thicknessSpinner->SetValue(_thickness / MillimetresPerMetre, true);
}

std::array<KOVWeldingGeoDlgWindow::FacePick, 2> KOVWeldingGeoDlgWindow::CircleFaces() const
{
    const FacePick first{_firstCurve, _firstParameter, _firstPick};
    const FacePick second{_secondCurve, _secondParameter, _secondPick};
    // With one line the circle is put last, whichever was picked first; BuildLineAndCircle relies
    // on that.
    if (_twoCircles || _lineFirst)
        return {first, second};
    return {second, first};
}

KOVCurve2D_var KOVWeldingGeoDlgWindow::CreateSegment(KOVMathPoint2D from, KOVMathPoint2D to) const
{
    if (!KOV_CHECK_POINTER(_geoFactory))
        return {};
    KOVCurve2D_var segment;
    KOVGuarded([&] { segment = _geoFactory->CreateSegment2D(from, to); });
    return segment;
}

KOVCurve2D_var KOVWeldingGeoDlgWindow::CreateArc(double radius, KOVMathPoint2D centre, double startAngle,
                                                 double endAngle) const
{
    if (!KOV_CHECK_POINTER(_geoFactory))
        return {};
    KOVCurve2D_var arc;
    KOVGuarded([&] { arc = _geoFactory->CreateArc2D(radius, centre, startAngle, endAngle); });
    return arc;
}

void KOVWeldingGeoDlgWindow::BuildBead()
{
    // A thickness of zero would shrink a fillet to a point, and an angle of zero a groove to no
    // width.
    if (!_initialised || !_geoFactory || _thicknessSpinner->GetValue() == 0 || _angleSpinner->GetValue() == 0)
        return;
    Pieces pieces;
    const bool contour = !_withCircle   ? BuildTwoLines(pieces)
                         : !_twoCircles ? BuildLineAndCircle(pieces)
                                        : BuildTwoCircles(pieces);
    // A contour that failed halfway is not put in; the destructor of Pieces removes what was
    // created.
    if (contour && pieces.IsComplete())
        PutIntoDrawing(pieces);
}

// Finds three corners and joins them: po, where two of the sides meet, and pa and pb, the ends of
// the side opposite. The line in support is handed to KOVWeldArcCentre when that side is convex.
// Returning false leaves the drawing without a bead.
bool KOVWeldingGeoDlgWindow::BuildTwoLines(Pieces& contour) const
{
    const double th = _thickness;
    const KOVMathPoint2D corner = _line1.EvalPoint(_firstParameter);
    // The Y types share the V geometry: 8 becomes 4 and 11 becomes 7, so the branches below deal
    // with V types only.
    const int family = _type >= YStraight ? _type - (YStraight - VStraight) : _type;
    KOVMathPoint2D po, pa, pb;
    KOVMathLine2D support;
    double unused = 0;
    if (family == Empty) {
        return false;
    } else if (family <= LastFilletType) {
        const std::optional<KOVMathDirection2D> e1 = Unit(_line1.Project(_firstPick) - corner);
        const std::optional<KOVMathDirection2D> e2 = Unit(_line2.Project(_secondPick) - corner);
        const std::optional<KOVMathDirection2D> b = e1 && e2 ? Unit(0.5 * (*e1 + *e2)) : std::nullopt;
        if (!b)
            return false;
        // The thickness is measured from the corner along the bisector, not along the faces. For
        // faces along the axes, corner (0, 0) and thickness 10, q is (7.07, 7.07) and the line
        // across meets the faces at (14.14, 0) and (0, 14.14).
        const KOVMathPoint2D q = corner + *b * th;
        const KOVMathLine2D across = KOVMathLine2D::Through(q, q + CrossingLength * b->Perpendicular());
        double ta = 0, tb = 0;
        KOVMathLine2D::Intersect(_line1, across, ta, unused);
        KOVMathLine2D::Intersect(_line2, across, tb, unused);
        po = corner;
        pa = _line1.EvalPoint(ta);
        pb = _line2.EvalPoint(tb);
        support = _line2;
    } else if (family == VStraight || family == VConvex) {
        const KOVMathPoint2D root = _line1.EvalPoint(KOVWeldOffsetParameter(_line1, _firstPick, _firstParameter, th));
        // Half the opening on the second face, laid off on both sides of the corner: with
        // thickness 10 and an angle of 90 degrees it is 10 * tan(45 degrees) = 10, so the groove
        // is 20 wide.
        const double half = th * std::tan(_angle / 2);
        pa = _line2.EvalPoint(_secondParameter - half);
        pb = _line2.EvalPoint(_secondParameter + half);
        po = root;
        support = KOVMathLine2D::Through(root, pb);
    } else {
        const KOVMathPoint2D root = _line1.EvalPoint(KOVWeldOffsetParameter(_line1, _firstPick, _firstParameter, th));
        const KOVMathPoint2D other =
            _line2.EvalPoint(KOVWeldOffsetParameter(_line2, _secondPick, _secondParameter, th));
        double towardsCorner = KOVWeldPointAngle(root, corner);
        double towardsOther = KOVWeldPointAngle(root, other);
        // Angles a full turn apart name the same direction, so the two go through
        // KOVWeldPairAngles before they are compared.
        KOVWeldPairAngles(towardsCorner, towardsOther);
        // The bevel turns from the corner towards the other face's point. With the corner at 90
        // degrees, the other point at 45 and an angle of 30, it leaves the root at 60.
        const double bevel = towardsCorner > towardsOther ? towardsCorner - _angle : towardsCorner + _angle;
        support = KOVMathLine2D{root, KOVMathVector2D::Polar(bevel)};
        double tc = 0;
        // A bevel parallel to the second face does not cut it in one point, and then there is no
        // third corner.
        if (KOVMathLine2D::Intersect(_line2, support, tc, unused) != 1)
            return false;
        po = root;
        pa = corner;
        pb = _line2.EvalPoint(tc);
    }

    double alphaA = KOVWeldPointAngle(po, pa);
    double alphaB = KOVWeldPointAngle(po, pb);
    KOVWeldPairAngles(alphaA, alphaB);
    auto& [first, second, third] = contour.pieces;
    const bool straight = family == FilletStraight || family == VStraight || family == HalfVStraight;
    if (straight) {
        first = CreateSegment(po, pa);
        second = CreateSegment(pa, pb);
        third = CreateSegment(pb, po);
    } else if (family == FilletConcave) {
        const bool aFirst = alphaA > alphaB;
        // The concave arc touches both faces, so its centre is where the normals at pa and pb
        // cross. With po (0, 0), pa (14.14, 0) at 0 degrees and pb (0, 14.14) at 90, the normals
        // point along 270 and 180, the centre is (14.14, 14.14) and the arc runs from 180 at pb to
        // 270 at pa.
        const double phi1 = aFirst ? alphaA + KOVHalfPi : alphaA + 3 * KOVHalfPi;
        const double phi2 = aFirst ? alphaB + 3 * KOVHalfPi : alphaB + KOVHalfPi;
        const double start = aFirst ? alphaA + KOVHalfPi : alphaB + KOVHalfPi;
        double end = aFirst ? alphaB + 3 * KOVHalfPi : alphaA + 3 * KOVHalfPi;
        const KOVMathLine2D normalA{pa, KOVMathVector2D::Polar(phi1)};
        const KOVMathLine2D normalB{pb, KOVMathVector2D::Polar(phi2)};
        double u = 0;
        if (KOVMathLine2D::Intersect(normalA, normalB, u, unused) != 1)
            return false;
        if (start > end)
            end += KOVTwoPi;
        first = CreateSegment(po, aFirst ? pa : pb);
        // The normal may point away from the centre, which makes u negative, -14.14 in the
        // example: the radius takes the absolute value, while EvalPoint needs the sign.
        second = CreateArc(std::abs(u), normalA.EvalPoint(u), start, end);
        third = CreateSegment(aFirst ? pb : pa, po);
    } else {
        const std::optional<KOVMathPoint2D> found = KOVWeldArcCentre(pa, pb, support);
        if (!found)
            return false;
        const KOVMathPoint2D centre = *found;
        const double radius = pb.DistanceTo(centre);
        double thetaA = KOVWeldPointAngle(centre, pa);
        double thetaB = KOVWeldPointAngle(centre, pb);
        KOVWeldPairAngles(thetaA, thetaB);
        // The arc starts at the smaller angle, and the first side must end there. With pa at 120
        // degrees and pb at 30, the arc begins at pb, so the sides are po to pb and pa to po.
        const bool fromB = thetaA > thetaB;
        first = CreateSegment(po, fromB ? pb : pa);
        second = CreateArc(radius, centre, std::min(thetaA, thetaB), std::max(thetaA, thetaB));
        third = CreateSegment(fromB ? pa : pb, po);
    }
    return true;
}

// Does for curved faces what the fillet branch of BuildTwoLines does for lines: the tangents at
// the meeting give the bisector, but the line across is cut with the faces themselves. When it
// returns nothing, the callers build no bead.
std::optional<KOVWeldingGeoDlgWindow::Crossing> KOVWeldingGeoDlgWindow::CrossFaces(const std::array<FacePick, 2>& faces,
                                                                                   KOVMathPoint2D meeting) const
{
    const KOVI2DGeometricOperators_var operators = KOVIView_var(_wireFactory);
    const std::optional<KOVMathDirection2D> first =
        CurveTangentTowards(faces[0].curve, faces[0].parameter, faces[0].pick);
    const std::optional<KOVMathDirection2D> second =
        CurveTangentTowards(faces[1].curve, faces[1].parameter, faces[1].pick);
    const double tol = GetDrwTolerance(KOVDrwTolerance::Angle);
    // Faces that touch, picked on opposite sides, leave no corner for a bead.
    if (!operators || !first || !second ||
        (std::abs(first->x + second->x) <= tol && std::abs(first->y + second->y) <= tol))
        return std::nullopt;
    const KOVMathDirection2D bisector(0.5 * (*first + *second));
    const KOVMathPoint2D grown = meeting + bisector * _thickness;
    const auto across = KOVMake<KOVDftFurtiveLine>(grown, grown + CrossingLength * bisector.Perpendicular());
    Crossing crossing{*first, {}, {}};
    for (auto [face, point] : {std::pair(&faces[0], &crossing.onFirst), std::pair(&faces[1], &crossing.onSecond)}) {
        double parameter = 0, unused = 0;
        if (Failed(operators->Intersect(*across, *face->curve, grown, parameter, unused)))
            return std::nullopt;
        // The parameter belongs to the line across, the first curve passed to Intersect, so the
        // point is read from that line and not from the face.
        across->GetPointAtParam(1, &parameter, point);
    }
    return crossing;
}

// The contour is a stretch of the line face from the meeting, the outer side, and a stretch of the
// circle face. The outer side is a chord, or an arc when the type is FilletConvex.
bool KOVWeldingGeoDlgWindow::BuildLineAndCircle(Pieces& contour) const
{
    const std::array<FacePick, 2> faces = CircleFaces();
    const FacePick& line = faces[0];
    const FacePick& circle = faces[1];
    const PUXCircle2D_var circleFace = circle.curve;
    if (!line.curve || !circleFace)
        return false;
    const KOVMathArc2D arc = circleFace->GetArc();
    const KOVMathPoint2D q = arc.PointAt(circle.parameter);

    const std::optional<Crossing> crossing = CrossFaces(faces, q);
    if (!crossing)
        return false;
    const KOVMathDirection2D dL = crossing->firstTangent;
    const KOVMathPoint2D onLine = crossing->onFirst;
    const KOVMathPoint2D onCircle = crossing->onSecond;
    const double tol = GetDrwTolerance(KOVDrwTolerance::Angle);

    double gammaQ = KOVWeldPointAngle(arc.centre, q);
    double gamma1 = KOVWeldPointAngle(arc.centre, onCircle);
    KOVWeldPairAngles(gammaQ, gamma1);
    const double low = std::min(gammaQ, gamma1);
    const double high = std::max(gammaQ, gamma1);
    // A stretch of the circle this short makes no usable arc. No piece exists yet, so there is
    // nothing to remove.
    if (high - low <= tol)
        return false;

    auto& [first, second, third] = contour.pieces;
    first = CreateSegment(q, onLine);
    third = CreateArc(arc.radius, arc.centre, low, high);
    // Init leaves two types to choose from with a circle face, so what is not convex is straight.
    if (_type != FilletConvex) {
        second = CreateSegment(onLine, onCircle);
        return true;
    }
    // The tangent (x, y) turned by a quarter turn is (y, -x), so the line passed is the line
    // face's normal at the meeting.
    const std::optional<KOVMathPoint2D> found = KOVWeldArcCentre(onLine, onCircle, {q, {dL.y, -dL.x}});
    // Two pieces were already asked for above; the caller's Pieces removes them.
    if (!found)
        return false;
    const KOVMathPoint2D centre = *found;
    double theta2 = KOVWeldPointAngle(centre, onLine);
    double theta1 = KOVWeldPointAngle(centre, onCircle);
    KOVWeldPairAngles(theta2, theta1);
    second = CreateArc(centre.DistanceTo(onCircle), centre, std::min(theta1, theta2), std::max(theta1, theta2));
    return true;
}

bool KOVWeldingGeoDlgWindow::BuildTwoCircles(Pieces& contour) const
{
    const std::array<FacePick, 2> faces = CircleFaces();
    const PUXCircle2D_var firstFace = faces[0].curve;
    const PUXCircle2D_var secondFace = faces[1].curve;
    if (!firstFace || !secondFace)
        return false;
    const KOVMathArc2D arc1 = firstFace->GetArc();
    const KOVMathArc2D arc2 = secondFace->GetArc();
    const KOVMathPoint2D q = arc1.PointAt(faces[0].parameter);

    const std::optional<Crossing> crossing = CrossFaces(faces, q);
    if (!crossing)
        return false;
    const KOVMathDirection2D d1 = crossing->firstTangent;
    const KOVMathPoint2D p1 = crossing->onFirst;
    const KOVMathPoint2D p2 = crossing->onSecond;
    const double tol = GetDrwTolerance(KOVDrwTolerance::Angle);

    // The stretch of a circle between two points as a rising pair of angles: 80 and 50 degrees
    // give 50 and 80.
    const auto span = [](const KOVMathArc2D& arc, KOVMathPoint2D from, KOVMathPoint2D to) {
        double a = KOVWeldPointAngle(arc.centre, from);
        double b = KOVWeldPointAngle(arc.centre, to);
        KOVWeldPairAngles(a, b);
        return std::pair(std::min(a, b), std::max(a, b));
    };
    const auto [low1, high1] = span(arc1, q, p1);
    const auto [low2, high2] = span(arc2, q, p2);
    if (high2 - low2 <= tol || high1 - low1 <= tol)
        return false;

    auto& [first, second, third] = contour.pieces;
    // The chord is the first piece here, while the convex contour below has its outer arc second.
    // PutIntoDrawing picks curves by position, so the order of the pieces matters.
    if (_type != FilletConvex) {
        first = CreateSegment(p1, p2);
        second = CreateArc(arc1.radius, arc1.centre, low1, high1);
        third = CreateArc(arc2.radius, arc2.centre, low2, high2);
        return true;
    }
    const std::optional<KOVMathPoint2D> found = KOVWeldArcCentre(p1, p2, {q, {d1.y, -d1.x}});
    if (!found)
        return false;
    const KOVMathPoint2D centre = *found;
    double theta1 = KOVWeldPointAngle(centre, p1);
    double theta2 = KOVWeldPointAngle(centre, p2);
    KOVWeldPairAngles(theta1, theta2);
    // A very flat outer side, seen from its distant centre, spans hardly any angle and builds no
    // bead.
    if (std::max(theta1, theta2) - std::min(theta1, theta2) <= tol)
        return false;
    first = CreateArc(arc1.radius, arc1.centre, low1, high1);
    second = CreateArc(centre.DistanceTo(p2), centre, std::min(theta1, theta2), std::max(theta1, theta2));
    third = CreateArc(arc2.radius, arc2.centre, low2, high2);
    return true;
}

// Works in stages: curves, constraint, style, fill. A stage that ends the method early leaves the
// earlier ones in the model, where the members still let DeleteBead find them.
void KOVWeldingGeoDlgWindow::PutIntoDrawing(Pieces& contour)
{
    KOVListValKOVI2DPoint_var points;
    KOVListValKOVI2DCurve_var curves;
    const std::vector<KOVCurve2D_var> pieces(contour.pieces.begin(), contour.pieces.end());
    _wireFactory->CreateElements(pieces, points, curves);
    // Recorded at once, so that whatever stops the construction below, the next deletion removes them.
    for (const KOVI2DCurve_var& curve : curves)
        _beadElements.emplace_back(curve);
    constexpr int CurveCount = 3;
    if (curves.Size() != CurveCount)
        return;
    // The list counts from 1, so the constraint joins the first and the third curve.
    if (const KOVI2DConstraintFactory_var constraints = _wireFactory->GetConstraintFactory())
        _beadConstraint = constraints->CreateConstraint(KOVCstType::Angle, {{curves[1]}, {curves[CurveCount]}});

    const KOVIDrwPropTBManager_var toolbar = KOVFrmEditor::GetCurrentEditor();
    if (!KOV_CHECK_HANDLE(toolbar))
        return;
    for (const KOVI2DCurve_var& curve : curves) {
        // The style comes first, so the properties of an active toolbar are applied on top of it.
        KOVDftStandardToolbox::ApplyStyle(curve, "Curve");
        if (toolbar->IsActive())
            toolbar->ApplyVisProperties(curve, KOVVisGeomType::Line, KOVVisPropertyType::All);
    }
    // The curves are announced before the fill, which may not come about and is reported by itself
    // below.
    NotifyViewModified();

    const KOVISpecObject_var owner = _wireFactory;
    const KOVIDrwFactory_var patterns = owner ? owner->GetContainer() : nullptr;
    const KOVIDrwColoringPattern_var pattern =
        patterns ? patterns->CreatePattern(KOVDrwPatternKind::Coloring) : nullptr;
    if (!pattern)
        return;
    pattern->SetColor(KOVColors::Black);

    KOVListValKOVBaseUnknown_var elements;
    for (const KOVI2DCurve_var& curve : curves)
        elements.Append(curve);
    KOVDrwAreaFillCompute_J5 compute;
    KOVIDrwAreaFill_var areaFill;
    // Neighbouring ends agree only to rounding, as an arc's ends follow from its centre, radius
    // and angles; the search for a closed area therefore has to allow small gaps.
    if (Succeeded(compute.IsThereAClosedAreaFromElements(KOVDrwAreaFillServices::AFTolType::Loose, elements, {})))
        compute.CreateOrRerouteAreaFill(areaFill, false);
    else
        KOV_FAIL_CHECK("Impossible to find a closed area");
    if (areaFill) {
        areaFill->SetPattern(pattern);
        KOVRokVisuEventsToolbox::DispatchModify(areaFill);
    } else {
        KOV_FAIL_CHECK("Invalid area fill");
        // DeleteBead reaches the pattern through the fill, so without a fill it could not remove
        // the pattern later.
        KOVDftModelToolbox::DeleteSpec(pattern);
    }
    _areaFill = areaFill;
}
