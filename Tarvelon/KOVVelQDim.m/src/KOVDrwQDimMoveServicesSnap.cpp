/*
 * Decides whether a dimension snaps while it is dragged, and applies the grid and leader snaps.
 * The status functions that take Shift normally test the dimension's type first, then any setting
 * that belongs to the one snap, and Shift last. SnapDimensionOnGrid and SnapLeaderAngle write a
 * result without consulting those statuses, so asking first is up to the caller.
 */
#include "KOVDimServices.h"
#include "KOVDrwQDimMoveServices.h"
#include "drawing/DimensionServices.h"
#include "drawing/DimensionValue.h"
#include "drawing/EditorToolbox.h"
#include "system/Check.h"

namespace Graphics = KOVDrwDimDimensionGraphicServices;
using enum KOVDrwDimType;

namespace {

/// The types that have every snap, and those that one snap adds to them.
bool HasSnap(const KOVIDrwDimDimension_var& dimension, std::initializer_list<KOVDrwDimType> further = {})
{
    if (!dimension)
        return false;
    const KOVDrwDimType type = dimension->GetDimType();
    // Relies on the declared order of KOVDrwDimType: a type inserted before DiameterEdge gets the
    // snaps without being listed here.
    return (type <= DiameterEdge && type != CurvilinearLength) || type == Chamfer || type == Fillet ||
           KOVDimServices::IsAmong(type, further);
}

KOVResult SnapUnlessReversed(int setting, KOVCommand* command, KOVNotification* notification, bool shiftHeld)
{
    if (command && notification)
        shiftHeld = KOVHuxModifierToolbox::ShiftPressed(command, notification) == S_OK;
    // Shift inverts the setting: 1 without Shift snaps, 1 with Shift does not, and 0 with Shift
    // does. The comparison with 0 makes any other number count as 1.
    return (setting != 0) != shiftHeld ? S_OK : S_FALSE;
}

/// Half a step rounds towards zero.
double RoundToStep(double angle, double step)
{
    // fmod keeps the sign of the angle, hence the copysign. With a step of 15, -50 leaves -5 and
    // gives -45, while -55 leaves -10 and gives -60. The step has to be positive.
    const double remainder = std::fmod(angle, step);
    return angle - remainder + (std::abs(remainder) > step / 2 ? std::copysign(step, remainder) : 0);
}

/// The host may count the leader's angle either way, and from either end of the line: finds out which from the angle
/// that the leader has now, and counts `wanted` the same way.
double AsLeaderAngle(double wanted, double drawn, double stored)
{
    // The first pair that fits wins. With 50 drawn and 130 stored only {-1, 180} fits, so a wanted
    // 45 becomes 135.
    const std::pair<double, double> conventions[] = {{1, 0}, {-1, 0}, {1, 180}, {-1, -180}, {1, -180}, {-1, 180}};
    for (const auto& [sign, shift] : conventions) {
        if (std::abs(stored - (sign * drawn + shift)) < GetDrwTolerance(KOVDrwTolerance::Angle))
            return sign * wanted + shift;
    }
    KOV_FAIL_CHECK("Bad value for leader angle");
    return 0;
}

/// What the distance of the value from its default position is compared with.
double SizeOf(const KOVIDrwDimDimension_var& dimension)
{
    const KOVIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    const auto [first, second, apex] = line->GetPoints();
    // The measured value is in radians, so this is an arc length: 0.5 at a radius of 40 gives 20.
    if (IsLengthOrAngleOrRadiusDim(dimension) == KOVDimClass::Angle)
        return dimension->GetValue()->GetMeasuredValue() * apex.DistanceTo(first);
    // Here the length of the text's base line serves as the size. Without a text box it is 0, and
    // only a value exactly at its default position then counts as near.
    if (IsRadiusDim(dimension) || (IsDiameterDim(dimension) && line->GetSymbolCount() == KOVDimSymbolCount::One)) {
        const auto textBox = Graphics::GetTextBox(dimension);
        return textBox ? (*textBox)[0].DistanceTo((*textBox)[1]) : 0;
    }
    return first.DistanceTo(second);
}

double ViewScaleOf(const KOVIDrwEltInView_var& element)
{
    const KOVIDftViewMakeUp_var makeUp = element ? KOVDftModelToolbox::FindMakeup(element->GetView()) : nullptr;
    return makeUp ? makeUp->GetScale() : 1;
}

} // namespace

