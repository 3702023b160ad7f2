/*
 * Carries out the drag of a dimension, one of its parts or a whole system while the pointer moves.
 * The callbacks turn the cursor into a target on the sheet and hand it to DragLdc, which snaps it,
 * plans what moves, applies the plan in view coordinates and reports the change. In a group,
 * DragLdcCB then measures what the dragged dimension did and makes the siblings follow from their
 * own starting points. The press must already have set _partToMove, _pickedPart, _grabOffset and
 * _systemGrab, and DragLdc must run before the siblings do, because it records the position they
 * are measured by.
 */
#include "KOVDimAgentExt.h"
#include "KOVDimNotifications.h"
#include "KOVDimServices.h"
#include "KOVDrwQDimMoveServices.h"
#include "drawing/OptionalFaces.h"
#include "system/Check.h"

#include <unordered_set>

namespace Services = KOVDrwQDimMoveServices;
using KOVDimServices::IsAmong;
using KOVDimServices::TurnsAboutCentre;
using Part = KOVDrwDimPartToMove;

struct KOVDimAgentExt::Snaps
{
    bool grid = false;
    bool value = false;
    bool angle = false;
};

/// What the dimension under the pointer has done since the drag began, on the sheet.
struct KOVDimAgentExt::GroupDrag
{
    KOVMathVector2D displacement;
    /// Of an angle's arc; negative towards the apex.
    double growth = 0;
    /// Of a radius or a diameter about its centre.
    double turn = 0;
};

namespace {

constexpr double lengthTolerance = GetDrwTolerance(KOVDrwTolerance::Length);

/// What one step of a drag does to the dimension.
struct Plan
{
    // Empty when neither the line, the value nor the leader is to move.
    std::optional<KOVDimMove> move;
    // Matters during creation alone, where it triggers the notice to the father and the choice of
    // an angle's sector.
    bool line = false;
    bool secondaryPart = false;
    bool shoulder = false;
    // After a snap, the value is put back at its stored position.
    bool snapsValue = false;
};

Plan PlanAutomatically(Part part, const Services::PartsToMove& parts, KOVDimLineRepresentation representation)
{
    Plan plan{.line = parts.whole, .secondaryPart = parts.secondaryPart, .snapsValue = parts.value};
    if (!parts.whole && !parts.value && !parts.leader)
        return plan;
    // A one-part leader has moves of its own. Otherwise, whole and value both set move the two
    // together, as does a leader alone, when both are unset; whole without value gives Line, and
    // value without whole gives Value.
    if (representation == KOVDimLineRepresentation::LeaderOnePart)
        plan.move = IsAmong(part, {Part::Value, Part::Leader}) ? KOVDimMove::LeaderEnd : KOVDimMove::Line;
    else if (parts.whole == parts.value)
        plan.move = KOVDimMove::LineAndValue;
    else
        plan.move = parts.whole ? KOVDimMove::Line : KOVDimMove::Value;
    return plan;
}

Plan PlanForPart(Part part, bool direct)
{
    switch (part) {
    case Part::DimensionLine:
        return {.move = KOVDimMove::Line, .line = true};
    case Part::Value:
        return {.move = KOVDimMove::Value};
    case Part::SecondaryPart:
        return {.secondaryPart = true, .snapsValue = true};
    case Part::Leader:
        // A direct drag puts the leader's end at the pointer, another one changes its direction.
        return {.move = direct ? KOVDimMove::LeaderEnd : KOVDimMove::LeaderDirection};
    case Part::LeaderShoulder:
        // Dragged directly, the shoulder takes the line along; otherwise the value slides along
        // the line and no other move is made.
        return direct ? Plan{.move = KOVDimMove::Line} : Plan{.shoulder = true};
    default:
        return {.move = KOVDimMove::LineAndValue};
    }
}

KOVDimStyle StyleThatDrags(Part part)
{
    switch (part) {
    case Part::DimensionLine:
        return KOVDimStyle::DragLine;
    case Part::Value:
        return KOVDimStyle::DragValue;
    case Part::SecondaryPart:
        return KOVDimStyle::DragSecondaryPart;
    case Part::Leader:
    case Part::LeaderShoulder:
        return KOVDimStyle::DragLeader;
    default:
        return KOVDimStyle::None;
    }
}

/// Along the dimension lines, then along the extension lines.
KOVMathVector2D SystemOffset(KOVDrwDimType type, const KOVIDrwDimDimension_var& base, KOVMathPoint2D from,
                             KOVMathPoint2D to)
{
    using enum KOVDrwDimType;
    const auto [first, second, apex] = base->GetDimensionLine()->GetPoints();
    // An angle has no movement along its line, so the first component is 0. If the distance from
    // the apex goes from 30 to 42, the offset is (0, 12).
    if (type == Angle)
        return {0, apex.DistanceTo(to) - apex.DistanceTo(from)};
    if (!IsAmong(type, {Distance, DistanceOffset, DistanceMin})) {
        KOV_FAIL_CHECK("Case not yet supported");
        return {};
    }
    // The direction from the measured point to the line gives the outward side. When the line lies
    // on the measured point there is none, and the perpendicular to the line stands in.
    const KOVMathVector2D extension = first - base->GetMeasuredPoints()[0];
    const KOVMathVector2D outwards =
        (extension.IsZero(lengthTolerance) ? (second - first).Perpendicular() : extension).Normalized();
    // Cross gives the part along the line and Dot the part outwards: with outwards (0, 1), a
    // movement of (3, 5) gives (3, 5).
    return {(to - from).Cross(outwards), (to - from).Dot(outwards)};
}

KOVMathPoint2D CentreOf(KOVDrwDimType type, const KOVDimPoints& line)
{
    // Of the types that turn about a centre, DiameterCenter has it halfway between the ends; for
    // the others it is the first point.
    return type == KOVDrwDimType::DiameterCenter ? KOVMidpoint(line[0], line[1]) : line[0];
}

} // namespace

