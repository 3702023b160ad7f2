/*
 * Runs the command from its settings to its end. BuildGraph reads the settings, makes the agents
 * and joins two states: the first waits for the mode panel, the second takes picks, mode and panel
 * changes and list clicks until a line-up or a click in empty space ends the command. Activate
 * decides whether the mode panel is shown or accepted at once. _systemMode is what the steps
 * share: the name, the settings, the switch, the panel and the preselection can set it, and Cancel
 * saves it.
 */
#include "KOVFeatureDimCmdExt.h"

#include "KOVDrwDimAgent.h"
#include "KOVDrwDlgTree.h"
#include "KOVDrwRecognitionAgent.h"
#include "KOVFeatureDimCmdPanel.h"
#include "KOVFeatureDimCmdPanelObjectAction.h"
#include "KOVVelQDim.m/src/KOVDimCreationFlags.h"
#include "KOVVelUtilities.m/src/KOVOptionBars.h"
#include "commands/DimensionAgents.h"
#include "dialog/Menus.h"
#include "drawing/EditorToolbox.h"
#include "drawing/PropertyToolbar.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Settings.h"

namespace {

using DimensionKind = KOVFeatureDimCmdExt::DimensionKind;
using SystemMode = KOVFeatureDimCmdExt::SystemMode;

constexpr const char* Catalog = "KOVFeatureDimCmdExt";
constexpr const char* ModeSetting = "FeatDimMode";
constexpr const char* PanelSetting = "FeatDimPanelSwitch";

struct ModeName
{
    const char* name;
    DimensionKind kind;
    SystemMode mode;
};

// NotChosen leaves the mode to the stored setting and gives the command a mode switch. A row with
// a mode fixes it: "DrwFeatDimRadius" starts with Radii and Multi, and gets no switch.
constexpr ModeName ModeNames[] = {
    {"DrwFeatDim", DimensionKind::AllKinds, SystemMode::NotChosen},
    {"DrwFeatDimMulti", DimensionKind::AllKinds, SystemMode::Multi},
    {"DrwFeatDimChain", DimensionKind::AllKinds, SystemMode::Chained},
    {"DrwFeatDimCumul", DimensionKind::AllKinds, SystemMode::Cumulated},
    {"DrwFeatDimStack", DimensionKind::AllKinds, SystemMode::Stacked},
    {"DrwFeatDimLengthDist", DimensionKind::LengthsAndDistances, SystemMode::NotChosen},
    {"DrwFeatDimAngle", DimensionKind::Angles, SystemMode::NotChosen},
    {"DrwFeatDimRadius", DimensionKind::Radii, SystemMode::Multi},
    {"DrwFeatDimDiameter", DimensionKind::Diameters, SystemMode::Multi},
    {"DrwFeatDimCurvLength", DimensionKind::CurvilinearLengths, SystemMode::Multi},
};

/// Which dimension kinds the property toolbar offers for each kind of the command.
struct ToolbarKind
{
    const char* name;
    std::initializer_list<DimensionKind> kinds;
};

// Activate collects the names of the rows that hold the command's kind: Angles gives
// "AngleDimension" alone, AllKinds gives the four of them.
const ToolbarKind ToolbarKinds[] = {
    {"DistanceLengthDimension",
     {DimensionKind::AllKinds, DimensionKind::LengthsAndDistances, DimensionKind::CurvilinearLengths}},
    {"AngleDimension", {DimensionKind::AllKinds, DimensionKind::Angles}},
    {"RadiusDimension", {DimensionKind::AllKinds, DimensionKind::Radii}},
    {"DiameterDimension", {DimensionKind::AllKinds, DimensionKind::Diameters}},
};

/// Follows the pointer, or takes a click in empty space. A click on an element is left to the command's other agents,
/// so that a refused pick does nothing.
class PointerAgent final : public KOVIndicationAgent
{
public:
    enum class Role
    {
        Tracking,
        EmptyClick
    };

