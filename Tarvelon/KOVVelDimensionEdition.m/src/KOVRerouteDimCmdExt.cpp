/*
 * Runs a dialog that takes one dimension, then one to three new parents for it, and reroutes the
 * dimension to them. BuildGraph gets its agents from the derived class and makes one state for the
 * dimension and three for the parents; a parent state ends the command once enough parents are
 * given, and otherwise leads to the next. The dimension's type fixes how many are needed, except
 * for cylinders, where the first parent settles it. Parents and pick points are kept in two
 * parallel lists, and undo and redo move pairs between these and a stack of undone ones.
 */
#include "KOVRerouteDimCmdExt.h"

#include "KOVDrwRecognitionAgent.h"
#include "KOVVelUtilities.m/src/KOVVelMessages.h"
#include "commands/PathAgent.h"
#include "drawing/DimensionSystem.h"
#include "drawing/Generated.h"
#include "system/Check.h"
#include "system/Error.h"

namespace {

using Type = KOVDrwDimType;

constexpr const char* UnsupportedType = "Dimension type not supported for reroute";

} // namespace

KOVRerouteDimCmdExt::KOVRerouteDimCmdExt(const KOVString& name) : KOVStateCommand(name) {}

KOVRerouteDimCmdExt::~KOVRerouteDimCmdExt() = default;

void KOVRerouteDimCmdExt::BuildGraph()
{
    // These four calls are virtual, so they belong here and not in the constructor, where the
    // derived class's overrides would not be reached yet.
    _dimensionAgent = CreateDimSelAgent();
    _edgeAgent = CreateEdgeSelAgent();
    _dimensionRecognitionAgent = CreateRecognitionAgentForDim();
    _edgeRecognitionAgent = CreateRecognitionAgent();
    _pointIndication = new KOV2DPointIndication();
    _dimensionAgentSet = new KOVAgentSet("_agentDimSelSet", AgentBehavior::AllMembers);
    _edgeAgentSet = new KOVAgentSet("AgentEdgeSelSet", AgentBehavior::AllMembers);
    if (!KOV_CHECK_POINTER(_dimensionAgent && _edgeAgent && _dimensionRecognitionAgent && _edgeRecognitionAgent))
        return;

    AddCSOClient(_dimensionAgent);
    _dimensionAgent->SetFilter([this](KOVDialogAgent* agent) { return FilterDimension(agent); });
    _dimensionAgentSet->AddDialogAgent(_dimensionRecognitionAgent);
    _dimensionAgentSet->AddDialogAgent(_dimensionAgent);

    _edgeAgent->SetFilter(Filter(&KOVRerouteDimCmdExt::Filter_ParentSelection));
    ShowProgress();
    _edgeAgentSet->AddDialogAgent(_edgeRecognitionAgent);
    _edgeAgentSet->AddDialogAgent(_edgeAgent);
    // The point sits in the same set as the edge because Action_SelectParent needs both from one
    // pick, and gives up if the point isn't set.
    _edgeAgentSet->AddDialogAgent(_pointIndication);

    KOVDialogState* dimensionState = GetInitialState("waitForDimState");
    dimensionState->AddDialogAgent(_dimensionAgentSet);
    KOVDialogState* edgeStates[] = {AddDialogState("waitForFirstEdgeState"), AddDialogState("waitForSecondEdgeState"),
                                    AddDialogState("waitForThirdEdgeState")};
    for (KOVDialogState* state : edgeStates)
        state->AddDialogAgent(_edgeAgentSet);

    using Self = KOVRerouteDimCmdExt;
    AddTransition(dimensionState, edgeStates[0],
                  IsOutputSet(_dimensionAgent) && Condition(&Self::Condition_DimensionSupported),
                  Action(&Self::Action_SelectDimension)
                      .AfterUndo(Action(&Self::UR_AfterUndoSelectDimension))
                      .AfterRedo(Action(&Self::UR_AfterRedoSelectDimension)));
    const KOVDiaAction selectParent = Action(&Self::Action_SelectParent)
                                          .AfterUndo(Action(&Self::UR_AfterUndoSelectParent))
                                          .AfterRedo(Action(&Self::UR_AfterRedoSelectParent));
    const KOVStateCondition picked = IsOutputSet(_edgeAgent);
    // The ending transition is added first and has to win when both apply, since the other asks
    // for nothing but a pick. With two parents needed, the first pick compares 2 with 1 and moves
    // on to the second state; the second compares 2 with 2 and ends the command. The third state
    // has no next one.
    for (int step = 0; step < 3; ++step) {
        AddTransition(edgeStates[step], EndOfCommand, picked && Condition(&Self::Condition_Reroute),
                      selectParent.Then(Action(&Self::Action_Reroute)));
        if (step < 2)
            AddTransition(edgeStates[step], edgeStates[step + 1], picked, selectParent);
    }
}

