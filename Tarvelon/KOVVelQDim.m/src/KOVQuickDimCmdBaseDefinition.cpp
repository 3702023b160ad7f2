/*
 * Turns the current picks into a proposed dimension and, once confirmed, into the final one.
 * DimensionDefinition is the entry: for up to two picks it has FindTypes fill _typeList and
 * _proposedTypeIndex and ChooseType settle _dimType, while a longer selection or the extension of
 * a system goes on with the type already held. Both ways meet in DimensionCreation, which replaces
 * _currentDim only after the factory has delivered. Action_CreateDim closes the cycle: it selects
 * the result first and then lets go of manipulators and helper geometry.
 */
#include "KOVQuickDimCmdBase.h"

#include "KOVDimAgentExt.h"
#include "KOVDimAmbiguity.h"
#include "KOVDimQueries.h"
#include "KOVDimServices.h"
#include "KOVDrwQDimMoveServices.h"
#include "KOVDrwQDimUIServices.h"
#include "KOVVelUtilities.m/src/KOVVelMessages.h"
#include "commands/DimensionAgents.h"
#include "drawing/AnnotationFactory.h"
#include "drawing/DimensionServices.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Sketch.h"
#include "drawing/Text.h"
#include "drawing/TextProperties.h"
#include "system/Check.h"
#include "system/Settings.h"