    PointerAgent(const KOVString& id, Role role)
        : KOVIndicationAgent(id, AgentBehavior::Hover | AgentBehavior::Repeat | AgentBehavior::NoUndo), _role(role)
    {}

protected:
    // The two roles share no event: tracking ignores clicks, and the other role ignores whatever
    // is not a click in empty space.
    Reaction ReactionTo(const KOVPointerNotification& notification) const override
    {
        const bool click = dynamic_cast<const KOVActivate*>(&notification);
        if (_role == Role::Tracking)
            return click ? Reaction::None : KOVIndicationAgent::ReactionTo(notification);
        return click && !notification.pointer.onElement ? Reaction::Take : Reaction::None;
    }

private:
    Role _role;
};

} // namespace

// A null or unknown name leaves the kind and the mode at their initial values.
KOVFeatureDimCmdExt::KOVFeatureDimCmdExt(const KOVString* modeName) : KOVStateCommand(ClassName())
{
    _modeName = modeName ? *modeName : KOVString();
    const auto* known = std::ranges::find(ModeNames, _modeName, &ModeName::name);
    if (known != std::end(ModeNames)) {
        _kind = known->kind;
        _systemMode = known->mode;
    }
}

KOVFeatureDimCmdExt::~KOVFeatureDimCmdExt()
{
    _tree = nullptr;
}

// False when there is no repository, and the value then keeps what the caller put in it. That is
// why callers fill in the default first.
bool KOVFeatureDimCmdExt::ReadIntSetting(const char* key, int& value)
{
    const KOVSettingRepository* repository = KOVSettingRepository::GetRepository(GetRepositoryName());
    return repository && repository->ReadSetting(key, value);
}

void KOVFeatureDimCmdExt::SaveIntSetting(const char* key, const int& value)
{
    if (KOVSettingRepository* repository = KOVSettingRepository::GetRepository(GetRepositoryName())) {
        repository->WriteSetting(key, value);
        repository->SaveRepository();
    }
}

void KOVFeatureDimCmdExt::InitializeCmd()
{
    // The second argument is the default, and becomes the stored value when there is one:
    // flag("DimSnap", 1) is true unless a stored value says 0.
    const auto flag = [this](const char* key, int usual) {
        ReadIntSetting(key, usual);
        return usual != 0;
    };
    _sketcherMode = flag("DimSketch", 1);
    _style = KOVDimStyle::Reserved | KOVDimStyle::ToolbarSpy | KOVDimStyle::ValueOrientationMenu;
    // Dragging is offered outside the sketcher mode; the handles below are added by their own
    // settings in both cases.
    if (!_sketcherMode)
        _style |= KOVDimStyle::DragLine | KOVDimStyle::DragValue | KOVDimStyle::DragSecondaryPart;
    for (const KOVDimCreationFlag& setting : KOVDimCreationFlags) {
        if (flag(setting.key, 0))
            _style |= setting.handles;
    }
    _snap = flag("DimSnap", 1);
    _snapOnGrid = flag("DimSnapOnGrid", 0);
    _snapValue = flag("DimSnapValue", 1);

    // A mode fixed by the command's name wins over the stored one. Multi is the default when
    // nothing is stored.
    if (_systemMode == SystemMode::NotChosen) {
        int stored = SystemMode::Multi;
        ReadIntSetting(ModeSetting, stored);
        _systemMode = static_cast<SystemMode>(stored);
    }

    const int mode = _systemMode;
    _objectActionPanel = new KOVFeatureDimCmdPanelObjectAction(&mode);
    _objectActionPanel->Build();
    _objectActionPanel->SetFather(this);
    _objectActionPanel->SetVisibility(false);
    _panel = new KOVFeatureDimCmdPanel();
    _panel->Build();
    _panel->SetFather(this);
    _panel->SetVisibility(false);
    // The list belongs to the panel, so it can be set up only once the panel exists.
    _tree = _panel->GetTree();
    if (_tree)
        _tree->SetRestorePickMode(_sketcherMode);

    _lineUpEngine = std::make_unique<KOVHuxLineUpEngine>(0);
    if (const KOVIDrawing_var drawing = KOVDftEditorToolbox::GetActiveWorkingForm())
        _workingView = KOVDftEditorToolbox::GetActiveWorkingView();
}

