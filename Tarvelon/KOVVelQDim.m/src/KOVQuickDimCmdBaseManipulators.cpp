/*
 * Turns what the user does with the handles of a proposal into moves and rebuilds. Manipulators
 * made by AdoptManipulator report to ManipAgent_Update, which passes a drag of the dimension line
 * on as a move and hands other events to OnChoiceInManipulator. Choices that need a new dimension
 * are stored in members and then value _forceRebuildAgent, and Action_DimRebuild creates the
 * dimension from those members. Entries of _manipulators and _createdDims with the same index
 * belong together, and GroupMove relies on that.
 */
#include "KOVQuickDimCmdBase.h"

#include "KOVDimAgentExt.h"
#include "KOVDimAmbiguity.h"
#include "KOVDimQueries.h"
#include "KOVDimServices.h"
#include "KOVDrwQDimMoveServices.h"
#include "KOVDrwQDimUIServices.h"
#include "KOVDrwToolbarSpy.h"
#include "dialog/OptionAgents.h"
#include "drawing/EditorToolbox.h"
#include "system/Check.h"

namespace {

/// Copies what the manipulator answers to the event that it has sent; leaves the value alone without an answer.
template <class Value>
void TakeAnswer(KOVCommand& manipulator, KOVNotification& query, Value& value)
{
    if (const Value* answer = KOVAsk<Value>(manipulator, std::move(query)))
        value = *answer;
}

} // namespace

KOVOwned<KOVDimAgentExt> KOVQuickDimCmdBase::AdoptManipulator(KOVDimAgentExt* made)
{
    KOVOwned<KOVDimAgentExt> manipulator = made;
    // A null from the maker passes through as an empty owner, which is why code that walks
    // _manipulators tests the entries before use.
    if (manipulator) {
        manipulator->SetFather(this);
        manipulator->Build();
        AddAnalyseNotificationCB(manipulator, KOVDimAgentManipulationNotif::ClassName(),
                                 &KOVQuickDimCmdBase::ManipAgent_Update);
    }
    return manipulator;
}

KOVOwned<KOVDimAgentExt> KOVQuickDimCmdBase::ManipAgent_Add(ManipStyle cleared)
{
    if (!_currentDim)
        return {};
    // The cleared styles are left out for this manipulator only; _manipStyle itself stays whole.
    // The result isn't stored here, so the caller takes over ownership.
    KOVOwned<KOVDimAgentExt> manipulator = AdoptManipulator(ManipAgent_Create(_currentDim, _manipStyle & ~cleared));
    if (_toolbarSpy) {
        const bool alone = _manipulators.empty() || (GetSystem() && _toolbarSpy->HasProperties());
        _toolbarSpy->UpdateToolbar(_currentDim,
                                   alone ? KOVDrwToolbarSpy::Update::Replace : KOVDrwToolbarSpy::Update::Add);
    }
    return manipulator;
}

void KOVQuickDimCmdBase::ManipAgent_Remove(bool destroyDimensions)
{
    // The manipulators go before the dimensions that they act on. Whichever way the flag is set,
    // _createdDims ends up empty, so whoever still needs the list has to read it beforehand.
    _manipulators.clear();
    for (Pick& pick : _picks) {
        pick.undoProposal = {};
        pick.redoProposal = {};
    }

    for (; !_createdDims.empty(); _createdDims.pop_back()) {
        if (destroyDimensions)
            DestroyDimension(_createdDims.back());
        else
            SetProposalPickable(_createdDims.back(), true);
    }
}

void KOVQuickDimCmdBase::SetProposalPickable(const KOVBaseUnknown_var& element, bool pickable) const
{
    if (element && _sketcherMode && !KOVDrwVersioningToolbox::IsOldQDimRecord())
        KOVDftVisPropertiesToolbox::SetPickMode(element, pickable);
}

KOVDimStyle KOVQuickDimCmdBase::GetGroupManipStyle()
{
    using enum KOVDimStyle;
    return InvertSymbols | TextBeforeHandle | TextAfterHandle | OverRunHandles | BlankingHandles | ToolbarSpy |
           RestoreValueMenu | IntersectionSwitch;
}

void KOVQuickDimCmdBase::RestrictManipStyle(ManipStyle kept)
{
    // Saved once, so that repeated restrictions start from the full style and don't add up:
    // keeping A and B first and then B and C leaves B and C, not just B.
    if (!_savedManipStyle)
        _savedManipStyle = _manipStyle;
    _manipStyle = *_savedManipStyle & kept;
    if (!_manipulators.empty() && _manipulators.front())
        _manipulators.front()->SetStyle(_manipStyle);
}

