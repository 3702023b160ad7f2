/*
 * Couples the value field with the dimension in both directions: UpdateValueMagnitude shows the
 * measured value, with angles in degrees, and Action_SetDrivingValue writes an entered value back
 * through GetConstraintValue. The field is optional, so each method does nothing without
 * _valueAgent.
 */
#include "KOVQuickDimCmdBase.h"

#include "dialog/OptionAgents.h"
#include "drawing/Constraint.h"
#include "drawing/DimensionServices.h"
#include "drawing/DimensionValue.h"
#include "drawing/Generated.h"
#include "drawing/SketchEditor.h"

namespace {

/// What the dimension's constraint holds when the dimension shows that value.
double GetConstraintValue(const KOVIDrwDimDimension_var& dimension, double shown)
{
    // A cylinder or edge radius shown as 25 is held as 50, while a diameter of the remaining types
    // shown as 40 is held as 20. An angle of 450 degrees wraps to 90 and is held as about 1.571
    // radians.
    switch (dimension->GetDimType()) {
    case KOVDrwDimType::Angle:
        return KOVToRadians(std::fmod(shown, 360));
    case KOVDrwDimType::RadiusCylinder:
    case KOVDrwDimType::RadiusEdge:
        return shown * 2;
    case KOVDrwDimType::DiameterCylinder:
    case KOVDrwDimType::DiameterEdge:
        return shown;
    default:
        return IsDiameterDim(dimension) ? shown / 2 : shown;
    }
}

} // namespace

void KOVQuickDimCmdBase::UpdateValueMagnitude()
{
    if (!_valueAgent || _nbSel == 0 || !_currentDim)
        return;
    const double value = _currentDim->GetValue()->GetMeasuredValue();
    if (IsAngleDim(_currentDim))
        _valueAgent->ChangeType(KOV2DDimension::Type::Angle, KOVToDegrees(value));
    else
        _valueAgent->ChangeType(KOV2DDimension::Type::Length, value);
    RefreshSDOAgents();
}

void KOVQuickDimCmdBase::UpdateValueSensitivity()
{
    if (!_valueAgent || _nbSel == 0)
        return;
    // Generated geometry can't be driven from the drawing.
    const std::vector<KOVAnnSelection*> picks = GetMeasuredPicks();
    _valueAgent->SetSensitivity(!picks.front()->GetDrawItem() || !picks.back()->GetDrawItem());
    RefreshSDOAgents();
}

bool KOVQuickDimCmdBase::Action_SetDrivingValue(void*)
{
    if (!_valueAgent)
        return false;
    // Reset first, so that the field can take another value even when the constraint is turned
    // down below.
    _valueAgent->InitializeAcquisition();

    const KOVICst_var constraint = KOVAnnDrivingDimServices::CanDrive(_currentDim) ? _currentDim : nullptr;
    if (!constraint || constraint->GetMode() != KOVCstValMode::Constrained)
        return false;
    // Lives until the method returns, which keeps the edition open while the value is set.
    const KOVSketchEdition edition(_view);
    constraint->SetCstValue(GetConstraintValue(_currentDim, _valueAgent->GetValue()));
    return true;
}