void KOVFeatureDimCmdExt::CreateModeSwitch()
{
    _modeSwitch = KOVMakeOptionBar(*this, "Mode", "ModeAgentResource", {"Multi", "Chain"},
                                   AgentBehavior::NoUndo | AgentBehavior::Repeat);
    if (!_modeSwitch)
        return;
    // The numbers follow the order of the names given to the option bar, "Multi" then "Chain".
    _multiItem = 0;
    _chainItem = 1;
    // Cumulated and Stacked have no item in the bar, so with them no choice is set here.
    if (_systemMode == SystemMode::Multi)
        _modeSwitch->SetCurrentChoice(_multiItem);
    else if (_systemMode == SystemMode::Chained)
        _modeSwitch->SetCurrentChoice(_chainItem);
    AddSDOElement(_modeSwitch);
}

void KOVFeatureDimCmdExt::BuildGraph()
{
    using Self = KOVFeatureDimCmdExt;
    using enum AgentBehavior;
    // Kept from before InitializeCmd, which replaces NotChosen by the stored mode. The test below
    // must see what the name gave: with the later value, "DrwFeatDim" would lose its switch as
    // soon as a mode was stored.
    const SystemMode constructed = _systemMode;
    InitializeCmd();

    _objectActionAgent = new KOVDialogAgent("ObjectActionAgent", NoUndo, KOVCommandMode::Undefined);
    if (_objectActionPanel) {
        _objectActionAgent->AcceptOnNotify(_objectActionPanel, KOVDlgDialog::GetDiaOKNotification());
        _objectActionAgent->AcceptOnNotify(_objectActionPanel, KOVDlgWindow::GetWindCloseNotification());
    }
    if (constructed < SystemMode::Multi || constructed > SystemMode::Stacked) {
        CreateModeSwitch();
        if (!_modeSwitch)
            return;
    }

    int shown = 1;
    ReadIntSetting(PanelSetting, shown);
    // The check starts from the same setting that decides whether the panel is shown, so the two
    // agree.
    _checkAgent = new KOVSktCheckAgent("CheckAgentRessource", NoUndo);
    _checkAgent->SetState(shown != 0);
    AddSDOElement(_checkAgent);
    RefreshSDOAgents();

    _menuAgent = new KOVDrwContextualMenuAgent("CtxMenuAgent");
    _recognitionAgent = new KOVDrwRecognitionAgent(
        "KOVFeatDimRecognitionAgent", KOVRecognitionFlags::ProductName | KOVRecognitionFlags::EdgesInView, Preview);
    _indicationAgent = new PointerAgent("KOVFeatDimIndicationAgent", PointerAgent::Role::Tracking);
    _indicationAgent->SetFilter(Filter(&Self::Filter_MouseTracking));

    _selectionAgent = CreateSelectionAgent();
    if (!KOV_CHECK_POINTER(_selectionAgent))
        return;
    // A selection made before the command reaches it through this agent; Activate counts its
    // elements.
    AddCSOClient(_selectionAgent);
    _selectionAgent->SetFilter([this](KOVDialogAgent* agent) { return FilterSelection(agent, nullptr); });

    // Listens to the one notification that the list sends for a batch of changed lines.
    _selectPanelAgent = new KOVDialogAgent("SelectFeatureDimCmdPanelAgent", NoUndo, KOVCommandMode::Undefined);
    if (_tree)
        _selectPanelAgent->AcceptOnNotify(_tree.Get(), KOVDrwTreeSelectNotification::ClassName());
    _hidePanelAgent = new KOVDialogAgent("HideFeatureDimCmdPanelAgent", NoUndo, KOVCommandMode::Undefined);
    _hidePanelAgent->AcceptOnNotify(_panel, KOVDlgDialog::GetDiaCANCELNotification());
    _hidePanelAgent->AcceptOnNotify(_panel, KOVDlgWindow::GetWindCloseNotification());

    _lineUpAgent = new KOVHux3PtsAmbiguityAgent("KOVFeatDimLineUpAgent");
    _lineUpAgent->SetView(_workingView);
    _endAgent = new PointerAgent("KOVFeatDimEndAgent", PointerAgent::Role::EmptyClick);

    // Pointer and selection go together, since a pick is stored with the point that was tracked
    // for it.
    _selectionAgentSet = new KOVAgentSet("SelectionAgentSet", AllMembers);
    _selectionAgentSet->AddDialogAgent(_indicationAgent);
    _selectionAgentSet->AddDialogAgent(_selectionAgent);
    // The end agent is added last, behind the agents that can use the same click.
    _acquisitionAgentSet = new KOVAgentSet("AcquisitionAgentSet", FirstTaker);
    for (KOVDialogAgent* agent :
         std::initializer_list<KOVDialogAgent*>{_recognitionAgent, _selectionAgentSet, _lineUpAgent, _endAgent})
        _acquisitionAgentSet->AddDialogAgent(agent);

    KOVDialogState* objectAction = GetInitialState("ObjectAction");
    objectAction->AddDialogAgent(_objectActionAgent);
    objectAction->SetMessage(" ");
    _creationState = AddDialogState("CreateFeatDim");
    for (KOVDialogAgent* agent : std::initializer_list<KOVDialogAgent*>{
             _modeSwitch, _checkAgent, _menuAgent, _acquisitionAgentSet, _selectPanelAgent, _hidePanelAgent})
        _creationState->AddDialogAgent(agent);

    KOVDialogState* create = _creationState;
    // The mode must be settled before the creation state takes a pick, because it decides between
    // single and paired analyses.
    AddTransition(objectAction, create, IsOutputSet(_objectActionAgent),
                  Action(&Self::Action_ObjectActionPanel).Then(Action(&Self::Action_DefineMessage)));
    if (_modeSwitch)
        AddTransition(create, create, IsLastModifiedAgentCondition(_modeSwitch), Action(&Self::Action_ChangeMode));
    AddTransition(create, create, IsLastModifiedAgentCondition(_checkAgent), Action(&Self::Action_ChangeCheck));
    AddTransition(create, create, IsOutputSet(_hidePanelAgent), Action(&Self::Action_HidePanel));
    // The message is chosen after the pick is stored, as it depends on whether there are features.
    AddTransition(create, create, IsOutputSet(_selectionAgent),
                  Action(&Self::Action_IncrementNbSel).Then(Action(&Self::Action_DefineMessage)));
    AddTransition(create, create, IsOutputSet(_selectPanelAgent), Action(&Self::Action_CreateDeleteDimension));
    AddTransition(create, EndOfCommand, IsOutputSet(_lineUpAgent), Action(&Self::Action_LineUp));
    // A click that also values the selection agent is a pick, and must not end the command.
    AddTransition(create, EndOfCommand, IsOutputSet(_endAgent) && !IsOutputSet(_selectionAgent),
                  Action(&Self::Action_CreateDim));
}