void KOVQuickDimCmdBase::RestoreManipStyle()
{
    // Without an earlier restriction the style stays as it is. The exchange empties the saved
    // value, so the next restriction saves afresh.
    _manipStyle = std::exchange(_savedManipStyle, {}).value_or(_manipStyle);
    if (!_manipulators.empty() && _manipulators.front())
        _manipulators.front()->SetStyle(_manipStyle & ~GetUnsuitedManipStyle());
}

KOVDimStyle KOVQuickDimCmdBase::GetUnsuitedManipStyle() const
{
    using enum KOVDimStyle;
    // The gap between two circles has no anchors to choose from, and the lines of a system are dragged together.
    return (_dimType == KOVDrwDimType::DistanceOffset ? Anchors : None) |
           (GetSystem() ? DragLine | DragValue | DragSecondaryPart | LineHandle : None);
}

void KOVQuickDimCmdBase::ManipAgent_Update(KOVCommand* sender, KOVNotification* notification, void*)
{
    // A sender that is about to be destroyed is not asked for answers any more.
    if (!sender || !notification || sender->IsDestructionRequested())
        return;

    // A click on a handle must not also end the selection.
    if (const auto* activation = KOVSysDynamicCast<KOVDimAgentActivationNotif>(notification);
        activation && (!_sketcherMode || activation->_controlPressed == S_OK)) {
        // Stays off until an event of another sort reaches EnableIndication below. In the sketcher
        // only an activation with Control held gets here.
        _selectionEngine->DisableIndication();
        return;
    }
    // First, because what follows may end in a user error.
    UR_ClearUndoRedoData();
    _selectionEngine->EnableIndication();

    if (const auto* drag = KOVSysDynamicCast<KOVDimAgentDimLineDragNotif>(notification)) {
        // The event only says that a drag took place, and the point is asked for in sheet
        // coordinates. Without an answer nothing moves.
        if (const auto point = KOVAskPoint(*sender, KOVDimAgentDimLineDragInSheetNotif()))
            DimensionOrSystemMove({*point, drag->_fromCommand, drag->_fromNotification});
    } else {
        OnChoiceInManipulator(*sender, notification);
    }
}

void KOVQuickDimCmdBase::OnChoiceInManipulator(KOVCommand& manipulator, KOVNotification* notification)
{
    if (KOVSysDynamicCast<KOVDimAgentModifyMeasureModeNotif>(notification)) {
        // Starts from the active mode, so that a manipulator without an answer leads to the same
        // mode being selected again.
        MeasuringMode mode = _activeMeasuringMode;
        TakeAnswer(manipulator, *notification, mode);
        SelectMeasuringMode(mode);
    } else if (KOVSysDynamicCast<KOVDimAgentModifyTypeNotif>(notification)) {
        OnTypeChosen(manipulator, notification);
    } else if (KOVSysDynamicCast<KOVDimAgentModifyCurvilinearRepNotif>(notification)) {
        TakeAnswer(manipulator, *notification, _curvilinearRep);
        OnRepresentationChosen();
        RequestRebuild(notification);
    } else if (KOVSysDynamicCast<KOVDimAgentHalfDimNotif>(notification)) {
        _halfDim = !_halfDim;
        // Must be saved before the rebuild: ApplyHalfDimension then runs without a new selection
        // and reads the setting back, which would otherwise undo the toggle.
        KOVDrwQDimUIServices::SaveHalfDimSetting(GetRepositoryName(), FillSupportList(), _halfDim);
        RequestRebuild(notification);
    } else if (KOVSysDynamicCast<KOVDimAgentAngleSectorNotif>(notification)) {
        // Used up by ApplyAngleSector, which applies the sector to one build and then forgets it.
        TakeAnswer(manipulator, *notification, _angleSector);
        if (KOVSysDynamicCast<KOVDimAgentComplementaryAngleSectorNotif>(notification))
            _complementarySector = !_complementarySector;
        RequestRebuild(notification);
    } else if (KOVSysDynamicCast<KOVDimAgentExtensionLineDragNotif>(notification)) {
        OnAnchorChosen(manipulator, notification);
    }
}

void KOVQuickDimCmdBase::OnTypeChosen(KOVCommand& manipulator, KOVNotification* notification)
{
    TakeAnswer(manipulator, *notification, _dimType);
    // The earlier partial curve is ended and its flag cleared before the manipulator is asked,
    // because an event without an answer leaves the flag as it is.
    if (std::exchange(_partialCurve, false))
        EndPartialCurve();

    KOVDimAgentPartialCurveNotif isPartial;
    TakeAnswer(manipulator, isPartial, _partialCurve);
    if (_partialCurve) {
        _partialPoint1.reset();
        _partialPoint2.reset();
        BeginPartialCurve();
    }

    ShowKindsOfType(_dimType);
    SaveFavoriteType();
    DimensionUpdateMeasuringMode(false);
    RefreshSDOAgents();
    // A partial curve can't be built yet, as its two points were reset above.
    if (!_partialCurve)
        RequestRebuild(notification);
}

