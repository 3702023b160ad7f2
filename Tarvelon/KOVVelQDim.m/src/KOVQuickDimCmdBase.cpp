/*
 * Runs the interactive loop that picks elements, shows a proposed dimension and creates it.
 * BuildGraph makes a selection engine and the agents that listen to it, then joins them in a
 * single state whose transitions mostly return to that state; a click that ends the command or a
 * completed line-up leaves it. Activate prepares the property toolbar, and Cancel stores the
 * user's choices, removes the proposals and gives the toolbar its former mode back. Agents and
 * manipulators share the command's current mode, type and picks through SendCommandSpecificObject,
 * while derived commands fill in the virtual hooks.
 */
#include "KOVQuickDimCmdBase.h"

#include "KOVDimAgentExt.h"
#include "KOVDimAmbiguity.h"
#include "KOVDimNotifications.h"
#include "KOVDimPartialCurveAgentExt.h"
#include "KOVDrwDimContextualMenuAgent.h"
#include "KOVDrwQDimUIServices.h"
#include "KOVDrwToolbarSpy.h"
#include "KOVVelUtilities.m/src/KOVOptionBars.h"
#include "commands/DimensionAgents.h"
#include "drawing/Constraint.h"
#include "drawing/EditorToolbox.h"
#include "system/Check.h"

namespace {

// The view's container is passed as the source of the notification. Without a current layout or a
// view nothing is sent.
void AnnounceDrivingValues(const KOVISpecObject_var& view)
{
    KOVDrivingValuesChanged notification;
    if (KOVFrmLayout* layout = KOVFrmLayout::GetCurrentLayout(); layout && view)
        layout->GetCallbackManager()->DispatchCallbacks(&notification, view->GetContainer().Impl());
}

} // namespace

// A null mode means Independent. The toolbar's work mode is saved before it is changed, because
// Cancel has to put it back.
KOVQuickDimCmdBase::KOVQuickDimCmdBase(const KOVString& name, const KOVDrwDimMode* mode, KOVCommandMode commandMode)
    : KOVStateCommand(name, AgentBehavior::None, commandMode), _dimMode(mode ? *mode : KOVDrwDimMode::Independent)
{
    if (const KOVIDrwPropTBManager_var toolbar = GetToolbar(); KOV_CHECK_HANDLE(toolbar)) {
        _savedToolbarMode = toolbar->GetWorkMode();
        toolbar->SetWorkMode(KOVDrwTbWorkMode::Create);
    }
}

KOVQuickDimCmdBase::~KOVQuickDimCmdBase() = default;

KOVIDrwPropTBManager_var KOVQuickDimCmdBase::GetToolbar() const
{
    return GetEditor();
}

// The selection engine must exist before CreatePickAgents, whose agents subscribe to its
// notifications. The two actions called with null are the ones that the bars' transitions run
// later, here used to set the starting state.
void KOVQuickDimCmdBase::BuildGraph()
{
    SetBehavior(AgentBehavior::OptionBars);
    InitializeCmd();

    KOVSelectionEngineMode engineMode = KOVSelectionEngineMode::MouseTracking;
    Virtual_SelEngineStyle(engineMode);
    _selectionEngine = CreateSelectionEngine(this, "KOVQuickDimSelectionEngine", engineMode);
    _selectionEngine->SetBehavior(AgentBehavior::NoUndo);

    CreateOptionAgents();
    DimensionUpdateMeasuringMode(true);
    RefreshSDOAgents();
    Action_DimMeasuringMode(nullptr);
    Action_DimAlongDir(nullptr);
    CreatePickAgents();
    RefreshSDOAgents();

    KOVDialogState* state = GetInitialState("CreateDim");
    for (KOVDialogAgent* agent : std::initializer_list<KOVDialogAgent*>{
             _orientBar, _alongDirBar, _angleAgent, _forceRebuildAgent, _contextualAgent, _valueAgent,
             _intersectionAgent, _agentSet, _mouseAgent})
        state->AddDialogAgent(agent);
    AddTransitions(state);
}

