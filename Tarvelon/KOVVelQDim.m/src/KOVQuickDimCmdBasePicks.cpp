/*
 * Keeps the run of picks with the dimension proposed for each, and moves both back and forth
 * through undo and redo. The first _nbSel entries of _picks are in force, and those beyond wait
 * for a redo. A new pick erases that tail, is stored with the current type and modes, and leads to
 * a definition; RecordProposal files a dimension under its pick. Undo and redo move _nbSel by one,
 * list the living proposals again and bring the type, modes and palette into line with them.
 */
#include "KOVQuickDimCmdBase.h"

#include "KOVDimAgentExt.h"
#include "KOVDimAmbiguity.h"
#include "KOVDimPartialCurveAgentExt.h"
#include "KOVDimQueries.h"
#include "KOVDrwToolbarSpy.h"
#include "KOVVelUtilities.m/src/KOVVelMessages.h"
#include "commands/DimensionAgents.h"
#include "frame/Engine.h"
#include "system/Check.h"

namespace {

const KOVAnn3D2DSelection* GetLastSelection(KOVCommand& engine)
{
    return KOVAsk<KOVAnn3D2DSelection>(engine, "KOVAnn3D2DSelection");
}

// The prefix of a system agent is kept: given the role "ManipulatorAgent", it is named
// "SystemManipulatorAgent".
void Rename(KOVCommand* manipulator, const KOVString& role)
{
    if (manipulator)
        manipulator->SetName(manipulator->GetName().starts_with("System") ? "System" + role : role);
}

} // namespace

// The redo proposal is tried first, so it wins if both dimensions are alive. The result is null if
// neither is, as for a pick that gave no dimension.
auto KOVQuickDimCmdBase::Pick::Standing() -> Proposal*
{
    for (Proposal* proposal : {&redoProposal, &undoProposal}) {
        if (proposal->dimension.IsAlive())
            return proposal;
    }
    return nullptr;
}

// Gives the number, counted from 1, of the pick that a dimension starts from. With three picks a
// chained dimension starts from pick 2, a cumulated or stacked one from pick 1. With next set, the
// same three picks give 3 for the chain, where a fourth pick would join on.
int KOVQuickDimCmdBase::DimensionFirstSelIndex(bool next) const
{
    const int pick = next ? _nbSel + 1 : _nbSel;
    const bool fromOrigin = _dimMode == KOVDrwDimMode::Cumulated || _dimMode == KOVDrwDimMode::Stacked;
    return pick < 2 || fromOrigin ? 1 : pick - 1;
}

// The pointers lead into the stored picks, so they must not be kept once the picks change.
std::vector<KOVAnnSelection*> KOVQuickDimCmdBase::GetMeasuredPicks()
{
    if (_nbSel == 0)
        return {};
    if (_nbSel == 1)
        return {&GetPick(1).selection};
    return {&GetPick(DimensionFirstSelIndex(false)).selection, &GetPick(_nbSel).selection};
}

KOVAnn3D2DSelection* KOVQuickDimCmdBase::GetFirstSupport()
{
    return _nbSel > 0 && GetPick(_nbSel).firstSupport ? &*GetPick(_nbSel).firstSupport : nullptr;
}

KOVAnn3D2DSelection* KOVQuickDimCmdBase::GetSecondSupport()
{
    return _nbSel > 0 && GetPick(_nbSel).secondSupport ? &*GetPick(_nbSel).secondSupport : nullptr;
}

// With recompute, the supports of the last pick are copied again from the picks it measures;
// otherwise the stored ones are given. A single pick yields one entry, because the missing second
// support is removed.
std::vector<KOVAnnSelection*> KOVQuickDimCmdBase::FillSupportList(bool recompute)
{
    if (recompute && _nbSel > 0) {
        Pick& last = GetPick(_nbSel);
        last.firstSupport = GetPick(DimensionFirstSelIndex(false)).selection;
        if (_nbSel > 1)
            last.secondSupport = last.selection;
    }
    std::vector<KOVAnnSelection*> supports{GetFirstSupport(), GetSecondSupport()};
    std::erase(supports, nullptr);
    return supports;
}

bool KOVQuickDimCmdBase::IsSinglePoint()
{
    return _nbSel == 1 && !IsExtendingSystem() && GetPick(1).selection.Get2DType() == KOVAnn2DType::Point;
}

