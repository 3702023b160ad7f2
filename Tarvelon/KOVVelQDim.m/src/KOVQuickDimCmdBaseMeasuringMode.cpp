/*
 * Keeps the measuring mode of a quick dimension in step with the orientation bar, the type of
 * dimension and the picked elements. A choice in the bar becomes the active mode, from which the
 * effective measuring mode and the representation of a curve length follow. The dimension is then
 * defined again, or the command waits for a direction line. Modes that don't fit the type are
 * marked as refused, and the palette refresh passes that on to the bar. In the user-defined mode a
 * second bar, an angle field and a picked line supply _direction.
 */
#include "KOVQuickDimCmdBase.h"

#include "KOVDimPartialCurveAgentExt.h"
#include "KOVDimServices.h"
#include "KOVDrwToolbarSpy.h"
#include "KOVVelUtilities.m/src/KOVOptionBars.h"
#include "commands/DimensionAgents.h"
#include "drawing/DimensionServices.h"
#include "drawing/Generated.h"
#include "drawing/Views.h"
#include "frame/Editor.h"
#include "system/Check.h"

using KOVDimServices::IsMeasureModeVariant;
using enum KOVDrwDimMeasuringMode;

namespace {

constexpr double RightAngle = 90;

bool IsFrom3D(const KOVAnnSelection& selection)
{
    return selection.GetDrawItem() || selection.GetType() == KOVAnnType::Linked;
}

/// These measure across a cylinder or its edge, and in no other direction.
bool HasOwnDirection(KOVDrwDimType type)
{
    using enum KOVDrwDimType;
    return type == RadiusCylinder || type == RadiusEdge || type == DiameterCylinder || type == DiameterEdge;
}

} // namespace

bool KOVQuickDimCmdBase::IsCurvilinearType() const
{
    return _dimType == KOVDrwDimType::CurvilinearLength || _dimType == KOVDrwDimType::CircularLength;
}

bool KOVQuickDimCmdBase::IsCurveShapedLine() const
{
    return IsCurvilinearType() &&
           (_curvilinearRep == Representation::Parallel || _curvilinearRep == Representation::Offset);
}

// Gives the position of the mode in _modeOrder, which is also its item number in the orientation
// bar. A mode that isn't listed gives 0, just like the first one, so a caller can't tell the two
// apart.
int KOVQuickDimCmdBase::GetItemOf(MeasuringMode mode) const
{
    const auto item = std::find(_modeOrder.begin(), _modeOrder.end(), mode);
    return item == _modeOrder.end() ? 0 : static_cast<int>(item - _modeOrder.begin());
}

void KOVQuickDimCmdBase::RefreshSDOAgents()
{
    if (!KOV_CHECK_POINTER(GetEditor()))
        return;
    if (_orientBar)
        RefreshOrientationBar();
    DimensionUpdateDirectionAgent();
    // An undo or another type can take the user-defined mode away while its line is being asked for.
    if (_selectionEngine && !Condition_NoDirectionRequested(nullptr) && !IsWaitingForDirection())
        _selectionEngine->SelectionEngineStyleForSelection();

    // Once there are several dimensions, the first has settled how they measure.
    const bool bars = _nbSel < 3 && !IsExtendingSystem();
    // With three picks or more, or in an extended system, bars is false and so is direction; the
    // value field is then passed true even if the mode is still UserDefined.
    const bool direction = bars && _activeMeasuringMode == UserDefined;
    KOVRefreshPalette({{_orientBar, bars},
                       {_alongDirBar, direction},
                       {_angleAgent, direction && _alongDirMode != AlongDir::Perpendicular},
                       {_valueAgent, !direction},
                       {_intersectionAgent}});
}

void KOVQuickDimCmdBase::RefreshOrientationBar()
{
    for (const MeasuringMode mode : _modeOrder)
        _orientBar->SetChoiceAvailable(GetItemOf(mode), !IsRefused(mode));
    // A parallel or offset curve length follows the curve, so no item of the bar describes it.
    // With no current choice in the bar, GetActiveDimMeasuringMode falls back on
    // Virtual_InitMeasuringMode.
    if (IsCurveShapedLine() && !IsMeasureModeVariant())
        _orientBar->ClearCurrentChoice();
    else
        _orientBar->SetCurrentChoice(GetItemOf(_activeMeasuringMode));
}

void KOVQuickDimCmdBase::GetActiveDimMeasuringMode(bool fromDimension)
{
    const std::optional<int> item = _orientBar ? _orientBar->GetCurrentChoice() : std::nullopt;
    if (!item) {
        Virtual_InitMeasuringMode(_activeMeasuringMode, _measuringMode);
        return;
    }
    TakeBarMode(_modeOrder.at(*item));
    if (!fromDimension)
        _orientBar->InitializeAcquisition();
    else if (_currentDim && _currentDim->GetDimType() != KOVDrwDimType::Angle)
        Virtual_SaveMeasuringMode();
}