bool KOVDimAgentExt::DragLdc(Part part, KOVMathPoint2D point, KOVDimDragOptions options, KOVCommand* command,
                             KOVNotification* notification)
{
    // A direct drag acts on the agent's own element. Otherwise the element may be a system, and
    // dimension is then its base dimension.
    const KOVBaseUnknown_var element = options.direct ? GetElement() : GetElementToManipulate();
    const KOVIDrwDimDimension_var dimension = GetBaseDimension(element.Get());
    if (!dimension)
        return false;

    KOVMathPoint2D target = ConvertSheetToView(point);
    // The snap works in the view, so the snapped target is converted back to keep the sheet point
    // in step with it.
    if (options.snapOnGrid && Succeeded(SnapDimension(dimension, target)))
        point = ConvertViewToSheet(target);
    // Stored after the grid snap, so that siblings follow the snapped movement and not the raw
    // cursor.
    _dimLineDragPosition = point;

    const std::optional<Services::PartsToMove> parts = Services::GetPartsToMove(element);
    if (!KOV_CHECK_TEXT(parts, "Failed to DimPartToMove"))
        return false;
    const bool several = FatherBuildsSeveral();
    const Plan plan = !several && ChoosesPartItself(options.direct)
                          ? PlanAutomatically(part, *parts, dimension->GetDimensionLine()->GetRepresentation())
                          : PlanForPart(part, options.direct);

    if (_creation && plan.line) {
        if (options.notifyFather && several)
            NotifyFather<KOVDimAgentDimLineDragNotif>(command, notification);
        if (_dimType == KOVDrwDimType::Angle && !_sketcherMode && _dimMode == KOVDrwDimMode::Independent)
            Services::UpdateAngleSectorFromPosition(dimension, target);
    }

    // A system moves as one by an offset, whereas a single dimension is given the target itself.
    if (const KOVIDrwDimSystem_var system = element; system && plan.move)
        MoveSystem(system, dimension, target);
    else if (plan.move)
        dimension->Move(target, *plan.move, _cumulated || _dimMode == KOVDrwDimMode::Stacked || IsInGroup());
    if (plan.secondaryPart)
        dimension->MoveSecondaryPart(target);
    if (plan.shoulder)
        Services::MoveValueAlongDimensionLine(dimension, target);
    if (IsAmong(part, {Part::Leader, Part::LeaderShoulder}) && GetSnapsStatusFromCommand(command, notification).angle)
        Services::SnapLeaderAngle(dimension, target, _autoSnapRotationValue);

    // Asked after the move, since it concerns the place where the value now stands.
    const bool snapped = options.snapOnValue && SnapOnValuePosition(dimension, true) == S_OK;
    if (snapped && plan.snapsValue)
        Services::RestoreValuePosition(dimension);
    ShowValueSnap(dimension, snapped);
    SendModify();
    return true;
}

/// Whether all that suits the dimension follows the pointer, whichever part was grabbed.
bool KOVDimAgentExt::ChoosesPartItself(bool direct)
{
    if (direct || IsInGroup() || MovesSubParts())
        return false;
    // A value tied to the text reference of a cumulated dimension mustn't follow by itself, except
    // while it is being created in the sketcher.
    const bool valueIsPinned = _cumulated && _cumulTextReference;
    return !valueIsPinned || (_sketcherMode && _creation);
}

