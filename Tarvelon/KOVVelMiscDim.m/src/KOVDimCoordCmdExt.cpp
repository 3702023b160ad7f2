/*
 * Runs the coordinate dimension command as a state graph: a selection state takes picks and the
 * 2D/3D choice, and an optional position state lets the new dimension follow the mouse until a
 * click. BuildGraph reads the settings, obtains the agents, partly from virtual factories, and
 * wires the transitions. ActionCreateDim makes the dimension, and Cancel undoes it or leaves it
 * selected. The bar, the context menu and the creation step share _coordinateType, while _twoStep
 * decides whether the position state is entered.
 */
#include "KOVDimCoordCmdExt.h"

#include "KOVDrwRecognitionAgentAdapter.h"
#include "KOVVelUtilities.m/src/KOVMenuMaker.h"
#include "KOVVelUtilities.m/src/KOVOptionBars.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Generated.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/SpacePicks.h"
#include "drawing/Text.h"
#include "system/Check.h"
#include "system/Settings.h"

namespace {

using CoordinateType = KOVDimCoordCmdExt::CoordinateType;

constexpr const char* TypeSetting = "CoordDimType2D3D";
constexpr const char* SwitchName = "_pSwitchCmdAgent";

/// A coordinate type as the user chooses it. Its position in the table is its identifier in the switch.
struct TypeChoice
{
    CoordinateType type;
    const char* switchItem;
    const char* menuItem;
    const char* icon;
};

// The order of the rows is fixed: ItemOf returns 0 or 1 as an index into them, and CreateSwitch
// hands the items to the bar in the same order.
constexpr TypeChoice Choices[] = {{CoordinateType::InView, "_iType2D", "2DCoordinates", "I_DrwDimCoordType2D"},
                                  {CoordinateType::InModel, "_iType3D", "3DCoordinates", "I_DrwDimCoordType3D"}};

int ItemOf(CoordinateType type)
{
    return type == Choices[0].type ? 0 : 1;
}

CoordinateType TypeShownBy(const KOVICmdSwitchAgent& bar)
{
    return bar.GetCurrentChoice() == ItemOf(CoordinateType::InView) ? CoordinateType::InView : CoordinateType::InModel;
}

} // namespace

// Without a given name the command takes its class name.
KOVDimCoordCmdExt::KOVDimCoordCmdExt(const KOVString* name) : KOVStateCommand(name ? *name : ClassName()) {}

KOVDimCoordCmdExt::~KOVDimCoordCmdExt() = default;

KOVDrwRecognitionAgentAdapter* KOVDimCoordCmdExt::CreateRecognitionAgent(KOVRecognitionFlags&)
{
    // There is no recognition at this level; a derived command overrides this to supply an agent.
    return nullptr;
}

void KOVDimCoordCmdExt::BuildGraph()
{
    using Self = KOVDimCoordCmdExt;
    // This comes first because it settles _coordinateType, which the bar shows, and _twoStep,
    // which chooses the target of the pick transitions.
    InitializeCmd();
    if (!CreateAgents())
        return;
    if (Authorize2D3DSwitch())
        CreateSwitch();
    AddCSOClient(_selectionAgent);

    _menuAgent = new KOVDrwContextualMenuAgent("CtxMenuAgent");
    KOVDialogState* selection = GetInitialState("selectionState");
    selection->AddDialogAgent(_switch);
    selection->AddDialogAgent(_menuAgent);
    selection->AddDialogAgent(_agents);

    KOVDialogState* position = AddDialogState("positionState");
    position->SetEnterAction(Action(&Self::EnterAction_InitializePositionManager));
    position->SetLeaveAction(Action(&Self::LeaveAction_RemoveLeaderPreview));
    position->AddDialogAgent(_indicationAgent);

    if (_switch)
        AddTransition(selection, selection, IsOutputSet(_switch), Action(&Self::ActionChangeType));
    // In one-step mode the command ends as soon as the dimension is created.
    KOVDialogState* afterPick = _twoStep ? position : EndOfCommand;
    if (_monoSelectionAgent)
        AddTransition(selection, afterPick, IsOutputSet(_monoSelectionAgent), Action(&Self::ActionCreateDim));
    // The host filters the elements of a list one by one, but what is kept also depends on how many they are.
    const KOVStateCondition listPasses([this] { return FilterSelection(_selectionAgent, nullptr); });
    // listPasses has a side effect: it removes unsuitable elements from the agent, so
    // ActionCreateDim sees only what was kept.
    AddTransition(selection, afterPick, IsOutputSet(_selectionAgent) && listPasses, Action(&Self::ActionCreateDim));
    // No action is needed here, since the dimension has already been moved to the mouse by
    // FilterMouseTracking.
    if (_twoStep)
        AddTransition(position, EndOfCommand, IsOutputSet(_indicationAgent));
}