void KOVQuickDimCmdBase::OnRepresentationChosen()
{
    if (!KOVDimServices::IsMeasureModeVariant()) {
        // The representation has to agree with the measuring mode. Projected counts as OnElement
        // here, and a Linear choice becomes Horizontal or Vertical when the active mode is one of
        // these.
        if (_activeMeasuringMode == MeasuringMode::Projected)
            _activeMeasuringMode = MeasuringMode::OnElement;
        _measuringMode = _activeMeasuringMode;
        if (_curvilinearRep == Representation::Linear && _measuringMode == MeasuringMode::Horizontal)
            _curvilinearRep = Representation::Horizontal;
        if (_curvilinearRep == Representation::Linear && _measuringMode == MeasuringMode::Vertical)
            _curvilinearRep = Representation::Vertical;
    }
    DimensionUpdateMeasuringMode(false);
    RefreshSDOAgents();
}

void KOVQuickDimCmdBase::OnAnchorChosen(KOVCommand& manipulator, KOVNotification* notification)
{
    if (_ambiguity) {
        const auto* line = KOVAsk<KOVExtensionLineSkeleton>(manipulator, std::move(*notification));
        _ambiguity->ApplyUserChoice(FillSupportList(), line);
        _ambiguity->ApplyUserChoice(GetMeasuredPicks(), line);
    }
    // Makes Action_DimRebuild check first whether the type still suits the new anchor.
    _extLineDragged = true;
    RequestRebuild(notification);
}

void KOVQuickDimCmdBase::RequestRebuild(KOVNotification* notification)
{
    // Nothing is rebuilt at this point: the agent becomes valued, and Action_DimRebuild resets it
    // when it runs.
    _forceRebuildAgent->Accept(_forceRebuildAgent, notification);
}

bool KOVQuickDimCmdBase::Action_DimRebuild(void*)
{
    // Whatever happens below: while it is valued, the agent shadows every move and the end click.
    _forceRebuildAgent->InitializeAcquisition();

    // When the type doesn't suit the new anchor, the dimension stays as it was and only the
    // handles are refreshed.
    if (_extLineDragged && !KeepsTypeWithNewAnchor()) {
        if (!_manipulators.empty() && _manipulators.back())
            _manipulators.back()->RefreshHandles();
        return true;
    }

    Position position;
    // Read while the old dimension is still the current one, since DimensionCreation replaces it.
    // The same holds for the toolbar properties, which are read now and applied to the new
    // dimension at the end.
    if (_currentDim && IsPositionPointUsed())
        position = _currentDim->GetDimensionLine()->GetPoints()[1];
    if (_toolbarSpy)
        _toolbarSpy->ReadProperties(_currentDim);
    if (Failed(GetTypeList()))
        return false;

    _extLineDragged = false;
    DimensionCreation(position, false);
    if (_toolbarSpy)
        _toolbarSpy->ApplyProperties(_currentDim);
    return true;
}

bool KOVQuickDimCmdBase::KeepsTypeWithNewAnchor()
{
    TypeList offered = _typeList;
    if (!_currentDim || Failed(GetTypeList()))
        return false;
    _typeList = std::move(offered);
    return _proposedTypeIndex > 0 && IsOffered(_currentDim->GetDimType());
}

bool KOVQuickDimCmdBase::Action_ApplyMove(void*)
{
    _mouseAgent->InitializeAcquisition();
    // While the points of a partial curve are being picked, the pointer doesn't drag the
    // dimension; the move still counts as handled.
    if (!_selectionEngine ||
        _selectionEngine->SelectionEngineMode() == KOVQuickDimSelectionEngineExt::Style::PartialCurve)
        return true;

    const KOVMathPoint2D point = *KOVAsk<KOVMathPoint2D>(*_selectionEngine, "KOVMathPoint2DInSheet");
    const KOVModifiers modifiers = *KOVAsk<KOVModifiers>(*_selectionEngine, "GeneralModifier");
    const bool control = HasAny(modifiers, KOVModifiers::Control);
    const bool shift = HasAny(modifiers, KOVModifiers::Shift);

    // In the sketcher a plain move drags, Control alone holds the dimension still, and Control
    // with Shift also updates the angle sector. Outside the sketcher it is the other way round:
    // only a move with Control drags.
    if (_sketcherMode && control && shift) {
        // The sector is worked out from the pointer in view coordinates, while the move below
        // takes the point in the sheet.
        if (_currentDim)
            KOVDrwQDimMoveServices::UpdateAngleSectorFromPosition(_currentDim, GetPointerInView());
        DimensionOrSystemMove({point, _selectionEngine});
    } else if (_sketcherMode != control) {
        DimensionOrSystemMove({point, _selectionEngine, nullptr, shift});
    }
    return true;
}