bool KOVDimAgentExt::FatherBuildsSeveral() const
{
    const int* const selections = _creation && HasQuickDimFather() ? AskFather<int, KOVDimNbSelectionNotif>() : nullptr;
    // Up to two selections don't count as several, so 2 gives false and 3 gives true. Without an
    // answer from the father the result is false too.
    return selections && *selections > 2;
}

void KOVDimAgentExt::MoveSystem(const KOVIDrwDimSystem_var& system, const KOVIDrwDimDimension_var& base,
                                KOVMathPoint2D inView)
{
    // Measured from where the system stands now, so each step covers just the distance still
    // missing and errors don't build up.
    const KOVMathVector2D offset = SystemOffset(_dimType, base, GetSystemPosition(base), inView);
    _moveOrigin = _dimLineDragPosition;
    if (const KOVIDrwDimSystemMdl_var model = system; KOV_CHECK_HANDLE(model))
        model->Move(offset, KOVDimMove::Line);
}

/// The point of the view by which a system is held: where the value of its base dimension stands.
KOVMathPoint2D KOVDimAgentExt::GetSystemPosition(const KOVIDrwDimDimension_var& base) const
{
    const KOVMathPoint2D position = base->GetValue()->GetAnchorPoint();
    const KOVIDftBrokenView_var broken = _view;
    if (!broken)
        return position;
    const std::optional<KOVMathPoint2D> drawn = broken->ComputeCoordsInBrokenView(position);
    // If the point can't be converted, the position in the unbroken view is used.
    return KOV_CHECK(drawn) ? *drawn : position;
}

/// Nothing unless the drag moves a whole system.
std::optional<KOVDimAgentExt::SystemGrab> KOVDimAgentExt::GrabSystem(KOVMathPoint2D grabbed) const
{
    const KOVBaseUnknown_var element = GetElementToManipulate();
    // The base dimension is looked up for a system alone, so a plain dimension ends at the check
    // below.
    const KOVIDrwDimDimension_var base = KOVIDrwDimSystem_var(element) ? GetBaseDimension(element.Get()) : nullptr;
    if (!base)
        return std::nullopt;
    return SystemGrab{grabbed, ConvertViewToSheet(GetSystemPosition(base))};
}

/// Where the system must be held for the point that was grabbed to be under the pointer: the system moves by the
/// pointer's displacement, or, for angles, by the change of its distance from the apex.
KOVMathPoint2D KOVDimAgentExt::HoldSystem(const SystemGrab& grab, KOVMathPoint2D cursor) const
{
    // Grabbed at (10, 5) and held at (14, 5), a system with the cursor at (20, 9) is held at (24,
    // 9).
    if (_dimType != KOVDrwDimType::Angle)
        return cursor + (grab.held - grab.grabbed);
    const KOVMathPoint2D apex = GetDimLinePoints(GetBaseDimension(GetElementToManipulate().Get()))[2];
    // With the cursor 50 from the apex, the held point 40 and the grabbed point 45, the radius is
    // 50 + 40 - 45 = 45, laid off in the direction of the cursor.
    const double radius = apex.DistanceTo(cursor) + apex.DistanceTo(grab.held) - apex.DistanceTo(grab.grabbed);
    return apex + (cursor - apex).Normalized() * radius;
}

void KOVDimAgentExt::DragLdcCB(KOVCommand* handle, KOVNotification* notification)
{
    if (!HasStyle(StyleThatDrags(_partToMove)))
        return;
    const std::optional<KOVMathPoint2D> cursor = GetCursorInSheetCoordFromCommand(handle);
    if (!KOV_CHECK_TEXT(cursor, "Failed GetCursorInSheetCoordFromCommand"))
        return;
    // The line was grabbed by something beside it, such as a leader, so the offset noted at the
    // press brings the target back onto the line.
    const bool heldOffTheLine = _partToMove == Part::DimensionLine && _pickedPart != Part::DimensionLine;
    KOVMathPoint2D target = heldOffTheLine ? *cursor + _grabOffset : *cursor;
    if (_systemGrab)
        target = HoldSystem(*_systemGrab, *cursor);
    const Snaps snaps = GetSnapsStatusFromCommand(handle, notification);
    // Tells DimensionEndManipulate that something was dragged, so that outside creation the
    // release records an undo step.
    _handleManipulated = true;
    DragLdc(_partToMove, target, {.snapOnGrid = snaps.grid, .snapOnValue = snaps.value, .notifyFather = true}, handle,
            notification);
    if (!_creation && IsInGroup())
        DragSiblings(handle, notification);
}