// An empty answer means that the type can't be rerouted; Condition_DimensionSupported then refuses
// the dimension.
std::optional<KOVRerouteDimCmdExt::ParentCount>
KOVRerouteDimCmdExt::ParentCountOf(const KOVIDrwDimDimension_var& dimension) const
{
    switch (dimension->GetDimType()) {
    case Type::Distance:
    case Type::DistanceOffset:
    case Type::DistanceMin:
    case Type::Angle:
        return TwoParents;
    case Type::Length:
    case Type::CurvilinearLength:
    case Type::CircularLength: {
        // A length measures its curve, or the part of it up to one limit or between two: the curve comes first.
        const KOVIDrwDimDimensionMdl_var model = dimension;
        // One measured element gives 0 limits and one parent, two give 1 and two parents, three
        // give 2 and three parents. Taking at least 1 before subtracting keeps an empty list at 0
        // limits, where the unsigned size would wrap around.
        const std::size_t limits = std::max<std::size_t>(model->GetMeasuredElements().size(), 1) - 1;
        return limits == 1 ? TwoParents : limits == 0 ? OneParent : ThreeParents;
    }
    case Type::RadiusCenter:
    case Type::RadiusTangent:
    case Type::RadiusEdge:
    case Type::DiameterCenter:
    case Type::DiameterTangent:
    case Type::DiameterEdge:
    case Type::Fillet:
        return OneParent;
    case Type::RadiusCylinder:
    case Type::DiameterCylinder:
        return OneOrTwoParents;
    case Type::Chamfer:
        return ThreeParents;
    default:
        return std::nullopt;
    }
}

KOVRerouteDimCmdExt::ParentCount KOVRerouteDimCmdExt::ResolveOneOrTwo(const KOVBaseUnknown_var& firstParent)
{
    // A generated element stands for the whole cylinder; anything else is one of its two outlines.
    return KOVIDrawItem_var(firstParent) ? OneParent : TwoParents;
}

void KOVRerouteDimCmdExt::ShowProgress()
{
    // The first number is one more than the parents already taken: 1 when there are none, 3 when
    // there are two. Callers therefore change _parents before calling this.
    _edgeRecognitionAgent->SetRerouteData(static_cast<int>(_parents.size()) + 1, _parentCount);
}

bool KOVRerouteDimCmdExt::Condition_DimensionSupported(void*)
{
    KOVPathElement* path = _dimensionAgent->GetValue();
    const KOVIDrwDimDimension_var dimension = path ? path->FindElement<KOVIDrwDimDimension>() : nullptr;
    // The order matters: ParentCountOf uses the model of a length without testing it, so the model
    // is checked before the count is asked for.
    const bool supported = KOV_CHECK_HANDLE(dimension) && KOV_CHECK_HANDLE(KOVIDrwDimDimensionMdl_var(dimension)) &&
                           KOV_CHECK_HANDLE(_dimensionAgent->GetViewFeatureSelection(0)) &&
                           KOV_CHECK_TEXT(ParentCountOf(dimension).has_value(), UnsupportedType);
    // Refused, the dimension is forgotten and another one is awaited.
    if (!supported)
        _dimensionAgentSet->InitializeAcquisition();
    return supported;
}

bool KOVRerouteDimCmdExt::Action_SelectDimension(void*)
{
    if (!KOV_CHECK_POINTER(_dimensionAgent && _edgeRecognitionAgent && _dimensionAgentSet))
        return false;
    // The path and the count are used untested here, because Condition_DimensionSupported on the
    // same transition has already established both.
    _dimension = _dimensionAgent->GetValue()->FindElement<KOVIDrwDimDimension>();
    _dimensionView = _dimensionAgent->GetViewFeatureSelection(0);
    _dimensionType = _dimension->GetDimType();
    // _parentCount may be narrowed by the first parent, while _typeParentCount keeps the answer of
    // the type, so that undo can go back to it.
    _typeParentCount = _parentCount = *ParentCountOf(_dimension);
    ShowProgress();
    _dimensionAgentSet->InitializeAcquisition();
    return true;
}

bool KOVRerouteDimCmdExt::Condition_Reroute(void*)
{
    // This condition also settles an open count, once, from the first pick. A generated element
    // makes it 1, which ends the command at once; an outline makes it 2, so the comparison fails
    // and a second parent is awaited.
    if (_parentCount == OneOrTwoParents) {
        KOVPathElement* path = _edgeAgent->GetValue();
        const KOVBaseUnknown_var leaf = path ? path->Leaf() : nullptr;
        if (!KOV_CHECK_HANDLE(leaf))
            return false;
        _parentCount = ResolveOneOrTwo(leaf);
    }
    // The pick being judged isn't in _parents yet, as Action_SelectParent runs after this
    // condition; the 1 added stands for it.
    return _parentCount == static_cast<int>(_parents.size()) + 1;
}