namespace {

constexpr const char* AnalysisFailed = "GeometryAnalysisFailedInDimensionCreationContext";

template <class T>
bool Contains(const std::vector<T>& list, T item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// The dimension of a system that a new one takes after.
KOVIDrwDimDimension_var FirstOtherDimension(const KOVIDrwDimSystem& system, const KOVIDrwDimDimension_var& dimension)
{
    for (const KOVIDrwDimDimension_var& other : system.GetDimensions()) {
        if (other != dimension)
            return other;
    }
    // Reached when the system holds no other dimension. Handing back the one passed in lets
    // ApplyHalfDimension call through the result without a null test.
    return dimension;
}

} // namespace

KOVDrwError KOVQuickDimCmdBase::RegenerateError(const KOVError* cause, const KOVString& key, const KOVString& catalog,
                                                DRWERRORBEHAVIOR behaviour)
{
    if (cause && !cause->GetMsgId().empty() && !cause->GetMsgCatalog().empty())
        return {cause->GetMsgId(), cause->GetMsgCatalog(), behaviour};
    return {key, catalog, behaviour};
}

KOVAnnDecisionExpert::TypeList KOVQuickDimCmdBase::AskExpert(KOVAnnDecisionExpert& expert)
{
    expert.SetMode(_dimMode);
    if (!expert.SetMeasuringMode(_measuringMode, _direction.get()))
        return {.proposed = MeasuringModeRefused};
    return expert.GetTypeList();
}

bool KOVQuickDimCmdBase::IsOffered(KOVDrwDimType type) const
{
    return Contains(_typeList, type);
}

KOVResult KOVQuickDimCmdBase::GetTypeList()
{
    const std::vector<KOVAnnSelection*> supports = FillSupportList(true);
    KOVAnnDecisionExpert expert({supports.begin(), supports.end()});
    ForgetTypes();

    const std::optional<KOVError> error = KOVGuarded([&] {
        KOVAnnDecisionExpert::TypeList answer = AskExpert(expert);
        // Stored for a refusal as well, because OnNoUsableType compares the index with
        // MeasuringModeRefused to tell that case from the others.
        _proposedTypeIndex = answer.proposed;
        if (answer.proposed != MeasuringModeRefused) {
            _typeList = std::move(answer.types);
            _curvilinearReps = expert.CurvilinearPossibleReps();
        }
    });
    if (error) {
        RegenerateError(&*error, AnalysisFailed, KOVVelErrorCatalog, DRWERRORBEHAVIOR::Unwind).Throw();
        return E_UNEXPECTED;
    }

    // Two virtual corners can be the ends of a circular edge that is seen from the side.
    if (_nbSel == 2 && _selectionEngine->IsDiameterFromIntersPoint()) {
        // Appended at the end so that _proposedTypeIndex keeps its meaning: with three types and
        // proposal 2, the list may grow to five and entry 2 is still the same type. IsOffered
        // keeps out duplicates.
        for (const KOVDrwDimType type : {KOVDrwDimType::DiameterEdge, KOVDrwDimType::RadiusEdge}) {
            if (!IsOffered(type))
                _typeList.push_back(type);
        }
    }
    return S_OK;
}

// A true result doesn't promise a new dimension: a single point and a refused measuring mode with
// two picks also return true, and the latter leaves _currentDim as it was.
bool KOVQuickDimCmdBase::DimensionDefinition(bool newSelection)
{
    UR_ClearUndoRedoData();
    if (IsSinglePoint()) {
        ShowKindsOfPoint();
        return true;
    }

    Position position;
    if (IsExtendingSystem()) {
        if (_manipulators.empty())
            ManipAgent_InitSystemMode();
    } else if (_nbSel > 2) {
        if (_manipulators.size() == 1)
            ManipAgent_InitSystemMode();
        position = GetNextPosition();
    } else {
        if (KOVGuarded([this] { FindTypes(); }))
            KOVDrwError(AnalysisFailed, KOVVelErrorCatalog).Throw();
        // The index counts from 1. With four types, 1 to 4 can be used, while 0, 5 and the
        // negative markers go to OnNoUsableType.
        if (_proposedTypeIndex < 1 || _proposedTypeIndex > static_cast<int>(_typeList.size()))
            return OnNoUsableType();
        ChooseType(newSelection);
        ShowKindsOfType(_dimType);
        DimensionUpdateMeasuringMode(false);
    }

    DimensionCreation(position, newSelection);
    RefreshSDOAgents();
    return true;
}

auto KOVQuickDimCmdBase::GetNextPosition() -> Position
{
    // The position comes from the dimension shown so far, so it has to be read before
    // DimensionCreation replaces _currentDim.
    const KOVIDrwDimDimensionLine_var line = _currentDim ? _currentDim->GetDimensionLine() : nullptr;
    if (!line) {
        KOV_FAIL_CHECK("Failed to KOVIDrwDimDimensionLine");
        return {};
    }
    const auto [first, second, apex] = line->GetPoints();
    const KOVMathPoint2D middle = KOVMidpoint(first, second);
    const double chordDistance = (middle - apex).Norm();
    // For an angle the middle of the chord lies inside the arc and is pushed out to its radius.
    // With the apex at (0, 0) and ends at (10, 0) and (0, 10), the middle (5, 5) is 7.07 away, so
    // the factor 1.414 gives (7.07, 7.07). Ends exactly opposite each other put the middle on the
    // apex, where there is no direction to push in and the division would be by zero.
    if (IsLengthOrAngleDim(_currentDim) != KOVDimClass::Angle || chordDistance == 0)
        return middle;
    return apex + (middle - apex) * ((first - apex).Norm() / chordDistance);
}

void KOVQuickDimCmdBase::FindTypes()
{
    using enum KOVDrwDimMeasuringMode;

    // Projected stands for "nothing remembered" in _pendingMeasuringMode, so the exchange both
    // takes the user's mode back and empties the slot.
    if (_pendingMeasuringMode != Projected) {
        _measuringMode = std::exchange(_pendingMeasuringMode, Projected);
        SetActiveDimMeasuringMode(_measuringMode);
    } else if (HasStyle(ManipStyle::ResetMeasuringMode)) {
        _measuringMode = OnElement;
    }

    // Picks that can't be measured in the user's mode are tried in the others; the next definition starts from the
    // user's again.
    constexpr int UsualAttempts = 2;
    // Without ResetMeasuringMode, a search from OnElement goes on to Horizontal and then Vertical,
    // which takes three attempts; from Horizontal or Vertical only the other of the two is left,
    // which takes two. The last attempt returns even without a proposal, and the caller checks the
    // index.
    for (int attempt = 1, attempts = UsualAttempts;; ++attempt) {
        FindTypesInMeasuringMode();
        if (attempt >= attempts || _proposedTypeIndex >= 0)
            return;

        // Remembers the mode at the first failure only. In a search from OnElement the limit is 3
        // by the second failure, so the user's mode isn't overwritten by one that was merely
        // tried.
        if (attempts == UsualAttempts)
            _pendingMeasuringMode = _measuringMode;
        if (_measuringMode == Horizontal) {
            _measuringMode = Vertical;
        } else if (_measuringMode == Vertical) {
            _measuringMode = Horizontal;
        } else if (_measuringMode == OnElement) {
            _measuringMode = Horizontal;
            attempts = UsualAttempts + 1;
        }
        SetActiveDimMeasuringMode(_measuringMode);
        if (HasStyle(ManipStyle::ResetMeasuringMode))
            _measuringMode = OnElement;
    }
}

void KOVQuickDimCmdBase::FindTypesInMeasuringMode()
{
    GetTypeList();
    // Noted before the filter runs, since afterwards an empty result no longer shows whether the
    // expert found nothing or the filter turned everything down.
    const bool hadTypes = !_typeList.empty();
    Virtual_FilterDimensionDefinition(_typeList, _proposedTypeIndex);
    if (hadTypes && _proposedTypeIndex == NoProposal)
        _proposedTypeIndex = AllTypesFiltered;
}

bool KOVQuickDimCmdBase::OnNoUsableType()
{
    // A single pick without a usable type is no error: its proposal is dropped and false tells the
    // caller so. With two picks a refused measuring mode passes quietly, and any other reason is
    // reported as an unsupported case.
    if (_nbSel == 1) {
        ExplodeAndRemoveSystem();
        DropProposal(GetPick(1));
        ListProposals();
        _currentDim = nullptr;
        return false;
    }
    if (_proposedTypeIndex == MeasuringModeRefused)
        return true;
    KOVDrwError("DimensionCaseNotYetSupported", KOVVelErrorCatalog).Throw();
    return false;
}

void KOVQuickDimCmdBase::ChooseType(bool newSelection)
{
    // The type in use survives a new definition of the same picks as long as it is still offered.
    // A curvilinear type measured on the element is the exception and gives way to the expert's
    // proposal.
    const bool keepsType =
        !newSelection && IsOffered(_dimType) && !(IsCurvilinearType() && _measuringMode == MeasuringMode::OnElement);
    if (!keepsType)
        _dimType = _typeList[_proposedTypeIndex - 1];

    if (!KOVDrwVersioningToolbox::IsOldQDimRecord()) {
        const bool canBeLinear = Contains(GetPossibleCurvLengthRep(), Representation::Linear);
        KOVDrwQDimUIServices::ReadFavoriteType(GetRepositoryName(), _cmdTypeName, FillSupportList(), _typeList,
                                               _dimType, newSelection, canBeLinear, _partialCurve);
        if (_measuringMode == MeasuringMode::TrueLength && !KOVDimServices::IsMeasureModeVariant())
            _partialCurve = false;
    }

    // Evaluated after the favourite has been read, as that call is given _dimType and
    // _partialCurve. A first point that is already there keeps a running partial curve from being
    // started again.
    const bool isLineLength = _dimType == KOVDrwDimType::Length && GetFirstSupport()->Get2DType() == KOVAnn2DType::Line;
    if ((isLineLength || IsCurvilinearType()) && _partialCurve && !_partialPoint1)
        BeginPartialCurve();
}

void KOVQuickDimCmdBase::SaveFavoriteType()
{
    KOVDrwQDimUIServices::SaveFavoriteType(GetRepositoryName(), _cmdTypeName, FillSupportList(), _typeList, _dimType,
                                           _partialCurve);
}

void KOVQuickDimCmdBase::DimensionCreation(const Position& position, bool newSelection)
{
    // Up to two picks describe one dimension, which takes the place of the whole proposal. From
    // the third pick on, or when a system is extended, the new dimension joins those that exist.
    if (_nbSel < 3 && !IsExtendingSystem())
        ExplodeAndRemoveSystem();

    // Kept in a local until it is known to be valid: on failure ReportFactoryFailure still needs
    // the previous _currentDim to set _dimType back to what is shown.
    const KOVIDrwDimDimension_var dimension = DimensionFactory(position, _dimType);
    if (!dimension) {
        ReportFactoryFailure();
        return;
    }
    _currentDim = dimension;

    SaveFavoriteType();
    ApplyHalfDimension(newSelection);
    PrepareProposal(position);
    UpdateValueMagnitude();
    // A given position must not be overridden by the default distance. The line follows its
    // geometry during the proposal, and Action_CreateDim ends that unless _dimLinePosRelative is
    // set.
    if (!_sketcherMode && !position && !IsExtendingSystem()) {
        const KOVIDrwDimDimensionLine_var line = _currentDim->GetDimensionLine();
        line->SetDistanceToGeometry(_dimLinePosValue);
        line->SetFollowsGeometry(true);
    }
    if (_ambiguity)
        _ambiguity->SetSelections(FillSupportList(), _currentDim);
    RecordProposal(newSelection);
    FinishProposal(position);
}

void KOVQuickDimCmdBase::ReportFactoryFailure()
{
    if (_currentDim)
        _dimType = _currentDim->GetDimType();

    const std::unique_ptr<KOVError> cause = KOVError::KOVGetLastError();
    // Only the angle error of a system is passed on in its own words; for other causes the null
    // pointer makes RegenerateError use the general message.
    const bool explains = GetSystem() && cause && cause->GetMsgId() == "Error_DimSysAngle";
    RegenerateError(explains ? cause.get() : nullptr, "CreateProposalDimension_CreateDimension", KOVVelErrorCatalog,
                    DRWERRORBEHAVIOR::Unwind)
        .Throw();
}

void KOVQuickDimCmdBase::ApplyHalfDimension(bool newSelection)
{
    // Rebuilds and selections of up to two picks take the stored setting. A new pick in a stacked
    // system copies another member instead, so that the stack stays uniform; in the remaining
    // cases _halfDim keeps its value.
    if (!newSelection || _nbSel <= 2)
        _halfDim = KOVDrwQDimUIServices::ReadHalfDimSetting(GetRepositoryName(), FillSupportList());
    else if (const KOVIDrwDimSystem_var system = GetSystem(); system && _dimMode == KOVDrwDimMode::Stacked)
        _halfDim = FirstOtherDimension(*system, _currentDim)->IsHalfDimension();

    if (_dimMode != KOVDrwDimMode::Cumulated && CanBeHalfDim(_currentDim)) {
        _currentDim->SetHalfDimension(_halfDim);
        RebuildDimension(_currentDim);
    }
}

void KOVQuickDimCmdBase::ApplyAngleSector(const Position& position)
{
    if (_currentDim->GetDimType() != KOVDrwDimType::Angle)
        return;

    // A chosen sector is used for one build only, since the exchange empties it. Without one, an
    // angle outside a system that measures more than half a turn, say 270 degrees or 4.71 radians,
    // is inverted and its line put back at the requested position.
    if (_angleSector != KOVDimNoSector) {
        _currentDim->SetAngleSector(std::exchange(_angleSector, KOVDimNoSector));
        RebuildDimension(_currentDim);
    } else if (!GetSystem() && _currentDim->GetValue()->GetMeasuredValue() > KOVPi) {
        KOVDrwQDimMoveServices::InvertAngleSector(_currentDim);
        if (position)
            _currentDim->Move(*position, KOVDimMove::Line, true);
    }
}

bool KOVQuickDimCmdBase::Condition_NoDirectionRequested(void*)
{
    return _selectionEngine &&
           _selectionEngine->SelectionEngineMode() != KOVQuickDimSelectionEngineExt::Style::Direction;
}

bool KOVQuickDimCmdBase::Condition_LineUp(void*)
{
    if (!KOV_CHECK_POINTER(_lineUpAgent))
        return false;
    // The point is taken out before the agent is reset, and the reset comes before the early
    // returns so that it happens on those paths too.
    const std::optional<KOVMathPoint2D> point = _lineUpAgent->GetAmbiguityPointOnWorkingView();
    _lineUpAgent->InitializeAcquisition();
    // A first pick that gives no dimension, such as a point, leaves nothing to line up.
    if (!point || !_currentDim)
        return false;

    if (const KOVIDrwDimSystem_var system = GetSystem()) {
        const KOVIDrwDimLineUp_var lineUp = system;
        if (lineUp)
            lineUp->LineUp(*point);
        return static_cast<bool>(lineUp);
    }
    if (_dimMode != KOVDrwDimMode::Independent)
        return false;

    KOVHuxLineUpEngine engine;
    engine.SetDimensions(_createdDims);
    engine.SetReference(*point);
    engine.Align();
    KOVDrwQDimMoveServices::RestoreValuePosition(_currentDim);
    return true;
}

bool KOVQuickDimCmdBase::Action_CreateDim(void*)
{
    // The creating call stands last because it has effects. If it fails, the action ends before
    // anything is reset and the picks stay as they are.
    if (!_currentDim && _nbSel == 1 && Virtual_CoordDimAutorized() && !CreateCoordDimension())
        return false;

    if (!_dimLinePosRelative) {
        for (const KOVIDrwDimDimension_var& dimension : _createdDims)
            dimension->GetDimensionLine()->SetFollowsGeometry(false);
    }
    // Has to run before ManipAgent_Remove, which empties _createdDims.
    SelectResult();

    _lineUpAgent->InitializeAcquisition();
    _selectionEngine->InitializeAcquisition();
    if (!_force2D) {
        IsRefused(MeasuringMode::TrueLength) = false;
        RefreshSDOAgents();
    }

    OnCompleted();
    ManipAgent_Remove(false);
    for (const KOVI2DProperties_var point : {_curvePoint1, _curvePoint2}) {
        if (point.IsAlive())
            point->SetKind(KOVI2DProperties::Kind::Construction);
    }
    _supportLine = _curvePoint1 = _curvePoint2 = nullptr;
    _proposalGeometry.clear();
    return true;
}

bool KOVQuickDimCmdBase::CreateCoordDimension()
{
    const KOVAnn3D2DSelection* support = GetFirstSupport();
    if (!support)
        return true;
    if (support->GetType() == KOVAnnType::Linked) {
        KOVDrwError("CoordDimensionOn3DNotYetSupported", KOVVelErrorCatalog).Throw();
        return false;
    }

    const std::optional<KOVMathPoint2D> anchor = support->Get2DGeometry().point;
    const auto* position = KOVAsk<KOVMathPoint2D>(*_selectionEngine, "KOVMathPoint2DInView");
    if (!anchor || !position)
        return false;
    const KOVIDftCoordDimension_var dimension =
        KOVIDrwAnnotationFactory_var(_view)->CreateCoordDimension(*anchor, support->GetGeometry(), *position);
    if (!KOV_CHECK_HANDLE(dimension))
        return false;

    PrepareCoordDimension(dimension);
    if (const KOVIDrwTextProperties_var text = dimension)
        text->Refresh();
    PutElemIntoCSO(dimension.Impl());
    return true;
}

void KOVQuickDimCmdBase::SelectResult()
{
    const KOVIDrwDimSystem_var system = GetSystem();
    // The setting counts as on when it is missing. Set to 0, the members of a system are selected
    // one by one, newest first, like independent dimensions.
    if (system && KOVReadSetting(KOVDraftingSession, "DrwPrefDimSystemSel", 1) != 0) {
        PutElemIntoCSO(system.Impl());
        return;
    }
    for (auto dimension = _createdDims.rbegin(); dimension != _createdDims.rend(); ++dimension)
        PutElemIntoCSO(dimension->Impl());
}