void KOVQuickDimCmdBase::CreateOptionAgents()
{
    if (HasStyle(ManipStyle::MeasuringModeMenu))
        CreateOrientationBars();

    if (_drivingAuto) {
        // The field starts insensitive, with 10 as a placeholder value.
        _valueAgent = new KOV2DDimension(KOV2DDimension::Type::Length, "_valueAgent", 10);
        _valueAgent->SetResourceID("Value");
        _valueAgent->SetSensitivity(false);
    }
    if (HasStyle(ManipStyle::IntersectionSwitch)) {
        _intersectionAgent = new KOVSktCheckAgent("IntersectionAgentResource");
        _intersectionAgent->SetState(Read(&KOVQuickDimCmdBase::ReadIntersDetect) != 0);
    }
}

void KOVQuickDimCmdBase::CreateOrientationBars()
{
    const bool userDirection = HasStyle(ManipStyle::UserDirection);
    const std::pair<const char*, MeasuringMode> items[] = {
        {KOVDrwVersioningToolbox::IsOldQDimRecord() ? "RefElem" : "_RefElem", MeasuringMode::Projected},
        {"_RefAuto", MeasuringMode::OnElement},
        {"_RefHoriz", MeasuringMode::Horizontal},
        {"_RefVert", MeasuringMode::Vertical},
        {"_RefUser", MeasuringMode::UserDefined},
        {"VraiGrandeur", MeasuringMode::TrueLength}};

    _orientBar = KOVMakeOptionBar(*this, "OrientBar", "OrientBarRessource", {});
    for (const auto& [name, mode] : items) {
        // Bar and _modeOrder grow together, so a choice's position is also the index of its mode.
        // TrueLength is at index 5 when the user direction is offered and at 4 when it is left
        // out; adding to one without the other would select wrong modes.
        if (_orientBar && (userDirection || mode != MeasuringMode::UserDefined)) {
            _orientBar->AddChoice(name);
            _modeOrder.push_back(mode);
        }
    }
    if (!userDirection)
        return;

    _alongDirBar = KOVMakeOptionBar(*this, "AlongDirBar", "AlongDirBarRessource",
                                    {"DirectionParallel", "DirectionPerpendicular", "DirectionAngle"});
    // The mode's numeric value serves as the position in the bar, so the three names above must
    // stay in the order of the enumeration.
    if (_alongDirBar)
        _alongDirBar->SetCurrentChoice(static_cast<int>(_alongDirMode));

    double angle = 0;
    ReadAlongDirAng(angle);
    _angleAgent = new KOV2DDimension(KOV2DDimension::Type::Angle, "AngleAgent", angle);
    _angleAgent->SetResourceID("Angle");
}

// Turns the engine's notifications into agents that transitions can test: one for selections, one
// for the end and one for mouse moves. Agents for the direction, the partial curve and the
// recognition can be null, depending on the style and on what the derived command creates.
void KOVQuickDimCmdBase::CreatePickAgents()
{
    using enum AgentBehavior;
    const auto listenToEngine = [this](const char* name, AgentBehavior behavior, const char* notificationClass) {
        auto* agent = new KOVDialogAgent(name, behavior);
        agent->AcceptOnNotify(_selectionEngine, notificationClass);
        return agent;
    };
    _selectionAgent = listenToEngine("SelectionAgent", None, KOVDimCmdSelectionNotif::ClassName());
    _endAgent = listenToEngine("_endAgent", NoUndo, KOVDimCmdEndNotif::ClassName());
    _mouseAgent = listenToEngine("MouseCurrentPoint", NoUndo, KOVDimCmdMouseMovedNotif::ClassName());
    _forceRebuildAgent = new KOVDialogAgent("ForceDimensionRebuildAgent", NoUndo | Repeat);
    if (!KOVDrwVersioningToolbox::IsOldQDimRecord())
        _contextualAgent = new KOVDrwDimContextualMenuAgent("_contextualAgent", NoUndo, KOVCommandMode::Undefined);

    if (HasStyle(ManipStyle::UserDirection))
        _directionAgent = CreateDirectionAgent();
    _partialCurveAgent = CreatePartialCurveAgent("PartialCurveAgent");
    if (_partialCurveAgent)
        _partialCurveAgent->SetFather(this);
    // The agent that a derived command returns here can end the command, through the first of the
    // two transitions to EndOfCommand.
    _lineUpAgent = Create3PtsAmbiguityAgent();

    using Flags = KOVRecognitionFlags;
    _recognitionAgent = CreateRecognitionAgent(Flags::Origin | Flags::ProductName | Flags::Background |
                                               (_force2D ? Flags::GeomType : Flags::DimensionedType));

    _agentSet = new KOVAgentSet("_agentSet", FirstTaker);
    // The mouse, contextual and rebuild agents are left out because BuildGraph adds them to the
    // state directly, beside this set.
    for (KOVDialogAgent* agent : std::initializer_list<KOVDialogAgent*>{
             _recognitionAgent, CreateSystemAgent(), _directionAgent, _partialCurveAgent, _selectionEngine,
             _selectionAgent, _lineUpAgent, _endAgent})
        _agentSet->AddDialogAgent(agent);
}