// _activeMeasuringMode holds the choice in the bar, _measuringMode the way the dimension is
// measured. They can differ for Projected: an earlier Horizontal stays as the measuring mode,
// while UserDefined or TrueLength falls back to OnElement.
void KOVQuickDimCmdBase::TakeBarMode(MeasuringMode mode)
{
    _activeMeasuringMode = mode;
    if (mode != Projected)
        _measuringMode = mode;
    else if (_measuringMode == UserDefined || _measuringMode == TrueLength)
        _measuringMode = OnElement;

    // Horizontal and Vertical each bring their own representation. TrueLength turns only Linear
    // into Isometric, so a Parallel or Offset curve length keeps its shape.
    if (mode == Horizontal)
        _curvilinearRep = Representation::Horizontal;
    else if (mode == Vertical)
        _curvilinearRep = Representation::Vertical;
    else if (mode == TrueLength && _curvilinearRep == Representation::Linear && IsMeasureModeVariant())
        _curvilinearRep = Representation::Isometric;
}

void KOVQuickDimCmdBase::SetActiveDimMeasuringMode(MeasuringMode mode)
{
    const std::optional<int> current = _orientBar ? _orientBar->GetCurrentChoice() : std::nullopt;
    // A curvilinear type goes on even if the item is the same, because RefreshOrientationBar also
    // looks at its representation. A bar without a current choice is left that way.
    if (!current || (*current == GetItemOf(mode) && !IsCurvilinearType()))
        return;
    _orientBar->SetCurrentChoice(GetItemOf(mode));
    RefreshSDOAgents();
}

bool KOVQuickDimCmdBase::ChangeMeasuringMode(bool chosenInMenu)
{
    // Has to be taken before GetActiveDimMeasuringMode overwrites the mode, or the tests below
    // couldn't tell whether the user-defined mode was entered or left.
    const MeasuringMode previous = _measuringMode;
    _pendingMeasuringMode = Projected;
    GetActiveDimMeasuringMode(false);
    if (!IsMeasureModeVariant() && (_measuringMode == Horizontal || _measuringMode == Vertical))
        _curvilinearRep = Representation::Linear;
    if (previous == UserDefined || _measuringMode == UserDefined)
        RefreshSDOAgents();
    UpdateDirection(previous, chosenInMenu);

    // Without a proposal there is nothing to alter, but existing picks may give a dimension in the
    // new mode. With no picks the result is false.
    if (_manipulators.empty())
        return _nbSel > 0 && DimensionDefinition(false);
    // Going from OnElement to Projected, for example, changes the active mode only, so the
    // dimension isn't defined again. A curvilinear type without the variant does go on, since its
    // representation can change under the same measuring mode.
    if (_measuringMode == previous && (IsMeasureModeVariant() || !IsCurvilinearType())) {
        // The proposal stays as it is, but an undo and a redo must give it back with the user's new choice.
        if (Proposal* current = GetCurrentProposal())
            current->activeMeasuringMode = _activeMeasuringMode;
        return true;
    }

    // Read before the definition and applied after it, so that the properties carry over to
    // whatever _currentDim is by then.
    if (_toolbarSpy)
        _toolbarSpy->ReadProperties(_currentDim);
    // While a line is awaited the change counts as done, and Action_SetDirection defines the
    // dimension later. A typed angle needs no line, so the definition follows at once.
    const bool waitsForLine = _measuringMode == UserDefined && _alongDirMode != AlongDir::Angle;
    const bool defined = waitsForLine || DimensionDefinition(false);
    if (_toolbarSpy)
        _toolbarSpy->ApplyProperties(_currentDim);
    return defined;
}

void KOVQuickDimCmdBase::UpdateDirection(MeasuringMode previous, bool chosenInMenu)
{
    _selectionEngine->SelectionEngineStyleForSelection();
    if (_activeMeasuringMode != UserDefined) {
        // The direction is set aside before the reset, while there is still one to keep.
        if (previous == UserDefined && _direction)
            SetDirectionAside();
        _direction.reset();
        return;
    }

    if (chosenInMenu && _angleAgent)
        _angleAgent->SetValue(0);
    if (_alongDirMode == AlongDir::Angle) {
        _direction = std::make_unique<KOVAnnDirection>(nullptr, 0);
    } else {
        // Choosing the mode again asks for another line, which could not be picked while there is a direction.
        if (_direction)
            SetDirectionAside();
        _selectionEngine->SelectionEngineStyleForDirection();
    }
}

void KOVQuickDimCmdBase::Refuse(std::initializer_list<MeasuringMode> modes)
{
    for (const MeasuringMode mode : modes)
        IsRefused(mode) = true;
}