void KOVDimAgentExt::DragSiblings(KOVCommand* handle, KOVNotification* notification)
{
    const GroupDrag drag = MeasureGroupDrag();
    // Several dimensions of one system may be selected; the system moves once.
    std::unordered_set<const KOVBaseUnknown*> moved{GetElementToManipulate().Impl()};
    for (KOVDimAgentExt* sibling : GetDimensionAgents()) {
        // The type is tested first, so a sibling that can't follow doesn't mark its system as
        // moved and another agent may still move it. The insertion fails for an element already
        // handled.
        if (!DragTogether(sibling->_dimType) || !moved.insert(sibling->GetElementToManipulate().Impl()).second)
            continue;
        // Siblings don't snap by themselves, which would pull them out of step with the dragged
        // dimension.
        if (const std::optional<KOVMathPoint2D> target = sibling->FollowGroupDrag(drag, _partToMove))
            sibling->DragLdc(_partToMove, *target, {.notifyFather = true}, handle, notification);
    }
}

bool KOVDimAgentExt::DragTogether(KOVDrwDimType other) const
{
    // Angles follow angles alone, and radii or diameters about a centre follow their like, because
    // growth and turn mean nothing to the other types.
    return (other == KOVDrwDimType::Angle) == (_dimType == KOVDrwDimType::Angle) &&
           TurnsAboutCentre(other) == TurnsAboutCentre(_dimType);
}

KOVDimAgentExt::GroupDrag KOVDimAgentExt::MeasureGroupDrag() const
{
    // Both positions are taken over the whole drag, not since the last step, so siblings start
    // from their original points each time.
    GroupDrag drag{_dimLineDragPosition - _lastDragPoint};
    const KOVIDrwDimDimension_var dimension = GetBaseDimension(GetElementToManipulate().Get());
    const KOVDimPoints line = GetDimLinePoints(dimension);
    if (_dimType == KOVDrwDimType::Angle) {
        const KOVMathPoint2D apex = line[2];
        // The radius of the arc now, less its distance at the start. For a flat angle there is no
        // starting radius and growth stays 0.
        if (!_lastDragPoint.IsNear(apex))
            drag.growth = apex.DistanceTo(line[0]) - apex.DistanceTo(_lastDragPoint);
    } else if (TurnsAboutCentre(_dimType)) {
        const KOVMathPoint2D centre = CentreOf(_dimType, line);
        // Uses the line as it stands after the move, so the turn is what the dimension really did.
        drag.turn = (_lastDragPoint - centre).GetAngleTo(line[1] - centre);
    }
    return drag;
}

/// Where its own starting point goes; nothing for a flat angle, whose arc has no way to grow along.
std::optional<KOVMathPoint2D> KOVDimAgentExt::FollowGroupDrag(const GroupDrag& drag, Part part) const
{
    // Linear dimensions, and parts other than the line, simply shift by the same vector.
    if (part != Part::DimensionLine || (_dimType != KOVDrwDimType::Angle && !TurnsAboutCentre(_dimType)))
        return _lastDragPoint + drag.displacement;
    const KOVDimPoints line = GetDimLinePoints(GetBaseDimension(GetElement()));
    // Each dimension turns by the common angle about its own centre.
    if (_dimType != KOVDrwDimType::Angle)
        return KOVMathTransformation2D::Rotation(drag.turn, CentreOf(_dimType, line)) * _lastDragPoint;
    if (_lastDragPoint.IsNear(line[2]))
        return std::nullopt;
    // Moves the point along its own ray from the apex: with the apex at (0, 0), a start at (30, 0)
    // and a growth of 5, it goes to (35, 0).
    return _lastDragPoint + (_lastDragPoint - line[2]).Normalized() * drag.growth;
}

/// On the sheet; the apex when the angle is flat.
KOVMathPoint2D KOVDimAgentExt::GetArcMiddle(const KOVIDrwDimDimension_var& angle) const
{
    const auto [first, second, apex] = GetDimLinePoints(angle);
    // The midpoint of the ends gives the direction and the first end the radius. Ends at (10, 0)
    // and (0, 10) about (0, 0) give roughly (7.07, 7.07). Opposite ends have their midpoint on the
    // apex and so give no direction.
    const KOVMathVector2D bisector = KOVMidpoint(first, second) - apex;
    return bisector.IsZero(lengthTolerance) ? apex : apex + bisector.Normalized() * apex.DistanceTo(first);
}