KOVMathPoint2D KOVQuickDimCmdBase::GetPointerInView() const
{
    return *KOVAsk<KOVMathPoint2D>(*_selectionEngine, "KOVMathPoint2DInView");
}

void KOVQuickDimCmdBase::DimensionMove(const Drag& drag)
{
    if (_nbSel >= 3) {
        // Values snap only as long as there is a single manipulator; several would each snap by
        // themselves.
        GroupMove(drag, _manipulators.size() == 1);
        return;
    }

    KOVDimAgentExt* manipulator = _manipulators.empty() ? nullptr : _manipulators.back();
    const bool barHasItem = _orientBar && _orientBar->GetCurrentChoice();
    // FollowMeasuringMode has to come first: it turns down a null _currentDim, which the next test
    // calls through, and it renews the types that IsOffered searches. If the new mode can't be
    // applied, the drag is given up.
    if (barHasItem && FollowMeasuringMode(manipulator, drag) && IsOffered(_currentDim->GetDimType()) &&
        !ApplyMeasuringMode())
        return;
    if (manipulator)
        DragWith(*manipulator, _currentDim, drag, true, false);
}

void KOVQuickDimCmdBase::GroupMove(const Drag& drag, bool snapValues)
{
    // Counts down without letting the unsigned index pass zero: three manipulators are visited as
    // 2, 1, 0, and an empty list not at all.
    for (std::size_t i = _manipulators.size(); i-- > 0;) {
        if (_manipulators[i])
            DragWith(*_manipulators[i], _createdDims[i], drag, snapValues, drag.direct);
    }
}

void KOVQuickDimCmdBase::DragWith(KOVDimAgentExt& manipulator, const KOVIDrwDimDimension_var& dimension,
                                  const Drag& drag, bool snapValue, bool direct)
{
    using namespace KOVDrwQDimMoveServices;

    KOVDimDragOptions options{.direct = direct};
    // The snap queries need a living dimension; without one the options keep their defaults and
    // the line is dragged freely. Value snapping also needs the caller's consent.
    if (dimension.IsAlive()) {
        options.snapOnGrid =
            GetSnapOnGridStatus(_snap, _snapOnGrid, dimension, drag.from, drag.notification, drag.shift) == S_OK;
        options.snapOnValue = snapValue && GetSnapValueStatus(_snap, _snapValue, dimension, drag.from,
                                                              drag.notification, drag.shift) == S_OK;
    }
    manipulator.DragLdc(KOVDrwDimPartToMove::DimensionLine, drag.point, options);
}

bool KOVQuickDimCmdBase::FollowMeasuringMode(KOVDimAgentExt* dragged, const Drag& drag)
{
    // Only the Projected mode lets the pointer decide how to measure; a mode that the user has
    // fixed is left alone.
    if (!_currentDim || _activeMeasuringMode != MeasuringMode::Projected)
        return false;

    KOVMathPoint2D probe = GetPointerInView();
    if (!_sketcherMode && dragged) {
        // Until it has been dragged there, the manipulator would answer the point of an earlier move, or none.
        DragWith(*dragged, _currentDim, drag, true, false);
        probe = KOVAskPoint(*dragged, KOVDimAgentDimLineDragInViewNotif()).value_or(probe);
    }

    const MeasuringMode previous = _measuringMode;
    KOVDrwQDimMoveServices::ComputeMeasuringModeFromPosition(_currentDim, probe, _measuringMode);
    // Corrects the computed mode for types that don't allow each one. Dimensions from a centre and
    // fillets are measured on the element, while tangent ones never switch to it: if Horizontal
    // was in use and OnElement is computed, Horizontal stays and the method returns false.
    switch (_currentDim->GetDimType()) {
    case KOVDrwDimType::RadiusCenter:
    case KOVDrwDimType::DiameterCenter:
    case KOVDrwDimType::Fillet:
        _measuringMode = MeasuringMode::OnElement;
        break;
    case KOVDrwDimType::RadiusTangent:
    case KOVDrwDimType::DiameterTangent:
        if (_measuringMode == MeasuringMode::OnElement)
            _measuringMode = previous;
        break;
    default:
        break;
    }
    if (_measuringMode == previous)
        return false;

    // Empties the remembered mode, or the next FindTypes would bring it back in place of the one
    // just found.
    _pendingMeasuringMode = MeasuringMode::Projected;
    return Succeeded(GetTypeList());
}

bool KOVQuickDimCmdBase::ApplyMeasuringMode()
{
    // The assignment asks the dimension for its model interface, and the check covers the case
    // that there is none. DimensionMove then stops before the drag.
    const KOVIDrwDimDimensionMdl_var model = _currentDim;
    if (!KOV_CHECK_HANDLE(model))
        return false;
    model->SetMeasuringMode(_measuringMode);
    return true;
}