// Works out again which modes the current type refuses. TrueLength isn't cleared with the other
// five: it is set from _force2D on initialising and refused by ApplyTrueLengthRule, so its refusal
// outlasts a mere change of type.
void KOVQuickDimCmdBase::DimensionUpdateMeasuringMode(bool initialise)
{
    for (const MeasuringMode mode : {Projected, OnElement, Horizontal, Vertical, UserDefined})
        IsRefused(mode) = false;

    if (initialise) {
        Virtual_InitMeasuringMode(_activeMeasuringMode, _measuringMode);
        _pendingMeasuringMode = Projected;
        if (_curvilinearRep == Representation::None)
            _curvilinearRep = Representation::Linear;
        IsRefused(TrueLength) = _force2D;
    } else if (IsCurvilinearType()) {
        if (!RestrictCurvilinearModes())
            return;
    } else if (HasOwnDirection(_dimType) && _measuringMode != TrueLength) {
        // Only OnElement and TrueLength remain for these types. If both modes were Horizontal, for
        // example, the measuring, active and pending modes all become OnElement.
        if (_measuringMode != Projected)
            _measuringMode = OnElement;
        if (_activeMeasuringMode != OnElement)
            _activeMeasuringMode = _pendingMeasuringMode = OnElement;
        Refuse({Projected, Horizontal, Vertical, UserDefined});
    } else if (_dimType == KOVDrwDimType::Angle) {
        Refuse({Projected, Horizontal, Vertical, UserDefined});
    }

    if (_partialCurveAgent && IsMeasureModeVariant())
        _partialCurveAgent->SetTrueDimMode(_measuringMode == TrueLength);
}

// Returns false if no representation is offered; the caller then stops before it touches the
// partial curve agent.
bool KOVQuickDimCmdBase::RestrictCurvilinearModes()
{
    Refuse({UserDefined});
    const std::vector<Representation> offered = GetPossibleCurvLengthRep();
    if (!KOV_CHECK(!offered.empty()))
        return false;
    // If the current representation is Offset and only Linear and Parallel are offered, in that
    // order, it becomes Linear.
    if (std::find(offered.begin(), offered.end(), _curvilinearRep) == offered.end())
        _curvilinearRep = offered.front();

    // With the variant a curve length has two modes only, so whatever isn't TrueLength becomes
    // OnElement. Isometric goes with TrueLength and therefore returns to Linear.
    if (IsMeasureModeVariant() && _measuringMode != TrueLength) {
        _pendingMeasuringMode = _activeMeasuringMode = _measuringMode = OnElement;
        if (_curvilinearRep == Representation::Isometric)
            _curvilinearRep = Representation::Linear;
    }
    if (IsMeasureModeVariant() || IsCurveShapedLine())
        Refuse({Projected, Horizontal, Vertical});
    return true;
}

// The current dimension is asked only if it is a curve length itself; otherwise the list in
// _curvilinearReps answers. A failed query gives an empty list, which RestrictCurvilinearModes
// tests for.
auto KOVQuickDimCmdBase::GetPossibleCurvLengthRep() const -> std::vector<Representation>
{
    const KOVDrwDimType type = _currentDim ? _currentDim->GetDimType() : KOVDrwDimType::Undecided;
    if (type != KOVDrwDimType::CurvilinearLength && type != KOVDrwDimType::CircularLength)
        return _curvilinearReps;
    const auto possible = KOVDrwDimServices::GetListOfPossibleMeasureModesAndRepModes(_currentDim);
    return KOV_CHECK(possible) ? possible->representations : std::vector<Representation>();
}

bool KOVQuickDimCmdBase::IsIsometricView() const
{
    return _view && _view->GetViewType() == KOVDrwViewType::Isometric;
}

bool KOVQuickDimCmdBase::IsTrueDimPossible()
{
    if (!KOV_CHECK_HANDLE(_view))
        return false;
    const KOVIDrwResult_var generation = _view;
    if (!generation || !generation->GetResult())
        return false;
    // The setting counts only for a view generated in approximate mode, where 0 rules out true
    // length.
    if (generation->GetRepresentationMode() == KOVIDrwResult::RepresentationMode::Approximate &&
        Read(&KOVQuickDimCmdBase::ReadAssocOnApprox) == 0)
        return false;

    // An isometric view passes whatever this says. Any other view needs the variant and a setting
    // that isn't 1.
    const bool prevented = !IsMeasureModeVariant() || Read(&KOVQuickDimCmdBase::ReadPreventTrueDim, 1) == 1;
    return IsIsometricView() || !prevented;
}