void KOVQuickDimCmdBase::AddTransitions(KOVDialogState* state)
{
    using Self = KOVQuickDimCmdBase;
    // Options that the command lacks have null agents, and both helpers then add no transition.
    // The first helper also keeps a change of option out of the undo history.
    const auto onChoice = [&](KOVDialogAgent* agent, bool (Self::*action)(void*)) {
        if (agent)
            AddTransition(state, state, IsLastModifiedAgentCondition(agent), Action(action).DeclareNoUndo());
    };
    const auto onOutput = [&](KOVDialogAgent* agent, const KOVDiaAction& action) {
        if (agent)
            AddTransition(state, state, IsOutputSet(agent), action);
    };

    onChoice(_orientBar, &Self::Action_DimMeasuringMode);
    AddSystemTransition(state);
    onChoice(_alongDirBar, &Self::Action_DimAlongDir);
    onOutput(_angleAgent, Action(&Self::Action_DimAlongAng).DeclareNoUndo());
    onChoice(_intersectionAgent, &Self::Action_IntersectionSwitch);
    onOutput(_directionAgent, Action(&Self::Action_SetDirection));
    onOutput(_partialCurveAgent, Action(&Self::Action_SetPartialCurvePoint));
    // A selection is a step the user can undo. The hooks around undo and redo keep the number of
    // selections and what depends on it in line with the history, so a change to
    // Action_IncrementNbSel usually has to be mirrored in them.
    AddTransition(state, state,
                  IsLastModifiedAgentCondition(_selectionAgent) && Condition(&Self::Condition_SystemCreation),
                  Action(&Self::Action_IncrementNbSel)
                      .BeforeUndo(Action(&Self::UR_BeforeUndoDecrementNbSel))
                      .AfterUndo(Action(&Self::UR_AfterUndoDecrementNbSel))
                      .BeforeRedo(Action(&Self::UR_BeforeRedoIncrementNbSel))
                      .AfterRedo(Action(&Self::UR_AfterRedoIncrementNbSel)));
    onOutput(_forceRebuildAgent, Action(&Self::Action_DimRebuild).DeclareNoUndo());
    onOutput(_mouseAgent, Action(&Self::Action_ApplyMove).DeclareNoUndo());
    onOutput(_valueAgent, Action(&Self::Action_SetDrivingValue).DeclareNoUndo());

    // Both ways out share this condition, so the command cannot end while a direction is still
    // being asked for.
    const KOVStateCondition mayEnd = Condition(&Self::Condition_NoDirectionRequested);
    const KOVDiaAction end = Action(&Self::Action_CreateDim).DeclareNoUndo();
    // A new selection takes precedence: the line-up ends the command only when the selection agent
    // has no output.
    AddTransition(state, EndOfCommand,
                  mayEnd && !IsOutputSet(_selectionAgent) && IsOutputSet(_lineUpAgent) &&
                      Condition(&Self::Condition_LineUp),
                  end);
    AddTransition(state, EndOfCommand,
                  mayEnd && IsLastModifiedAgentCondition(_endAgent, KOVDimCmdEndNotif::ClassName()), end);
}