void KOVDimCoordCmdExt::InitializeCmd()
{
    SetBehavior(AgentBehavior::OptionBars | AgentBehavior::Repeatable);
    // Without the switch the user could not change the type, so a stored 3D choice is ignored and
    // 2D is used.
    _coordinateType = Authorize2D3DSwitch() ? ReadCoordDimType2D3D() : CoordinateType::InView;

    // The setting is read as an integer, and the present value of _twoStep serves as its default.
    int sketcherMode = _twoStep;
    ReadSketcherMode(sketcherMode);
    _twoStep = sketcherMode != 0 && !KOVDrwVersioningToolbox::IsOldQDimRecord();
    ReadDimLinePosDist();
}

bool KOVDimCoordCmdExt::CreateAgents()
{
    using enum AgentBehavior;
    _workModeAgent = new KOVSelectPathAgent("WorkModeAgent", KOVIProduct::ClassName(), Hover);
    _workModeAgent->SetFilter(KOVHuxChangeRepModeFilter(KOVHuxChangeRepModeFilter::Mode::Edit));

    _monoSelectionAgent = CreateMonoSelectionAgent();
    // The agent for single picks is optional, while the one for lists below is required: without
    // it the graph is not built.
    if (_monoSelectionAgent)
        _monoSelectionAgent->SetFilter(Filter(&KOVDimCoordCmdExt::FilterSelection));
    _selectionAgent = CreateSelectionAgent();
    if (!KOV_CHECK_POINTER(_selectionAgent))
        return false;
    _selectionAgent->SetFilter(Filter(&KOVDimCoordCmdExt::FilterSelection));

    // This agent serves both states. During selection its point can become the position of the
    // dimension; in the position state its click ends the command.
    _indicationAgent = new KOVIndicationAgent("KOVDimCoordIndicationAgent", Hover | Repeat | NoUndo);
    _indicationAgent->SetFilter(Filter(&KOVDimCoordCmdExt::FilterMouseTracking));
    auto flags = KOVRecognitionFlags::GeomType | KOVRecognitionFlags::Origin | KOVRecognitionFlags::ProductName;
    _recognitionAgent = CreateRecognitionAgent(flags);

    _selectionAgents = new KOVAgentSet("SelectionAgentSet", FirstTaker);
    if (AuthorizeSwitchFromVisuToEditMode())
        _selectionAgents->AddDialogAgent(_workModeAgent);
    _selectionAgents->AddDialogAgent(_monoSelectionAgent);
    _selectionAgents->AddDialogAgent(_selectionAgent);

    // This set nests the selection agents beside recognition and indication, so the selection
    // state needs to add only one agent for them all.
    _agents = new KOVAgentSet("AgentSet", AllMembers);
    _agents->AddDialogAgent(_recognitionAgent);
    _agents->AddDialogAgent(_indicationAgent);
    _agents->AddDialogAgent(_selectionAgents);
    return true;
}

void KOVDimCoordCmdExt::CreateSwitch()
{
    _switch = KOVMakeOptionBar(*this, SwitchName, SwitchName, {Choices[0].switchItem, Choices[1].switchItem});
    if (!_switch)
        return;
    // The bar must start on the type read from the settings, because ActionCreateDim later stores
    // whatever the bar shows.
    _switch->SetCurrentChoice(ItemOf(_coordinateType));
    AddSDOElement(_switch);
    RefreshSDOAgents();
}

void KOVDimCoordCmdExt::RefreshSDOAgents()
{
    KOVRefreshPalette({{_switch}});
}

template <class Value>
void KOVDimCoordCmdExt::ReadSetting(const char* key, Value& value)
{
    // If there is no repository, `value` keeps what the caller put in it, which is why callers
    // fill in their default first.
    if (const KOVSettingRepository* repository = GetRepository(); KOV_CHECK_POINTER(repository))
        repository->ReadSetting(key, value);
}

CoordinateType KOVDimCoordCmdExt::ReadCoordDimType2D3D()
{
    constexpr CoordinateType usual = CoordinateType::InModel;
    int stored = static_cast<int>(usual);
    ReadSetting(TypeSetting, stored);
    const CoordinateType type{stored};
    // The stored number may match neither type; such a value falls back to 3D instead of reaching
    // ItemOf, which would take it for the second row.
    return KOV_CHECK(type == CoordinateType::InView || type == CoordinateType::InModel) ? type : usual;
}

void KOVDimCoordCmdExt::WriteCoordDimType2D3D(CoordinateType type)
{
    if (KOVSettingRepository* repository = GetRepository(); KOV_CHECK_POINTER(repository))
        repository->WriteSetting(TypeSetting, static_cast<int>(type));
}

void KOVDimCoordCmdExt::ReadSketcherMode(int& mode)
{
    ReadSetting("DimSketch", mode);
}