// Lets the first two picks through and tests each later one, which must allow the type that the
// run already has. An error in the analysis is held back until the pick has been refused.
bool KOVQuickDimCmdBase::Condition_SystemCreation(void*)
{
    if (IsExtendingSystem() || _nbSel < 2)
        return true;

    const KOVAnn3D2DSelection* candidate = GetLastSelection(*_selectionEngine);
    bool chains = false;
    const std::optional<KOVError> error = KOVGuarded([&] { chains = candidate && CanChain(*candidate); });
    if (chains)
        return true;

    // Comes before the errors below, as a throw would leave the method with the pick still in the
    // engine.
    RefusePick();
    if (error)
        RegenerateError(&*error, "GeometryAnalysisFailedInDimensionCreationContext", KOVVelErrorCatalog,
                        DRWERRORBEHAVIOR::Unwind)
            .Throw();
    KOVDrwError("DimensionCanNotBeChained", KOVVelErrorCatalog, DRWERRORBEHAVIOR::ShowAndReturn).Throw();
    return false;
}

bool KOVQuickDimCmdBase::CanChain(const KOVAnnSelection& candidate)
{
    // The candidate isn't in _picks yet, hence the index for the next pick: after two picks a
    // chain measures from pick 2, a cumulated run from pick 1.
    KOVAnnDecisionExpert expert({&GetPick(DimensionFirstSelIndex(true)).selection, &candidate});
    const auto [types, proposed] = AskExpert(expert);
    return proposed > 0 && std::find(types.begin(), types.end(), _dimType) != types.end();
}

void KOVQuickDimCmdBase::RefusePick()
{
    _selectionEngine->RefuseLastPick();
    _selectionAgent->InitializeAcquisition();
    // The engine would redo the refused pick in place of an undone one.
    UR_ClearUndoRedoData();
}

bool KOVQuickDimCmdBase::Action_IncrementNbSel(void*)
{
    for (KOVDialogAgent* agent :
         std::initializer_list<KOVDialogAgent*>{_selectionAgent, _selectionEngine, _lineUpAgent, _endAgent})
        agent->InitializeAcquisition();
    const KOVAnn3D2DSelection* selection = GetLastSelection(*_selectionEngine);
    if (!KOV_CHECK_POINTER(selection))
        return false;

    // Undone picks have to go before the new one is added, or it would land behind them and
    // GetPick(_nbSel) would find an old one.
    UR_ClearUndoRedoData();
    // These are the type and modes from before this pick's own definition. FollowRestoredProposal
    // takes them back when undo or redo leaves three picks or more outside an extended system.
    _picks.push_back({.selection = *selection,
                      .dimType = _dimType,
                      .activeMeasuringMode = _activeMeasuringMode,
                      .measuringMode = _measuringMode});
    ++_nbSel;
    if (_nbSel == 1) {
        _view = KOVAskView(*_selectionEngine);
        _lineUpAgent->SetView(_view);
    } else if (_nbSel == 2) {
        // The limits lie on the first curve alone, so they are dropped once a second element is
        // picked.
        ForgetPartialCurve();
    }

    FillSupportList(true);
    FillBodyList();
    if (!_force2D)
        ApplyTrueLengthRule();
    RefreshSDOAgents();
    UpdateValueSensitivity();

    const bool defined = DimensionDefinition(true);
    SelectionProcessed();
    return defined;
}

// Files the dimension made by the pick itself as undoProposal and one made by a later change as
// redoProposal. The standing one is dropped first.
void KOVQuickDimCmdBase::RecordProposal(bool newSelection)
{
    Pick& pick = GetPick(_nbSel);
    DropProposal(pick);
    // The dimension between two picks replaces the one on the first pick alone. From the third
    // pick on, earlier dimensions stay.
    if (_nbSel == 2 && !IsExtendingSystem())
        DropProposal(GetPick(1));
    // This listing takes out what was just dropped before ManipAgent_Add runs; the one below takes
    // in the new proposal.
    ListProposals();

    (newSelection ? pick.undoProposal : pick.redoProposal) = {.dimension = _currentDim,
                                                              .manipulator = ManipAgent_Add(GetUnsuitedManipStyle()),
                                                              .activeMeasuringMode = _activeMeasuringMode,
                                                              .pendingMeasuringMode = _pendingMeasuringMode};
    ListProposals();
    NameManipulators();
}

void KOVQuickDimCmdBase::DropProposal(Pick& pick)
{
    const Proposal* proposal = pick.Standing();
    if (!proposal)
        return;
    // The manipulator stays, for undo may bring the dimension back.
    if (proposal->manipulator)
        proposal->manipulator->HideHandles();
    // The entry stays in the pick, and Standing() passes over it for as long as its dimension
    // isn't alive.
    DestroyDimension(proposal->dimension);
    // A handle that goes from under the pointer can't tell that the pointer has left it.
    _selectionEngine->EnableIndication();
}