// Can run again after Cancel, which drops the spy but not the ambiguity helper; the null tests
// create just what is absent. Without a toolbar the activation is aborted.
KOVStatusChangeRC KOVQuickDimCmdBase::Activate(KOVCommand*, KOVNotification*)
{
    if (!_toolbarSpy && HasStyle(ManipStyle::ToolbarSpy))
        _toolbarSpy = KOVMake<KOVDrwToolbarSpy>(GetEditor());
    if (!_ambiguity && HasStyle(ManipStyle::Anchors))
        _ambiguity = KOVMake<KOVDimAmbiguity>();

    const KOVIDrwPropTBManager_var toolbar = GetToolbar();
    if (!KOV_CHECK_HANDLE(toolbar))
        return KOVStatusChangeRC::Aborted;

    std::vector<KOVString> kinds{KOVDimKind::DistanceLength, KOVDimKind::Angle};
    // Radii, diameters and coordinates are offered for independent dimensions alone, which gives
    // five kinds with the two above. A system mode adds the kind for the system itself.
    if (_dimMode == KOVDrwDimMode::Independent)
        kinds.insert(kinds.end(), {KOVDimKind::Radius, KOVDimKind::Diameter, KOVDimKind::Coordinate});
    if (IsSystemMode(GetToolbarMode()))
        kinds.emplace_back(KOVDimKind::System);
    toolbar->SetElementKinds(kinds);
    RefreshSDOAgents();
    return KOVStatusChangeRC::Completed;
}

void KOVQuickDimCmdBase::ShowKindsOfType(KOVDrwDimType type)
{
    KOVDrwQDimUIServices::SetPropTBTypeList(GetToolbar(), type, GetToolbarMode());
}

// Leaves out angle, radius and diameter, which Activate would offer, and keeps coordinates for
// independent dimensions.
void KOVQuickDimCmdBase::ShowKindsOfPoint()
{
    std::vector<KOVString> kinds{KOVDimKind::DistanceLength};
    if (_dimMode == KOVDrwDimMode::Independent)
        kinds.emplace_back(KOVDimKind::Coordinate);
    if (IsSystemMode(GetToolbarMode()))
        kinds.emplace_back(KOVDimKind::System);
    if (const KOVIDrwPropTBManager_var toolbar = GetToolbar())
        toolbar->SetElementKinds(kinds);
}

KOVStatusChangeRC KOVQuickDimCmdBase::Cancel(KOVCommand*, KOVNotification* notification)
{
    const auto* cancel = KOVSysDynamicCast<KOVStateCancelNotification>(notification);
    if (!KOV_CHECK_POINTER(cancel))
        return KOVStatusChangeRC::Aborted;
    // A displaced command keeps what it has made; any other kind of cancel discards it.
    const bool discard = cancel->GetType() != KOVCancelType::Displaced;

    // The choices are stored on every kind of cancel, Escape included, so they survive even when
    // no dimension was made.
    RememberChoices();
    // Has to happen before the saved work mode is restored at the end, since the spy's destructor
    // sets the toolbar to Create and would otherwise overwrite it.
    _toolbarSpy = nullptr;
    KOVRefreshPalette({{_orientBar, false}});

    UR_ClearUndoRedoData();
    ManipAgent_Remove(discard);
    _picks.clear();
    _nbSel = 0;
    _currentDim = nullptr;

    if (_drivingModeSet)
        AnnounceDrivingValues(_view);
    if (discard)
        DiscardGeometry();
    // For a displaced command the elements stay in the model and just the list is emptied. After a
    // discard the list is already empty.
    _proposalGeometry.clear();
    // Deleting the proposals would leave what they did to others, such as a picked system that has been dragged.
    if (cancel->GetType() == KOVCancelType::Escape)
        ExecuteUndoAtEnd();

    const KOVIDrwPropTBManager_var toolbar = GetToolbar();
    if (!KOV_CHECK_HANDLE(toolbar))
        return KOVStatusChangeRC::Aborted;
    toolbar->SetElementKind({});
    toolbar->SetWorkMode(_savedToolbarMode);
    return KOVStatusChangeRC::Completed;
}

void KOVQuickDimCmdBase::RememberChoices()
{
    if (_orientBar)
        GetActiveDimMeasuringMode(true);
    Default_LastCurvLengthRep = _curvilinearRep;
    SaveAlongDirMode(static_cast<int>(_alongDirMode));
    if (_angleAgent)
        SaveAlongDirAng(_angleAgent->GetValue());
}