void KOVDimCoordCmdExt::ReadDimLinePosDist()
{
    ReadSetting("DimLinePosValue", _offsetDistance);
}

void* KOVDimCoordCmdExt::SendCommandSpecificObject(const char* name, KOVNotification* notification)
{
    KOVDlgContextualMenu* menu = KOVMenuMaker::MenuOf(name, notification);
    if (!menu)
        return nullptr;

    // Worked out once for this menu and copied into the callbacks. If it is false, the 3D entry is
    // greyed and neither entry changes anything.
    const bool switchable = _switch && Authorize2D3DSwitch();
    KOVMenuMaker maker(*this, *menu, GetCatalog());
    for (const TypeChoice& choice : Choices) {
        maker.AddCheck({.name = choice.menuItem,
                        .key = GetCatalog() + "." + SwitchName + "." + choice.switchItem + ".Title",
                        .icon = choice.icon,
                        .sensitive = switchable || choice.type == CoordinateType::InView},
                       choice.type == _coordinateType, [this, switchable, type = choice.type](bool checked) {
                           if (switchable && checked)
                               ContextChangeSwitch(type);
                       });
    }
    if (_menuAgent)
        _menuAgent->InitializeAcquisition();
    return menu;
}

void KOVDimCoordCmdExt::ContextChangeSwitch(CoordinateType type)
{
    // The caller must have made sure that the bar exists. Bar and member are set together, because
    // ActionCreateDim stores the type from the bar while the creation reads the member.
    _switch->SetCurrentChoice(ItemOf(type));
    _coordinateType = type;
    RefreshSDOAgents();
}

bool KOVDimCoordCmdExt::ActionChangeType(void*)
{
    if (!KOV_CHECK_POINTER(_switch))
        return false;
    // The choice is read before the agent is reset; the reset lets the next change fire the
    // transition again.
    _coordinateType = TypeShownBy(*_switch);
    _switch->InitializeAcquisition();
    return true;
}

KOVPathElementAgent* KOVDimCoordCmdExt::GetValuedAgent() const
{
    // The agent for single picks has priority; null means that neither holds a pick.
    for (KOVPathElementAgent* agent : {_monoSelectionAgent.Get(), _selectionAgent.Get()}) {
        if (agent && agent->IsOutputSet())
            return agent;
    }
    return nullptr;
}

bool KOVDimCoordCmdExt::ActionCreateDim(void*)
{
    if (!KOV_CHECK_POINTER(_selectionAgent && _indicationAgent))
        return false;
    // The choice is stored when a dimension is created, not at each change, so trying the switch
    // and leaving keeps the old setting.
    if (_switch)
        WriteCoordDimType2D3D(TypeShownBy(*_switch));

    const KOVPathElementAgent* picks = GetValuedAgent();
    // Counted now, because the agents are reset below and Cancel still needs the number.
    _selectedCount = picks ? picks->GetValues().size() : 0;
    // Cleared so that a failed creation cannot leave an earlier dimension to be positioned or
    // undone.
    _dimension = nullptr;
    KOVHandle<KOVPathElement> factoryPath;
    KOV_CHECK_TEXT(Succeeded(GenerateCoordDim(_dimension, factoryPath)), "Coordinate dimension creation failed");
    _factoryPath = factoryPath;

    // The picks have been used by now. The indication must be reset too: a click left over from
    // the selection would satisfy the transition out of the position state at once.
    _selectionAgents->InitializeAcquisition();
    _indicationAgent->InitializeAcquisition();
    // Several dimensions are never positioned.
    if (_selectedCount > 1)
        RequestDelayedDestruction();
    return false;
}

KOVStatusChangeRC KOVDimCoordCmdExt::Activate(KOVCommand* from, KOVNotification* notification)
{
    const KOVStatusChangeRC status = KOVStateCommand::Activate(from, notification);
    if (const KOVIDrwPropTBManager_var toolbar = GetEditor())
        toolbar->SetElementKind("CoordinateDimension");
    return status;
}

KOVStatusChangeRC KOVDimCoordCmdExt::Cancel(KOVCommand*, KOVNotification* notification)
{
    _leaderSnap.Remove();
    const auto* end = KOVSysDynamicCast<KOVStateCancelNotification>(notification);
    // Escape undoes the creation, and the handle is dropped with it. On any other end a single
    // dimension is left selected, while several leave the selection as it is.
    if (_dimension && end && end->GetType() == KOVCancelType::Escape) {
        ExecuteUndoAtEnd();
        _dimension = nullptr;
    } else if (_dimension && _selectedCount == 1) {
        KOVSktEditorToolbox::EmptySO();
        KOVSktEditorToolbox::PutElemInSO(_dimension);
    }
    // Clears the element kind that Activate has set.
    if (const KOVIDrwPropTBManager_var toolbar = GetEditor())
        toolbar->SetElementKind({});
    return KOVStatusChangeRC::Aborted;
}
