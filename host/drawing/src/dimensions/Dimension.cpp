/*
 * Computes, places and edits a dimension and draws the result. Setters change the stored state,
 * and Shown then lazily rebuilds one cached figure from that state, the measured elements and the
 * paper: Compute measures first, then words the caption, then lays out the strokes. Changes of
 * what is measured go through Redefine, which also decides where the line goes afterwards, and
 * changes of the line's position end in PlaceLine. Since an edit can make the cached figure be
 * replaced, code that needs the earlier figure after an edit must copy it first.
 */
#include "dimensions/Dimension.h"

#include "drawing/AnnSelection.h"
#include "drawing/DimensionServices.h"
#include "drawing/DressUp.h"
#include "drawing/GenerativeView.h"
#include "frame/Editor.h"
#include "model/Drawing.h"
#include "model/Face.h"
#include "model/View.h"
#include "system/Error.h"

namespace host::dimensions {
namespace {

using Type = KOVDrwDimType;
using Mode = KOVDrwDimMeasuringMode;
using Representation = KOVDrwDimRepresentationMode;

/// In millimetres of the sheet.
constexpr double UsualDistance = 10;
// Keeps a leader dragged onto its own foot from shrinking to nothing.
constexpr double LeastLeaderLength = 1;

// Searched from the top, so order matters. Fillet turns into DiameterCenter, but DiameterCenter is
// found in the first pair and turns into RadiusCenter, so switching a fillet twice does not bring
// the fillet back.
constexpr std::pair<Type, Type> RadiusAndDiameter[] = {
    {Type::RadiusCenter, Type::DiameterCenter},     {Type::RadiusTangent, Type::DiameterTangent},
    {Type::RadiusCylinder, Type::DiameterCylinder}, {Type::RadiusEdge, Type::DiameterEdge},
    {Type::Fillet, Type::DiameterCenter},
};

const bool derived = KOVDictionary::DeriveLateType("DrwDimension", "DrwAnnotationComponent");

// An angle starts out labelled in degrees; the other types keep the default label.
Wording UsualWording(Type type)
{
    Wording wording;
    if (IsAngle(type))
        wording.format.label = KOVDimFormatLabel::Degree;
    return wording;
}

/// The point of the geometry with which the dimension line moves.
Point OriginOf(const Figure& figure)
{
    // An angle moves with its apex, other figures with their first support, so there must be at
    // least one support.
    const auto* sector = std::get_if<Sector>(&figure.measure.figure);
    return sector ? sector->apex : figure.subject.definition.supports.front().Origin();
}

/// Where the straight branches end of the center lines that cross at the point and stand on the elements: a center line
/// depends on its circle, so it is found among the circle's dependents without a search of the whole view.
std::vector<Point> StraightBranchEnds(const std::vector<KOVBaseUnknown_var>& elements, Point centre)
{
    std::vector<Point> ends;
    for (const KOVBaseUnknown_var& element : elements) {
        const KOVHandle<Feature> feature = element;
        if (!feature)
            continue;
        for (const KOVHandle<Feature>& dependent : feature->Dependents()) {
            // The conversion yields an empty handle for a dependent that is not a center line. A
            // center line of the same element that stands on another centre is passed over too.
            const KOVIDrwCenterLine_var line = KOVBaseUnknown_var(dependent.Get());
            if (!line || !line->GetCenter().IsNear(centre, Negligible))
                continue;
            for (const KOVMathSegment2D& segment : line->GetSegments()) {
                ends.push_back(segment.start);
                ends.push_back(segment.end);
            }
        }
    }
    return ends;
}

// Gives the measuring mode that goes with a way of drawing the line, or none where the
// representation does not settle it.
std::optional<Mode> ModeOf(Representation representation)
{
    switch (representation) {
    case Representation::Horizontal:
        return Mode::Horizontal;
    case Representation::Vertical:
        return Mode::Vertical;
    case Representation::Linear:
        return Mode::OnElement;
    case Representation::Isometric:
        return Mode::TrueLength;
    default:
        return std::nullopt;
    }
}

} // namespace

// The wording is built from the subject's type. This works because the class declares _subject
// before _wording, and members are initialised in the order of declaration.
Dimension::Dimension(Subject subject)
    : _subject(*this, std::move(subject)), _wording(*this, UsualWording(_subject->definition.type))
{}

void Dimension::OnCreated()
{
    for (const Link& link : _subject->links)
        DependOn(link.element);
    // The element that sets the line's direction counts as well, since the figure changes with it
    // even if it is not measured.
    DependOn(_subject->orientation.reference);
    PlaceLineBesideGeometry();
}

// Gathers what the figure takes from its surroundings and not from the dimension's own state.
// Without a view the defaults of Paper stand.
Paper Dimension::CurrentPaper() const
{
    Paper paper;
    if (const View* view = OwningView()) {
        paper.unit = _textStyle->followsViewScale ? 1 : OnPaper(1);
        // The angle is negated to undo the view's rotation: in a view turned by 30 degrees the
        // sheet's horizontal lies at -30 degrees.
        paper.horizontal = Vector::Polar(-view->GetViewToSheetMatrix().Angle());
    }
    // Read for cumulated dimensions alone, so a change of this setting does not make the figures
    // of the others differ.
    if (_look->cumulated)
        paper.cumulTextReference = KOVDrwPropertiesServices::GetCUMLTextReference();
    return paper;
}

const Figure& Dimension::Shown() const
{
    // A view that is scaled or turned touches its elements only when it is next drawn.
    const Paper paper = CurrentPaper();
    // The exchange stands first so that the flag is cleared on each call. With the order reversed,
    // a changed paper would skip it and the next call would compute again.
    if (std::exchange(_figureIsStale, false) || paper != _figure.paper)
        _figure = Compute(paper);
    return _figure;
}

// Builds a whole figure without touching stored state. Each step uses the results of those before
// it, so the order is fixed: subject, measure, line position, caption, layout.
Figure Dimension::Compute(const Paper& paper) const
{
    Figure figure;
    figure.paper = paper;
    figure.subject = _subject->Current();
    std::optional<Measure> measure = MeasureOf(figure.subject.definition);
    // Elements that cannot be measured now are replaced by the shapes stored with the subject. The
    // call to value() below relies on the constructor's precondition that those can be measured,
    // and throws if it is broken.
    if (!measure) {
        figure.outOfDate = true;
        figure.subject = *_subject;
        measure = MeasureOf(figure.subject.definition);
    }
    figure.measure = std::move(measure.value());
    for (std::optional<Hole>& hole : figure.measure.holes) {
        if (hole)
            hole->branchEnds = StraightBranchEnds(GetMeasuredElements(), hole->circle.centre);
    }
    // Takes the number from the unbroken geometry but leaves the points where the view shows them:
    // a part 100 long, drawn shortened to 60, still reads 100. If the unbroken geometry cannot be
    // measured, the value found above remains.
    if (const std::optional<Definition> whole = figure.subject.Unbroken(OwningView()))
        figure.measure.value = MeasureOf(*whole).value_or(figure.measure).value;

    // Only a straight line can stay where it is while the geometry moves.
    figure.through = _placement->through;
    // Shifts the line by as much as the geometry has moved since placement. Placed through (0, 10)
    // with the origin at (0, 0), it passes through (5, 10) once the origin is at (5, 0).
    if (_placement->follows || !std::holds_alternative<Span>(figure.measure.figure))
        figure.through += OriginOf(figure) - _placement->origin;

    // A half dimension is worded with twice its measure, while the layout below gets the measure
    // itself.
    figure.caption = Compose(GetDimType(), ShownValue(figure.measure), *_wording, _textStyle->fontSize,
                             _look->value.gap, figure.measure.chamfer);
    figure.layout = LayOut(GetDimType(), figure.measure, figure.through, *_look, figure.caption, paper);
    return figure;
}

// Stores the point together with the present origin of the geometry, so Compute adds no shift
// until the geometry moves again.
void Dimension::PlaceLine(Point point)
{
    const Placement placement{point, OriginOf(Shown()), _placement->follows};
    // Points that are not finite are ignored, and an equal placement causes no edit.
    if (point.IsFinite() && placement != *_placement)
        _placement.Edit() = placement;
}

void Dimension::PlaceLineBesideGeometry()
{
    const Figure& shown = Shown();
    const Point side = NaturalSide(shown.measure, shown.subject.definition.supports);
    // Sheet millimetres are multiplied by the unit to get lengths in the view: with a unit of 2,
    // the usual 10 become 20.
    PlaceLine(ThroughAtDistance(shown.measure, UsualDistance * shown.paper.unit, side));
}

// A straight span is cleared of the whole geometry; other figures have no single outward direction
// and take the plain distance.
void Dimension::PlaceLineOutside(double distance, Point side)
{
    const Figure& shown = Shown();
    const auto* span = std::get_if<Span>(&shown.measure.figure);
    if (!span) {
        PlaceLine(ThroughAtDistance(shown.measure, distance * shown.paper.unit, side));
        return;
    }
    Direction outward = span->direction.Perpendicular();
    // The perpendicular may point either way, so it is turned towards the given side before
    // anything is compared along it.
    if (outward.Dot(side - KOVMidpoint(span->from, span->to)) < 0)
        outward = -outward;
    // Beyond the whole of the geometry, not only beyond the points measured.
    double outermost = std::max(outward.Dot(span->from.AsVector()), outward.Dot(span->to.AsVector()));
    // Supports without a curve add nothing here; the two span ends already give a lower bound.
    for (const Support& support : shown.subject.definition.supports) {
        if (const Curve* curve = support.AsCurve())
            outermost = std::max(outermost, outward.Dot(Extremes(*curve, outward)[1].AsVector()));
    }
    const Point middle = KOVMidpoint(span->from, span->to);
    // Moves from the middle to the outermost level and then on by the distance. With the middle at
    // level 5, the geometry reaching 30, a distance of 10 and a unit of 1, the shift is 30 - 5 +
    // 10 = 35, which puts the line at 40.
    PlaceLine(middle + outward * (outermost - outward.Dot(middle.AsVector()) + distance * shown.paper.unit));
}

void Dimension::SetDistanceToGeometry(double distance)
{
    const Figure& shown = Shown();
    // The line's present position serves as the side, so the line does not jump across the
    // geometry.
    PlaceLine(ThroughAtDistance(shown.measure, distance * shown.paper.unit, shown.through));
}

void Dimension::SetFollowsGeometry(bool follows)
{
    // Fixes the line where it is shown before the flag changes. Say it was placed at 10 and the
    // geometry has since carried it to 15: without this step, turning the flag off would drop a
    // straight line back to 10.
    PlaceLine(Shown().through);
    _placement.Set(&Placement::follows, follows);
}

bool Dimension::Redefine(const std::optional<Subject>& subject)
{
    if (!subject)
        return false;
    // An equal subject counts as success but makes no edit and leaves the line alone.
    if (*subject == *_subject)
        return true;

    // A copy, because the calls to Shown after the edit replace the cached figure.
    const Figure before = Shown();
    _subject.Edit() = *subject;
    // Dependencies on newly measured elements are added by Reroute, once this has succeeded.
    DependOn(subject->orientation.reference);
    // The new subject may not allow a half dimension, so the flag is checked again after the edit.
    if (!CanBeHalfDim(this))
        _look.Set(&Appearance::half, false);

    const auto* was = std::get_if<Span>(&before.measure.figure);
    const auto* is = std::get_if<Span>(&Shown().measure.figure);
    // The course is kept when both figures are spans in parallel directions, or when neither is a
    // span. A change between a span and another figure breaks it.
    const bool keepsCourse = was && is ? was->direction.IsParallel(is->direction, Negligible) : !was && !is;
    if (keepsCourse && !std::holds_alternative<Stretch>(before.measure.figure)) {
        // Placing the line again at the same point renews the stored origin. Otherwise Compute
        // would add the difference between the origins of the old and the new geometry.
        PlaceLine(before.through);
        return true;
    }

    const Track& line = before.layout.track;
    // Keeps the smaller of the two gaps between the geometry and the old line, but at least 5
    // millimetres of the sheet, so the new line does not land on the geometry.
    const double distance =
        std::min(before.measure.feet[0].DistanceTo(line.End(0)), before.measure.feet[1].DistanceTo(line.End(1)));
    // A new span stays on the side where the old line was; for other figures that point says
    // nothing useful, so the natural side is used.
    const Point side = is ? line.Middle().origin : NaturalSide(Shown().measure, subject->definition.supports);
    PlaceLine(ThroughAtDistance(Shown().measure, std::max(distance, UsualDistance / 2 * before.paper.unit), side));
    // The shift was measured along a line of another course, so the value returns to its default
    // place.
    RestoreValuePosition();
    return true;
}

// Takes one pick for each parent, matched by index. Type and orientation stay as they are, and
// elements that cannot be measured that way give E_FAIL with the old subject kept.
KOVResult Dimension::Reroute(const std::vector<KOVBaseUnknown_var>& parents, const std::vector<Point>& picks)
{
    if (parents.empty() || parents.size() != picks.size())
        return E_INVALIDARG;
    std::vector<KOVAnnSelection> selections;
    for (size_t i = 0; i < parents.size(); ++i)
        selections.emplace_back(OwningView(), parents[i], nullptr, picks[i]);
    // The pointers are taken in a second loop, since a vector that grows may move its elements and
    // leave earlier pointers dangling.
    std::vector<const KOVAnnSelection*> pointers;
    for (const KOVAnnSelection& selection : selections)
        pointers.push_back(&selection);

    std::optional<Subject> subject;
    // An error raised while the subject is built is caught here, which leaves the optional empty.
    const std::optional<KOVError> refused = KOVGuarded([&] {
        // The new links follow their elements if the first old link did; with no old link they
        // follow.
        Subject supports = Subject::Of(pointers, _subject->links.empty() || _subject->links.front().follows);
        if (supports.links.size() == 2)
            supports.definition.sector = PickedSector(supports.definition.supports[0], supports.definition.supports[1]);
        subject = supports.As(GetDimType(), GetOrientation());
    });
    if (refused || !Redefine(subject))
        return E_FAIL;
    // Reached after success alone, so a refused attempt adds no dependency.
    for (const Link& link : subject->links)
        DependOn(link.element);
    return S_OK;
}

KOVResult Dimension::Clip(Point at, int side)
{
    const KOVDimClipping clipping{side, at};
    // Repeating the clipping already in force fails too, so the caller can tell that nothing
    // changed.
    if ((side != 1 && side != 2) || !at.IsFinite() || _look->clipping == clipping)
        return E_FAIL;
    // A point at or beyond an end would take the end's arrow and extension line off a line that still runs there.
    const Track& line = Shown().layout.track;
    const double along = line.AbscissaOf(at);
    if (along <= Negligible || along >= line.Length() - Negligible)
        return E_FAIL;
    _look.Set(&Appearance::clipping, clipping);
    return S_OK;
}

KOVResult Dimension::RemoveClipping()
{
    // Fails when there is nothing to remove, and then makes no edit.
    if (!_look->clipping)
        return E_FAIL;
    _look.Set(&Appearance::clipping, std::nullopt);
    return S_OK;
}

KOVResult Dimension::AddInterruption(const KOVDimInterruption& interruption)
{
    const bool usable = (interruption.line == 1 || interruption.line == 2) && interruption.from.IsFinite() &&
                        interruption.to.IsFinite() && interruption.from.DistanceTo(interruption.to) > Negligible;
    // A gap beyond the ends of the line, or where a gap already is, would be kept, and recorded, for nothing.
    if (!usable || !Interrupts(Shown().layout, interruption))
        return E_FAIL;
    // The list is copied, extended and set as a whole, so the addition is a single edit.
    std::vector<KOVDimInterruption> interruptions = _look->interruptions;
    interruptions.push_back(interruption);
    _look.Set(&Appearance::interruptions, interruptions);
    return S_OK;
}

KOVResult Dimension::RemoveInterruptions(int line)
{
    std::vector<KOVDimInterruption> interruptions = _look->interruptions;
    const auto removed =
        std::erase_if(interruptions, [line](const KOVDimInterruption& each) { return line == 0 || each.line == line; });
    if (removed == 0)
        return E_FAIL;
    _look.Set(&Appearance::interruptions, interruptions);
    return S_OK;
}

void Dimension::SetCumulated(bool cumulated)
{
    _look.Set(&Appearance::cumulated, cumulated);
    // Sends the stored half flag through its check again. This must come after the edit above, so
    // that the check sees the new cumulated state.
    SetHalfDimension(_look->half);
}

void Dimension::SetHalfDimension(bool half)
{
    // A request for a half dimension that is not allowed is stored as false, without an error.
    _look.Set(&Appearance::half, half && CanBeHalfDim(this));
}

int Dimension::GetAngleSector() const
{
    return IsAngle(GetDimType()) ? _subject->definition.sector : KOVDimNoSector;
}

void Dimension::SetAngleSector(int sector)
{
    if (!IsAngle(GetDimType()) || sector < 0 || sector >= KOVDimSectorCount || sector == GetAngleSector())
        return;
    // Starts from the subject as currently shown, so the sector is applied to the present shapes
    // and not to those stored earlier.
    Subject subject = Shown().subject;
    subject.definition.sector = sector;
    Redefine(subject);
    // Between two sectors Redefine finds the course kept and returns before it resets the value,
    // so the reset is done here.
    RestoreValuePosition();
}

// If the representation changes and the measuring mode does not, the mode is derived from the
// representation: asking for Horizontal also measures horizontally. A caller that changes both
// keeps its own mode. A representation with no matching mode is refused.
bool Dimension::SetOrientation(const KOVDimOrientation& orientation)
{
    KOVDimOrientation wanted = orientation;
    const KOVDimOrientation& current = _subject->orientation;
    if (!IsCurvilinear(GetDimType()) && wanted.measuringMode == current.measuringMode &&
        wanted.representation != current.representation) {
        const std::optional<Mode> mode = ModeOf(wanted.representation);
        if (!mode)
            return false;
        wanted.measuringMode = *mode;
    }
    return Redefine(Shown().subject.As(GetDimType(), wanted));
}

bool Dimension::SetMeasuringMode(Mode mode)
{
    KOVDimOrientation orientation = GetOrientation();
    orientation.measuringMode = mode;
    return SetOrientation(orientation);
}

bool Dimension::SetLineOrientation(Representation representation, KOVBaseUnknown_var reference, double angle)
{
    std::optional<Mode> mode = ModeOf(representation);
    // For curvilinear types, each mode but TrueLength becomes OnElement, including the case where
    // the representation gave none.
    if (IsCurvilinear(GetDimType()) && mode != Mode::TrueLength)
        mode = Mode::OnElement;
    // A reference or a non-zero angle fixes the direction, so it overrides the mode found so far.
    // This test must come before the reference is moved from.
    if (representation == Representation::Linear && (reference || angle != 0))
        mode = Mode::UserDefined;
    return mode && Redefine(Shown().subject.As(GetDimType(), {*mode, representation, std::move(reference), angle}));
}

bool Dimension::SwitchRadiusDiameter()
{
    const Type type = GetDimType();
    for (const auto& [radius, diameter] : RadiusAndDiameter) {
        if (type == radius || type == diameter) {
            // SetForeshortening accepts a false centre for RadiusCenter and Fillet alone, so one
            // must not be carried over to a diameter.
            _look.Set(&Appearance::foreshortening, std::nullopt);
            return Redefine(Shown().subject.As(type == radius ? diameter : radius, GetOrientation()));
        }
    }
    return false;
}

// Sends the point to the part being dragged. The result tells whether that part could move; for
// the line, it is true for each finite point.
bool Dimension::Move(Point point, KOVDimMove part, bool inGroup)
{
    if (!point.IsFinite())
        return false;
    if (part == KOVDimMove::Value)
        return MoveValue(point);
    // Dragging the end changes the leader's length and angle, dragging its direction changes the
    // angle alone.
    if (part == KOVDimMove::LeaderEnd || part == KOVDimMove::LeaderDirection)
        return MoveLeader(point, part == KOVDimMove::LeaderEnd);

    // Comes before the line is placed, because a change of sector places the line itself. A
    // dimension that moves with a group or belongs to a system keeps its sector.
    if (!inGroup && !GetSystem())
        FaceTowards(point);
    PlaceLine(point);
    // Follows PlaceLine because the shift is measured on the line in its new position. A value
    // that cannot move does not make the whole move fail.
    if (part == KOVDimMove::LineAndValue && _look->representation == KOVDimLineRepresentation::Regular)
        MoveValue(point);
    return true;
}

// Switches an angle to the opposite sector when the point is dragged into it. Reflex sectors are
// left alone.
void Dimension::FaceTowards(Point point)
{
    const auto* sector = std::get_if<Sector>(&Shown().measure.figure);
    if (!sector || GetAngleSector() >= KOVDimFirstReflexSector)
        return;
    const Vector opposite = -Vector::Polar(sector->startAngle + sector->sweep / 2);
    // A point on the apex has no direction, so it is ruled out first. For a sector from 0 to 60
    // degrees the opposite bisector lies at 210: a point at 200 is 10 away, less than the half
    // sweep of 30, and switches; one at 100 does not. Adding half the number of plain sectors,
    // modulo that number, leads to the sector across.
    if (!point.IsNear(sector->apex, Negligible) &&
        std::abs(opposite.GetAngleTo(point - sector->apex)) < std::abs(sector->sweep) / 2 - Negligible)
        SetAngleSector((GetAngleSector() + KOVDimFirstReflexSector / 2) % KOVDimFirstReflexSector);
}

bool Dimension::MoveValue(Point point)
{
    // With a leader the value has no place along the line, so the drag moves the second part if
    // there is one, and otherwise the end of the leader.
    if (_look->representation != KOVDimLineRepresentation::Regular)
        return MoveSecondaryPart(point) || MoveLeader(point, true);
    const Figure& shown = Shown();
    // Here the text belongs to the extension line, so a shift along the dimension line would not
    // apply.
    if (_look->cumulated && shown.paper.cumulTextReference == KOVDimCumulTextReference::ExtensionLine)
        return false;
    // The shift counts from the default position: a point at 18 with the default at 12 gives 6.
    ShiftValue(shown.layout.track.AbscissaOf(point) - shown.layout.defaultAbscissa);
    return true;
}

// Gives the anchor in the coordinates of the unbroken view, or as drawn where no such point is
// found.
Point Dimension::GetAnchorPoint() const
{
    const Point drawn = Shown().layout.valueAnchor;
    return GetPointInUnbreakView(OwningView(), drawn).value_or(drawn);
}

void Dimension::ShiftValue(double shift)
{
    // The rest of the value layout, such as the gap, is kept.
    KOVDimValueLayout layout = _look->value;
    layout.shift = shift;
    SetLayout(layout);
}

bool Dimension::MoveSecondaryPart(Point point)
{
    if (_look->representation != KOVDimLineRepresentation::TwoParts || !point.IsFinite())
        return false;
    const Figure& shown = Shown();
    const Track& line = shown.layout.track;
    _look.Set(&Appearance::knee, (line.AbscissaOf(point) - line.Length()) / shown.paper.unit);
    return true;
}

bool Dimension::MoveLeader(Point point, bool stretch)
{
    if (!HasLeader(_look->representation))
        return false;
    // Held by value because the edit below can replace the cached layout.
    const KOVMathLine2D middle = Shown().layout.track.Middle();
    const Vector leader = point - middle.origin;
    if (stretch)
        _look.Set(&Appearance::leaderLength, std::max(leader.Norm() / Shown().paper.unit, LeastLeaderLength));
    // A point on the middle of the line gives no direction, so the old angle stays. Otherwise the
    // angle is taken from the line's direction, not from the horizontal.
    if (!leader.IsZero(Negligible))
        SetLeaderAngle(KOVToDegrees(middle.direction.GetAngleTo(leader)));
    return true;
}

void Dimension::SetLeaderAngle(double degrees)
{
    // Stored angles lie above -180 and up to 180: 270 becomes -90. Values already in range skip
    // the trip through radians, so they are read back exactly as set.
    if (std::isfinite(degrees))
        _look.Set(&Appearance::leaderAngle,
                  degrees > -180 && degrees <= 180 ? degrees : KOVToDegrees(KOVSignedAngle(KOVToRadians(degrees))));
}

void Dimension::EndMove()
{
    // The flag is cleared before the refresh, since RenewRep sends no notification while it is
    // set. Without a move in progress nothing happens.
    if (std::exchange(_moving, false))
        Refresh();
}

void Dimension::Refresh()
{
    Touch();
    GiveRep();
}

std::array<Vector, 2> Dimension::GetValueAxes() const
{
    const Direction reading = Shown().layout.reading;
    return {reading, reading.Perpendicular()};
}

std::vector<KOVBaseUnknown_var> Dimension::GetMeasuredElements() const
{
    std::vector<KOVBaseUnknown_var> elements;
    for (const Link& link : _subject->links)
        elements.push_back(link.element);
    return elements;
}

KOVDimExtendToCenter Dimension::GetExtendToCenter() const
{
    // Gives the effect for this type, which can differ from the stored choice.
    return ExtendsToCenter(GetDimType(), _look->extendToCenter) ? KOVDimExtendToCenter::TillCenter
                                                                : KOVDimExtendToCenter::NotTillCenter;
}

void Dimension::SetForeshortening(std::optional<KOVDimForeshortening> foreshortening)
{
    // For other types the call is ignored, even one that would clear the setting.
    if (GetDimType() == Type::RadiusCenter || GetDimType() == Type::Fillet)
        _look.Set(&Appearance::foreshortening, foreshortening);
}

void Dimension::SetTolerance(const std::optional<KOVDimTolerance>& tolerance)
{
    // A tolerance with an empty label is stored as no tolerance.
    _wording.Set(&Wording::tolerance, tolerance && !tolerance->label.empty() ? tolerance : std::nullopt);
}

void Dimension::SetTextStyle(const KOVDrwTextStyle& style)
{
    // A font size that is zero, negative or not finite rejects the whole style, because the
    // caption is composed with that size.
    if (style != *_textStyle && std::isfinite(style.fontSize) && style.fontSize > 0)
        _textStyle.Edit() = style;
}

KOVCstType Dimension::GetCstType() const
{
    // A radius and the matching diameter share one constraint type; GetCstValue makes up for the
    // factor of two between them.
    switch (GetDimType()) {
    case Type::Distance:
    case Type::RadiusCylinder:
    case Type::DiameterCylinder:
        return KOVCstType::Distance;
    case Type::Length:
    case Type::RadiusEdge:
    case Type::DiameterEdge:
        return KOVCstType::Length;
    case Type::Angle:
        return KOVCstType::Angle;
    case Type::RadiusCenter:
    case Type::RadiusTangent:
    case Type::DiameterCenter:
    case Type::DiameterTangent:
    case Type::Fillet:
        return KOVCstType::Radius;
    default:
        return KOVCstType::Unknown;
    }
}

std::vector<KOVCstLeg> Dimension::GetLegs() const
{
    const Subject& subject = Shown().subject;
    std::vector<KOVCstLeg> legs;
    for (size_t i = 0; i < subject.links.size(); ++i)
        legs.push_back({subject.links[i].element, subject.definition.supports[i].pick});
    return legs;
}

// Legs count from 1; a number out of range gives an empty handle.
KOVBaseUnknown_var Dimension::GetLegElement(int leg) const
{
    const std::vector<KOVCstLeg> legs = GetLegs();
    return leg >= 1 && static_cast<size_t>(leg) <= legs.size() ? legs[static_cast<size_t>(leg - 1)].element
                                                               : KOVBaseUnknown_var();
}

double Dimension::GetCstValue() const
{
    // The constraint holds the radius of a circle, but the whole length of a line or width of a cylinder.
    const bool ofCircle = GetCstType() == KOVCstType::Radius;
    // A DiameterCenter of 20 gives 10, and a RadiusCylinder of 10 gives 20. A stored driving value
    // is returned without the factor, and the half flag plays no part because the measured value
    // is used, not the shown one.
    const double factor = ofCircle && IsDiameter(GetDimType()) ? 0.5 : !ofCircle && IsRadius(GetDimType()) ? 2 : 1;
    return _drive->value.value_or(factor * GetMeasuredValue());
}

void Dimension::Draw(KOV2DBagRep& bag) const
{
    constexpr KOVColor OutOfDateColor{200, 0, 200};
    const Figure& shown = Shown();
    KOVGraphicAttributeSet attributes;
    if (shown.outOfDate)
        attributes.color = OutOfDateColor;

    for (const Stroke& stroke : shown.layout.strokes) {
        // The cast gives both branches of the conditional one type, so that the pick code can be
        // set in one place.
        KOVRep& rep = stroke.filled ? static_cast<KOVRep&>(bag.Add<KOV2DPolygonRep>(
                                          stroke.points, KOV2DPolygonRep::Fill::Solid, attributes))
                                    : bag.Add<KOV2DCurveRep>(KOVMathPolyline2D{stroke.points}, attributes);
        rep.SetPickCode(static_cast<int>(stroke.part));
        // An area loses every pick to the line that runs through it, so a filled symbol is also outlined.
        if (stroke.filled)
            bag.Add<KOV2DCurveRep>(KOVMathPolyline2D{stroke.points, true}, attributes).SetPickCode(rep.GetPickCode());
    }
    // Each text is copied, since the cached figure must not change; bold and italic are applied at
    // this point. A slant other than zero is drawn as italic.
    for (KOVTextShape text : shown.layout.texts) {
        text.bold = _textStyle->bold;
        text.italic = _textStyle->italic || _textStyle->slant != 0;
        bag.Add<KOV2DTextRep>(std::move(text), attributes).SetPickCode(static_cast<int>(KOVDimPickCode::Value));
    }
}

KOVHandle<KOVRep> Dimension::RenewRep(const KOVHandle<KOVRep>& inUse)
{
    const KOVHandle<KOVRep> rep = Element::RenewRep(inUse);
    const Drawing* drawing = GetDrawing();
    // Listeners are told when an existing picture is replaced, not when the first one is made.
    // While a move is in progress they hear nothing until EndMove.
    if (inUse && !_moving && drawing && drawing->Editor()) {
        KOVDrwDimensionNotification changed(this, rep.Get());
        drawing->Editor()->GetLayout().GetCallbackManager()->DispatchCallbacks(&changed);
    }
    return rep;
}

} // namespace host::dimensions

namespace host::dimensions {

std::array<double, 2> Dimension::GetLengths() const
{
    // Without a chamfer both lengths are zero.
    const std::optional<ChamferMeasure>& chamfer = Shown().measure.chamfer;
    return chamfer ? chamfer->lengths : std::array<double, 2>{};
}

double Dimension::GetAngle() const
{
    const std::optional<ChamferMeasure>& chamfer = Shown().measure.chamfer;
    // In radians, as Describe converts it; zero without a chamfer.
    return chamfer ? chamfer->angle : 0;
}

} // namespace host::dimensions