void KOVQuickDimCmdBase::ApplyTrueLengthRule()
{
    // A single pick that is neither a draw item nor linked is enough to refuse true length. When
    // Action_IncrementNbSel calls this, undone picks have already been erased, so they have no
    // say.
    const bool possible = IsTrueDimPossible() && std::all_of(_picks.begin(), _picks.end(),
                                                             [](const Pick& pick) { return IsFrom3D(pick.selection); });
    if (!possible) {
        Refuse({TrueLength});
        if (_measuringMode == TrueLength) {
            _activeMeasuringMode = Projected;
            _measuringMode = OnElement;
        }
    } else if (_nbSel == 1 && (!IsMeasureModeVariant() || IsIsometricView())) {
        // Only an isometric view gets here, since without the variant IsTrueDimPossible has
        // already demanded one. Later picks leave the chosen mode alone.
        TakeBarMode(TrueLength);
    }
}

double KOVQuickDimCmdBase::GetTypedAngle() const
{
    return _angleAgent ? _angleAgent->GetValue() : 0;
}

bool KOVQuickDimCmdBase::Action_DimAlongDir(void*)
{
    if (!_alongDirBar)
        return true;
    _alongDirBar->InitializeAcquisition();
    // The previous choice is kept because the branches below depend on the change: to Angle, away
    // from it, or between Parallel and Perpendicular.
    const AlongDir previous = std::exchange(_alongDirMode, AlongDir(_alongDirBar->GetCurrentChoice().value_or(0)));
    if (_alongDirMode != previous && _angleAgent)
        _angleAgent->SetValue(0);
    RefreshSDOAgents();

    if (_alongDirMode == AlongDir::Angle) {
        _direction = std::make_unique<KOVAnnDirection>(nullptr, GetTypedAngle());
        _selectionEngine->SelectionEngineStyleForSelection();
    } else if (previous == AlongDir::Angle) {
        // The typed direction is of no use for the line modes. With _direction empty the
        // definition below is skipped until a line has been picked.
        _direction.reset();
        _selectionEngine->SelectionEngineStyleForDirection();
    } else if (_alongDirMode == previous) {
        return true;
    } else if (_direction) {
        // The picked line stays and only the angle to it changes: 90 for Perpendicular, 0 for
        // Parallel, whose angle field was set to 0 above.
        _direction->SetAngle(_alongDirMode == AlongDir::Perpendicular ? RightAngle : 0);
    }

    if (_nbSel > 0 && _direction)
        DimensionDefinition(false);
    return true;
}

bool KOVQuickDimCmdBase::Action_DimAlongAng(void*)
{
    if (_direction)
        _direction->SetAngle(GetTypedAngle());
    _angleAgent->InitializeAcquisition();
    if (_nbSel > 0)
        DimensionDefinition(false);
    return true;
}

bool KOVQuickDimCmdBase::IsWaitingForDirection() const
{
    return _activeMeasuringMode == UserDefined && !_direction && _alongDirMode != AlongDir::Angle;
}

bool KOVQuickDimCmdBase::Action_SetDirection(void*)
{
    _selectionEngine->SelectionEngineStyleForSelection();
    if (!_directionAgent)
        return false;
    const KOVHandle<KOVPathElement> path = _directionAgent->GetValue();
    // If the path gives no line, _direction stays as it was. Both agents are still reset before
    // the method returns false, so the next click starts afresh.
    std::optional<KOVAnn3D2DSelection> line = path ? TakeDirectionLine(*path) : std::nullopt;
    _directionAgent->InitializeAcquisition();
    // A dimension that was clicked in place of the line is no request to line up.
    _lineUpAgent->InitializeAcquisition();
    if (!line)
        return false;

    line->FormatReliantData(OnElement);
    // Parallel takes the typed angle to the line, which may be other than 0; Perpendicular is
    // fixed at 90.
    _direction =
        std::make_unique<KOVAnnDirection>(&*line, _alongDirMode == AlongDir::Parallel ? GetTypedAngle() : RightAngle);
    return _nbSel == 0 || DimensionDefinition(false);
}

bool KOVQuickDimCmdBase::WorkInDirectionView(const KOVIView_var& view, bool mustBeUpToDate)
{
    if (!view)
        return false;
    _view = view;
    _selectionEngine->SetView(view);

    // The up-to-date test runs only if it is asked for and the view isn't locked. If either test
    // fails, the command asks for its own destruction and returns false.
    if (!KOVPemWIVToolbox::GetLockStatus(view) &&
        (!mustBeUpToDate || KOVHuxDimensionToolbox::NotifyIfViewIsNotUpToDate(view)))
        return true;
    RequestDelayedDestruction();
    return false;
}

bool KOVQuickDimCmdBase::Action_IntersectionSwitch(void*)
{
    if (_intersectionAgent) {
        _intersectionAgent->InitializeAcquisition();
        SaveIntersDetect(_intersectionAgent->GetState());
    }
    return true;
}