bool KOVRerouteDimCmdExt::Filter_ParentSelection(KOVDialogAgent* agent, void*)
{
    // Before a dimension is chosen, and after its choice is undone, there is no view and every
    // parent is refused.
    if (!KOV_CHECK_HANDLE(_dimensionView))
        return false;
    auto* edgeAgent = dynamic_cast<KOV2DBasePathElementAgent*>(agent);
    if (!KOV_CHECK_POINTER(edgeAgent))
        return false;
    const KOVIView_var view = edgeAgent->GetViewFeatureSelection(0);
    return KOV_CHECK_HANDLE(view) && view == _dimensionView;
}

bool KOVRerouteDimCmdExt::Action_SelectParent(void*)
{
    if (!KOV_CHECK_POINTER(_edgeAgent && _edgeRecognitionAgent && _pointIndication && _edgeAgentSet) ||
        !KOV_CHECK_HANDLE(_dimensionView) || !KOV_CHECK(_pointIndication->IsOutputSet()))
        return false;
    const KOVBaseUnknown_var parent = _edgeAgent->GetSelectedFeature(0);
    if (!KOV_CHECK_HANDLE(parent))
        return false;
    _parents.push_back(parent);
    // A new pick replaces whatever had been undone, so older pairs must not come back through
    // redo.
    _undoneParents.clear();
    ShowProgress();
    const KOVMathPoint2D onSheet{_pointIndication->GetX(), _pointIndication->GetY()};
    // The point is kept in the coordinates of the dimension's view. It must be added along with
    // its parent, since undo checks that the two lists have the same length.
    _pickPoints.push_back(KOVDrwCoordConverter(_dimensionView).SheetToView(onSheet));
    // The three parent states share this set, so it is emptied for the next state to wait for a
    // pick of its own.
    _edgeAgentSet->InitializeAcquisition();
    return true;
}

bool KOVRerouteDimCmdExt::Action_Reroute(void*)
{
    const KOVIDrwDimDimensionMdl_var model = _dimension;
    const bool complete =
        _parentCount >= OneParent && _parentCount <= ThreeParents && _parentCount == static_cast<int>(_parents.size());
    if (!KOV_CHECK_HANDLE(_dimension) || !KOV_CHECK(complete) || !KOV_CHECK_HANDLE(model) ||
        !KOV_CHECK(!_pickPoints.empty()))
        return false;
    if (Failed(model->Reroute(_parents, _pickPoints))) {
        KOVDrwError("KOVVelRerootDimInvalidParent", KOVVelErrorCatalog, DRWERRORBEHAVIOR::ShowAndReturn).Throw();
        return false;
    }
    return LineUpItsSystem();
}

bool KOVRerouteDimCmdExt::LineUpItsSystem()
{
    const KOVIDftElementInSystem_var element = _dimension;
    if (!KOV_CHECK_HANDLE(element))
        return false;
    const KOVIDrwStackedDimSystem_var stack = element->GetSystem();
    // Outside a stack, or in one that doesn't keep its spacing, there is nothing to line up, and
    // that counts as success.
    if (!stack || !stack->KeepsSpacing())
        return true;
    const KOVIDrwDimLineUp_var lineUp = stack;
    if (!KOV_CHECK_HANDLE(lineUp))
        return false;
    lineUp->LineUp();
    return true;
}

bool KOVRerouteDimCmdExt::UR_AfterUndoSelectDimension(void*)
{
    // The view is moved aside, not just copied: with _dimensionView empty, Filter_ParentSelection
    // takes no parent until redo or a new choice brings a view back.
    _savedDimensionView = std::exchange(_dimensionView, {});
    return true;
}

bool KOVRerouteDimCmdExt::UR_AfterRedoSelectDimension(void*)
{
    _dimensionView = std::exchange(_savedDimensionView, {});
    return true;
}

bool KOVRerouteDimCmdExt::UR_AfterUndoSelectParent(void*)
{
    if (!KOV_CHECK(!_parents.empty() && _parents.size() == _pickPoints.size()))
        return false;
    // The last parent taken is the first undone. After A and B, two undos store B and then A, so
    // redo takes A from the back first and restores the order.
    _undoneParents.emplace_back(_parents.back(), _pickPoints.back());
    _parents.pop_back();
    _pickPoints.pop_back();
    // Without its first parent, "one or two" is open again.
    if (_parents.empty())
        _parentCount = _typeParentCount;
    ShowProgress();
    return true;
}

bool KOVRerouteDimCmdExt::UR_AfterRedoSelectParent(void*)
{
    if (!KOV_CHECK(!_undoneParents.empty()))
        return false;
    auto [parent, point] = std::move(_undoneParents.back());
    _undoneParents.pop_back();
    // The count is settled while _parents is still empty, which marks this as the first parent,
    // and before the parent is moved into the list.
    if (_parents.empty() && _typeParentCount == OneOrTwoParents)
        _parentCount = ResolveOneOrTwo(parent);
    _parents.push_back(std::move(parent));
    _pickPoints.push_back(point);
    ShowProgress();
    _edgeAgentSet->InitializeAcquisition();
    return true;
}