// Fills both lists together in the order of the picks, so that one index means the same proposal
// in each and the last entry is the latest. A manipulator can be null, which users of the list
// have to test for.
void KOVQuickDimCmdBase::ListProposals()
{
    _createdDims.clear();
    _manipulators.clear();
    for (int number = 1; number <= _nbSel; ++number) {
        if (const Proposal* proposal = GetPick(number).Standing()) {
            _createdDims.push_back(proposal->dimension);
            _manipulators.push_back(proposal->manipulator);
        }
    }

    // An independent dimension can be lined up on an earlier one of the same run.
    _lineUpAgent->RemoveAllUndetectableElements();
    for (const KOVIDrwDimDimension_var& dimension : _createdDims) {
        if (_dimMode != KOVDrwDimMode::Independent || dimension == _createdDims.back())
            _lineUpAgent->AddUndetectableElement(dimension);
    }
}

void KOVQuickDimCmdBase::NameManipulators()
{
    for (int number = 1; number <= _nbSel; ++number) {
        Rename(GetPick(number).undoProposal.manipulator, "ManipAgentForUndo" + std::to_string(number));
        Rename(GetPick(number).redoProposal.manipulator, "ManipAgentForRedo" + std::to_string(number));
    }
    // Has to come after the loop, which gives the same agent a numbered name: with two picks,
    // "ManipAgentForUndo2" then becomes "ManipulatorAgent".
    if (!_manipulators.empty())
        Rename(_manipulators.back(), "ManipulatorAgent");
}

void KOVQuickDimCmdBase::HideProposalHandles()
{
    for (KOVDimAgentExt* manipulator : _manipulators) {
        if (manipulator)
            manipulator->HideHandles();
    }
    _selectionEngine->EnableIndication();
}

bool KOVQuickDimCmdBase::UR_BeforeUndoDecrementNbSel(void* data)
{
    HideProposalHandles();
    if (_toolbarSpy)
        _toolbarSpy->ForgetDimension(_currentDim);
    _selectionEngine->BeforeUndoCleanSelection(data);
    if (_nbSel == 0)
        return true;

    // All that was done since the pick now joins its step, which will therefore end with the standing proposal.
    Pick& pick = GetPick(_nbSel);
    // A change made since the pick stands as redoProposal. Moving it leaves that place empty, and
    // a redo of the pick then brings back the changed dimension, not the first one.
    if (pick.Standing() == &pick.redoProposal)
        pick.undoProposal = std::exchange(pick.redoProposal, {});
    return true;
}

bool KOVQuickDimCmdBase::UR_AfterUndoDecrementNbSel(void*)
{
    if (_nbSel == 0)
        return false;

    // The count drops, but the pick stays in _picks with its partial points, so that a redo can
    // hand them back.
    Pick& undone = GetPick(_nbSel--);
    undone.partialPoint1 = std::exchange(_partialPoint1, {});
    undone.partialPoint2 = std::exchange(_partialPoint2, {});
    // Has to be read before EndPartialCurve, which switches the engine back to plain selection.
    undone.inPartialCurve =
        _selectionEngine->SelectionEngineMode() == KOVQuickDimSelectionEngineExt::Style::PartialCurve;
    EndPartialCurve();
    if (_nbSel == 0)
        ShowKindsOfType(KOVDrwDimType::Undecided);

    RestoreProposals();
    if (_nbSel == 2 && !IsExtendingSystem())
        RestoreManipStyle();
    return FollowRestoredProposal();
}

bool KOVQuickDimCmdBase::UR_BeforeRedoIncrementNbSel(void* data)
{
    HideProposalHandles();
    _selectionEngine->BeforeRedoRestoreSelection(data);
    _selectionAgent->InitializeAcquisition();
    return true;
}

bool KOVQuickDimCmdBase::UR_AfterRedoIncrementNbSel(void*)
{
    // Without an undone pick beyond _nbSel there is nothing to redo, and the count stays as it is.
    if (!KOV_CHECK(_nbSel < static_cast<int>(_picks.size())))
        return false;

    Pick& redone = GetPick(++_nbSel);
    _partialPoint1 = std::exchange(redone.partialPoint1, {});
    _partialPoint2 = std::exchange(redone.partialPoint2, {});
    if (IsSinglePoint())
        ShowKindsOfPoint();

    RestoreProposals();
    if (_nbSel == 3)
        ManipAgent_InitSystemMode();
    const bool followed = FollowRestoredProposal();
    // Comes last because FollowRestoredProposal can switch the engine to another selection style.
    // The flag is cleared as it is read.
    if (std::exchange(redone.inPartialCurve, false))
        BeginPartialCurve();
    return followed;
}