// The flag of the mode switch turns false with the first stored feature, so this is called again
// wherever the features may have changed.
void KOVFeatureDimCmdExt::RefreshSDOAgents()
{
    KOVRefreshPalette({{_modeSwitch, _features.empty()}, {_checkAgent}});
}

KOVStatusChangeRC KOVFeatureDimCmdExt::Activate(KOVCommand* from, KOVNotification* notification)
{
    KOVStateCommand::Activate(from, notification);
    KOVListValKOVString kinds;
    for (const ToolbarKind& offered : ToolbarKinds) {
        if (std::ranges::find(offered.kinds, _kind) != offered.kinds.end())
            kinds.Append(offered.name);
    }
    if (const KOVIDrwPropTBManager_var toolbar = GetEditor())
        toolbar->SetElementKinds(kinds);

    const KOVSO* preselection = _selectionAgent ? _selectionAgent->GetListOfValues() : nullptr;
    const int count = preselection ? preselection->GetSize() : 0;
    bool acceptAtOnce = _objectActionAgent && _objectActionPanel;
    // Two elements can be taken singly or as a pair, so the panel asks, and the first state waits
    // for its OK. The names for Multi and Chain have answered already, and go on at once.
    if (count == 2 && acceptAtOnce) {
        if (_modeName != "DrwFeatDimMulti" && _modeName != "DrwFeatDimChain") {
            _objectActionPanel->SetVisibility(true);
            acceptAtOnce = false;
        }
    } else if (_modeName != "DrwFeatDimChain" && (count > 2 || (count == 1 && _modeSwitch))) {
        // Three elements or more form no single pair: with three selected, "DrwFeatDimStack" goes
        // from Stacked to Multi. One element does the same when there is a mode switch.
        // "DrwFeatDimChain" keeps its mode.
        _systemMode = SystemMode::Multi;
    }
    if (acceptAtOnce) {
        const int mode = _systemMode;
        // Action_ObjectActionPanel reads the mode back from the panel, so the panel must hold the
        // current one before it is accepted.
        _objectActionPanel->SetMode(&mode);
        // Stands in for the user's OK, and leads out of the first state without showing the panel.
        _objectActionAgent->Accept(_objectActionPanel, KOVMake<KOVDlgDialog::KOVDlgDiaOKNotification>().Get());
    }
    RefreshSDOAgents();
    return KOVStatusChangeRC::Completed;
}