void KOVDimAgentExt::DragMoveHandleCB(KOVCommand* handle, KOVNotification* notification)
{
    const std::optional<KOVMathPoint2D> cursor = GetCursorInSheetCoordFromCommand(handle);
    if (!KOV_CHECK_TEXT(cursor, "Failed GetCursorInSheetCoordFromCommand"))
        return;
    const Snaps snaps = GetSnapsStatusFromCommand(handle, notification);
    _handleManipulated = true;
    // The offset is added whichever part was picked, unlike in DragLdcCB; it is zero unless the
    // press set it.
    DragLdc(_partToMove, *cursor + _grabOffset,
            {.snapOnGrid = snaps.grid, .snapOnValue = snaps.value, .notifyFather = true, .direct = true}, handle,
            notification);
}

void KOVDimAgentExt::DragForeshortenedHandleCB(KOVCommand* handle, KOVNotification*)
{
    const std::optional<KOVMathPoint2D> cursor = GetCursorInSheetCoordFromCommand(handle);
    const KOVIDrwDimDimension_var dimension = GetDimension();
    if (!KOV_CHECK(cursor) || !dimension)
        return;
    const KOVIDrwDimDimensionLineLinear_var line = dimension->GetDimensionLine();
    // This is a local copy, so the changed point takes effect through SetForeshortening. A line
    // that isn't linear or has no foreshortening is left as it is.
    if (std::optional<KOVDimForeshortening> foreshortening = line ? line->GetForeshortening() : std::nullopt) {
        foreshortening->point = ConvertSheetToView(*cursor);
        line->SetForeshortening(foreshortening);
        ShowMark(_preview->dimension.foreshortened, MakeMark(KOVDrwHandleType::Diamond, *cursor));
    }
    EndChange();
}

KOVDimAgentExt::Snaps KOVDimAgentExt::GetSnapsStatusFromCommand(KOVCommand* command, KOVNotification* notification)
{
    const KOVIDrwDimDimension_var dimension = GetBaseDimension(GetElement());
    if (!KOV_CHECK_TEXT(dimension, "Failed GetSnapsStatusFromCommand"))
        return {};
    const bool holdsLeader = command && command->GetName() == MoveHandleName && _pickedPart == Part::Leader;
    // A leader held by the move handle snaps to angles instead of to the grid or the value, whose
    // flags stay false. In the other cases it is the angle flag that stays false.
    if (holdsLeader && (dimension->GetDimensionLine()->GetRepresentation() == KOVDimLineRepresentation::LeaderOnePart ||
                        MovesSubParts()))
        return {.angle =
                    Services::GetAutoSnapRotationStatus(_autoSnapOption, dimension, command, notification) == S_OK};
    return {.grid = Services::GetSnapOnGridStatus(_snap, _snapOnGrid, dimension, command, notification) == S_OK,
            .value = Services::GetSnapValueStatus(_snap, _snapValue, dimension, command, notification) == S_OK};
}

std::optional<KOVMathPoint2D> KOVDimAgentExt::GetCursorInSheetCoordFromCommand(KOVCommand* command)
{
    auto* const handle = KOVSysDynamicCast<KOVVisuHandle>(command);
    // Read from the handle's manipulator and not from the notification, and empty when the command
    // isn't such a handle.
    const std::optional<KOVMathPoint> position =
        KOV_CHECK_POINTER(handle) ? GetManipulatorPositionAxis(handle) : std::nullopt;
    return position ? std::optional(ConvertViewToSheet(GetViewCoord(*position))) : std::nullopt;
}

/// From a point at which the dimension is held off its line to that line; zero for a regular dimension.
KOVMathVector2D KOVDimAgentExt::TranslateCursorPos(KOVMathPoint2D onSheet) const
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    if (!dimension || dimension->GetDimensionLine()->GetRepresentation() == KOVDimLineRepresentation::Regular)
        return {};
    const auto [first, second, apex] = GetDimLinePoints(dimension);
    // Runs along the ray from the apex: with an arc of radius 40 and a point 50 away, the vector
    // is 10 long and points back to the apex.
    if (_dimType == KOVDrwDimType::Angle)
        return (onSheet - apex).Normalized() * (apex.DistanceTo(first) - apex.DistanceTo(onSheet));
    // Goes to the foot of the perpendicular on the line; coincident ends define no line, so there
    // the vector is zero.
    return first.IsNear(second) ? KOVMathVector2D{} : KOVMathLine2D::Through(first, second).Project(onSheet) - onSheet;
}