void KOVQuickDimCmdBase::RestoreProposals()
{
    ListProposals();
    _currentDim = _createdDims.empty() ? nullptr : _createdDims.back();
    for (KOVDimAgentExt* manipulator : _manipulators) {
        if (manipulator)
            manipulator->ShowHandles();
    }
    OnProposalsRestored();
    _selectionEngine->RestoreHighlightForSelectedElement();
}

// Searches back from the last pick, as that one may have given no dimension. With picks 1 to 3 and
// none for the third, the proposal of pick 2 is current.
auto KOVQuickDimCmdBase::GetCurrentProposal() -> Proposal*
{
    for (int number = _nbSel; number > 0; --number) {
        if (Proposal* proposal = GetPick(number).Standing())
            return proposal;
    }
    return nullptr;
}

// Without a dimension the command returns to an undecided type. With up to two picks the state is
// read from the dimension itself, and with more from what the last pick stored, unless a system is
// being extended.
bool KOVQuickDimCmdBase::FollowRestoredProposal()
{
    bool followed = true;
    if (!_currentDim) {
        // As before the first pick: a later pick must not be chained to a type that no remaining pick has given.
        _dimType = KOVDrwDimType::Undecided;
        DimensionUpdateMeasuringMode(true);
    } else if (_nbSel <= 2) {
        followed = UR_UndoRedoForSingleDim();
    } else if (!IsExtendingSystem()) {
        const Pick& last = GetPick(_nbSel);
        _dimType = last.dimType;
        _activeMeasuringMode = last.activeMeasuringMode;
        _measuringMode = last.measuringMode;
    }
    if (_nbSel < 3 && !IsExtendingSystem() && IsWaitingForDirection())
        _selectionEngine->SelectionEngineStyleForDirection();

    RefreshSDOAgents();
    UpdateValueSensitivity();
    UpdateValueMagnitude();
    return followed;
}

// Needs a current dimension, which the caller has tested for.
bool KOVQuickDimCmdBase::UR_UndoRedoForSingleDim()
{
    _dimType = _currentDim->GetDimType();
    ShowKindsOfType(_dimType);

    // The dimension may have followed the pointer since, in the mode that the bar left to the command.
    if (const KOVIDrwDimDimensionMdl_var model = _currentDim)
        _measuringMode = model->GetOrientation().measuringMode;
    // The dimension tells how it is measured, but only the proposal knows what was chosen in the
    // bar. Without a proposal the measuring mode serves for both.
    const Proposal* current = GetCurrentProposal();
    _activeMeasuringMode = current ? current->activeMeasuringMode : _measuringMode;
    _pendingMeasuringMode = current ? current->pendingMeasuringMode : MeasuringMode::Projected;
    // A user-defined mode can't do without a direction. In a system it gives way to OnElement;
    // otherwise the saved direction is moved back, which leaves _savedDirection empty.
    if (_measuringMode == MeasuringMode::UserDefined && !_direction) {
        if (GetSystem())
            _activeMeasuringMode = _measuringMode = MeasuringMode::OnElement;
        else
            _direction = std::move(_savedDirection);
    }
    SetActiveDimMeasuringMode(_activeMeasuringMode);

    GetTypeList();
    if (IsExtendingSystem())
        _proposedTypeIndex = 1;
    DimensionUpdateMeasuringMode(false);
    RefreshSDOAgents();
    if (_ambiguity)
        _ambiguity->SetSelections(FillSupportList(), _currentDim);

    // A pick that gave no dimension of its own has left an earlier proposal current, and has no types to lose.
    if (_proposedTypeIndex >= 0 || !GetPick(_nbSel).Standing())
        return true;
    KOVDrwError("UndoRedoErrorInQuickDim", KOVVelErrorCatalog).Throw();
    return false;
}

// Erases the picks beyond _nbSel together with the engine's redo steps. If the steps stayed, a
// redo would look for a pick that is gone.
void KOVQuickDimCmdBase::UR_ClearUndoRedoData()
{
    _picks.erase(_picks.begin() + _nbSel, _picks.end());
    if (KOVDiaNoEngine* engine = KOVDiaNoEngine::GetNoEngine())
        engine->DeleteAllRedo();
}