namespace KOVDrwQDimMoveServices {

KOVResult GetSnapOnGridStatus(int snap, int snapOnGrid, const KOVIDrwDimDimension_var& dimension, KOVCommand* command,
                              KOVNotification* notification, bool shiftHeld)
{
    // For such a record the snap toolbox decides alone; the settings and the dimension's type are
    // not looked at.
    if (KOVDrwVersioningToolbox::IsOldQDimRecord())
        return KOVHuxSnapToolbox::MustSnapOnGrid(command, notification, false);
    if (!HasSnap(dimension))
        return E_FAIL;
    // With snapOnGrid at 0 there is no snap, whether Shift is held or not.
    return snapOnGrid ? SnapUnlessReversed(snap, command, notification, shiftHeld) : S_FALSE;
}

KOVResult GetSnapValueStatus(int snap, int snapValue, const KOVIDrwDimDimension_var& dimension, KOVCommand* command,
                             KOVNotification* notification, bool shiftHeld)
{
    if (!HasSnap(dimension, {CurvilinearLength, DistanceMin}))
        return E_FAIL;
    return snapValue ? SnapUnlessReversed(snap, command, notification, shiftHeld) : S_FALSE;
}

KOVResult GetAutoSnapRotationStatus(int autoSnap, const KOVIDrwDimDimension_var& dimension, KOVCommand* command,
                                    KOVNotification* notification, bool shiftHeld)
{
    if (!HasSnap(dimension, {CurvilinearLength}))
        return E_FAIL;
    return SnapUnlessReversed(autoSnap, command, notification, shiftHeld);
}

KOVResult GetValuePositionSnapStatus(const KOVIDrwDimDimension_var& dimension, bool half)
{
    if (!KOV_CHECK_HANDLE(dimension))
        return E_UNEXPECTED;
    if (dimension->GetDimensionLine()->GetRepresentation() != KOVDimLineRepresentation::Regular)
        return S_FALSE;

    const double distance = dimension->GetValuePosition().DistanceTo(dimension->GetDefaultValuePosition());
    // For a radius the factor is the view's scale and `half` has no effect. For the others a size
    // of 80 gives a reach of 40 with `half` and 8 without.
    const double reach = SizeOf(dimension) * (IsRadiusDim(dimension) ? ViewScaleOf(dimension) : half ? 0.5 : 0.1);
    return distance <= reach ? S_OK : S_FALSE;
}

KOVResult SnapDimensionOnGrid(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D& point)
{
    if (!HasSnap(dimension, {DistanceMin}))
        return E_FAIL;
    point = KOVHuxSnapToolbox::SnapOnGrid(point);
    return S_OK;
}

KOVResult SnapLeaderAngle(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D point, double step)
{
    if (!KOV_CHECK_HANDLE(dimension))
        return E_UNEXPECTED;
    if (step == 0)
        return S_OK;
    const auto leader = Graphics::GetMainLeaderPartExtremities(dimension);
    // Despite its name the call gives a line: the pointer's direction is taken from its origin,
    // and the angles below count from its direction.
    const std::optional<KOVMathLine2D> middle = Graphics::GetDimLineMiddlePoint(dimension);
    if (!KOV_CHECK(leader && middle))
        return E_UNEXPECTED;

    const auto degreesTo = [&](KOVMathVector2D way) { return KOVToDegrees(middle->direction.GetAngleTo(way)); };
    const KOVIDrwDimDimensionLine_var line = dimension->GetDimensionLine();
    // Rounding comes before the conversion, because the multiples of the step count from the
    // line's direction and not from the stored angle's zero.
    line->SetLeaderAngle(AsLeaderAngle(RoundToStep(degreesTo(point - middle->origin), std::abs(step)),
                                       degreesTo((*leader)[1] - (*leader)[0]), line->GetLeaderAngle()));

    const KOVIDrwProperties_var properties = dimension;
    if (!KOV_CHECK_HANDLE(properties))
        return E_UNEXPECTED;
    properties->Refresh();
    return S_OK;
}

} // namespace KOVDrwQDimMoveServices