KOVStatusChangeRC KOVFeatureDimCmdExt::Cancel(KOVCommand*, KOVNotification*)
{
    // Emptied before RemoveAll, which puts the dimensions that are kept into the selection; the
    // other way round they would be dropped from it.
    KOVSktEditorToolbox::EmptySO();
    ForgetCurrent();
    if (_tree)
        _tree->RemoveAll();
    SaveIntSetting(PanelSetting, _checkAgent ? static_cast<int>(_checkAgent->GetState()) : 0);
    // The mode as it stands at the end; InitializeCmd gives it to the next command whose name
    // fixes none.
    SaveIntSetting(ModeSetting, _systemMode);
    if (const KOVIDrwPropTBManager_var toolbar = GetEditor())
        toolbar->SetElementKinds({});
    if (_panel)
        _panel->SetVisibility(false);
    if (_objectActionPanel)
        _objectActionPanel->SetVisibility(false);
    return KOVStatusChangeRC::Completed;
}

void KOVFeatureDimCmdExt::ShowPanel(bool shown)
{
    if (_panel)
        _panel->SetVisibility(shown);
}

bool KOVFeatureDimCmdExt::Action_ObjectActionPanel(void*)
{
    if (_objectActionPanel) {
        const int chosen = _objectActionPanel->GetMode();
        // Any other mode in the panel changes nothing, so Cumulated and Stacked, set by the
        // command's name, survive this step.
        if (chosen == SystemMode::Multi || chosen == SystemMode::Chained)
            _systemMode = static_cast<SystemMode>(chosen);
        _objectActionPanel->SetVisibility(false);
    }
    int shown = 1;
    ReadIntSetting(PanelSetting, shown);
    ShowPanel(shown != 0);
    // A selection made before the command valued the selection agent while the first state listened: it is taken
    // in the creation state.
    if (_selectionAgent && _selectionAgent->IsOutputSet())
        _selectionAgent->Accept();
    return true;
}

bool KOVFeatureDimCmdExt::Action_DefineMessage(void*)
{
    if (!_creationState)
        return false;
    // Gives for example "KOVFeatureDimCmdExt.MessageBeforeFirstSelection"; a message that is not
    // in the catalog becomes an empty one.
    const KOVString key =
        KOVString(Catalog) + "." + (_features.empty() ? "MessageBeforeFirstSelection" : "MessageAfterFirstSelection");
    _creationState->SetMessage(KOVMsgCatalog::FindMessage(Catalog, key).value_or(KOVUnicodeString()));
    return false;
}

bool KOVFeatureDimCmdExt::Action_ChangeMode(void*)
{
    if (!_modeSwitch)
        return true;
    // The transition leads back to the same state, so the agent is made ready for the next change.
    // The choice is read after that.
    _modeSwitch->InitializeAcquisition();
    const std::optional<int> item = _modeSwitch->GetCurrentChoice();
    // No choice matches neither item, and the mode stays as it is.
    if (item == _multiItem)
        _systemMode = SystemMode::Multi;
    else if (item == _chainItem)
        _systemMode = SystemMode::Chained;
    return true;
}

bool KOVFeatureDimCmdExt::Action_ChangeCheck(void*)
{
    if (!_checkAgent)
        return true;
    _checkAgent->InitializeAcquisition();
    ShowPanel(_checkAgent->GetState());
    return true;
}

bool KOVFeatureDimCmdExt::Action_HidePanel(void*)
{
    if (_hidePanelAgent)
        _hidePanelAgent->InitializeAcquisition();
    ShowPanel(false);
    // Keeps the check in step with the hidden panel. Cancel saves this state, so the panel stays
    // hidden the next time too.
    if (_checkAgent)
        _checkAgent->SetState(false);
    RefreshSDOAgents();
    return true;
}