// Goes further than DeleteProposalGeometry, which spares the two curve points because they can
// outlast a single proposal while the second limit is awaited.
void KOVQuickDimCmdBase::DiscardGeometry()
{
    DeleteGeometry(_curvePoint1);
    DeleteGeometry(_curvePoint2);
    DeleteProposalGeometry();
}

void KOVQuickDimCmdBase::DeleteProposalGeometry()
{
    DeleteGeometry(_supportLine);
    // The member is emptied before the first deletion, so anything that looks at it while elements
    // are being deleted finds an empty list, not handles to deleted elements.
    for (const KOVBaseUnknown_var& element : std::exchange(_proposalGeometry, {})) {
        if (KOV_CHECK_HANDLE(element))
            KOVDftModelToolbox::DeleteSpec(element);
    }
}

void KOVQuickDimCmdBase::DeleteGeometry(KOVBaseUnknown_var& element)
{
    // The caller's handle is empty before the deletion starts, so it cannot go on referring to a
    // deleted element.
    KOVDftModelToolbox::DeleteSpec(std::exchange(element, {}));
}

// Answers with untyped pointers, mostly to this command's own members, so the asker must cast to
// the type that belongs to the notification and can change the command's state through the result.
// Such a pointer must not be kept longer than the command.
void* KOVQuickDimCmdBase::SendCommandSpecificObject(const char* name, KOVNotification* notification)
{
    // The view is asked for by name, before the notification is examined, so this request works
    // with a null notification too.
    if (name && std::string_view(name) == KOVIView::ClassName())
        return KOVIView_var(_view).Detach();
    if (!KOV_CHECK_POINTER(notification))
        return nullptr;

    if (const auto* query = KOVSysDynamicCast<KOVDimAgentMeasureModeAvailabilityNotif>(notification)) {
        // The cast also turns a negative mode into a huge number, so one comparison rejects values
        // on both sides of the range before IsRefused is asked.
        const bool known = static_cast<std::size_t>(query->_measureMode) < _modeRefused.size();
        return known ? &IsRefused(query->_measureMode) : nullptr;
    }

    const std::pair<const char*, void*> answers[] = {
        {KOVDimAgentModifyMeasureModeNotif::ClassName(), &_activeMeasuringMode},
        {KOVDimAgentModifyCurvilinearRepNotif::ClassName(), &_curvilinearRep},
        {KOVDimAgentModifyModeNotif::ClassName(), &_dimMode},
        {KOVDimAgentModifyTypeNotif::ClassName(), &_dimType},
        {KOVDimAgentPartialCurveNotif::ClassName(), &_partialCurve},
        {KOVDimNbSelectionNotif::ClassName(), &_nbSel},
        {KOVDimFirstSupportNotif::ClassName(), GetFirstSupport()},
        {KOVDimSecondSupportNotif::ClassName(), GetSecondSupport()},
        {KOVDimFirstSelectionNotif::ClassName(),
         _nbSel > 0 ? &GetPick(DimensionFirstSelIndex(true)).selection : nullptr},
        {KOVDimSketcherModeNotif::ClassName(), &_sketcherMode}};
    // The first matching class decides, and a null answer is returned as it stands. The inherited
    // command is asked only about notifications that match none of these.
    for (const auto& [query, answer] : answers) {
        if (notification->IsAKindOf(query))
            return answer;
    }
    return KOVStateCommand::SendCommandSpecificObject(name, notification);
}

// A command that offers partial lengths overrides this. With null, CreatePickAgents skips the link
// to the command and AddTransitions adds no step for it.
KOVDimPartialCurveAgentExt* KOVQuickDimCmdBase::CreatePartialCurveAgent(const KOVString&)
{
    return nullptr;
}

KOVDrwRecognitionAgentAdapter* KOVQuickDimCmdBase::CreateRecognitionAgent(KOVRecognitionFlags)
{
    return nullptr;
}

// The failure code tells the caller that no point was made; a command with partial curves supplies
// its own version.
KOVResult KOVQuickDimCmdBase::CreatePointOnCurve(KOVBaseUnknown_var&)
{
    return E_NOTIMPL;
}
