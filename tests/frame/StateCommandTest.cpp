/*
 * Checks the life of a state command in the engine: how it starts, fires transitions, talks to
 * sub-commands, ends and leaves its changes to undo. A test writes a graph as a function, Probe
 * runs it from BuildGraph, and Frame::Start hands the probe to the engine. Actions, callbacks and
 * the overrides in Probe append to one shared trace, which many tests compare, in order, with the
 * calls they expect. Others look at the drawing, the undo titles or the lifetime of objects.
 */
#include "frame/StateCommand.h"
#include "frame/Manipulator.h"
#include "support/DrawingTest.h"
#include "system/Error.h"

using namespace testing;

namespace {

KOV_HOST_NOTIFICATION(Ping, KOVNotification);

std::vector<std::string> trace;

// The text is captured by value, so the action can run long after the caller's string is gone.
KOVDiaAction Note(const std::string& text)
{
    return KOVDiaAction([text] { trace.push_back(text); });
}

KOVI2DPoint_var Sketch(KOVMathPoint2D point)
{
    return KOVI2DWFFactory_var(KOVDftEditorToolbox::GetActiveWorkingView())->CreatePoint(point);
}

/// A command whose graph the test writes.
class Probe : public KOVStateCommand
{
public:
    using KOVStateCommand::AddCSOClient, KOVStateCommand::AddDialogState, KOVStateCommand::AddTransition,
        KOVStateCommand::EndOfCommand, KOVStateCommand::GetInitialState, KOVStateCommand::IsLastModifiedAgentCondition,
        KOVStateCommand::IsOutputSet;

    // The graph is only stored here and runs when BuildGraph is called, so whatever it captures by
    // reference must still exist then. The name doubles as the undo title, which is why entries
    // called probe turn up in the undo list.
    Probe(const KOVString& name, std::function<void(Probe&)> graph) : KOVStateCommand(name), _graph(std::move(graph))
    {
        SetUndoTitle(name);
    }
    // The hook runs before the members are destroyed, so the command still holds its agents while
    // it works.
    ~Probe() override
    {
        if (onDestruction)
            onDestruction();
    }

    // Holds the agent in _agents and adds it to a group, which may be a state or an agent set. The
    // typed pointer comes back for use in conditions and actions, and must not be relied on once
    // the command is gone.
    template <class Agent>
    Agent* Own(Agent* agent, KOVAgentGroup* group)
    {
        _agents.emplace_back(agent);
        group->AddDialogAgent(agent);
        return agent;
    }

    void BuildGraph() override { _graph(*this); }
    KOVStatusChangeRC Activate(KOVCommand*, KOVNotification*) override
    {
        trace.push_back(GetName() + " activated");
        return KOVStatusChangeRC::Completed;
    }
    KOVStatusChangeRC Cancel(KOVCommand*, KOVNotification* notification) override
    {
        // The number tells the ends apart. In the tests below, 0 follows an end the command
        // reaches itself or that RequestDelayedDestruction brings, 1 follows escape, and 2 follows
        // the start of another command. The result of the cast is used at once, so the
        // notification has to be of this type.
        const KOVCancelType type = KOVSysDynamicCast<KOVStateCancelNotification>(notification)->GetType();
        trace.push_back(GetName() + " cancelled " + std::to_string(static_cast<int>(type)));
        return KOVStatusChangeRC::Completed;
    }

    std::function<void()> onDestruction;

private:
    std::function<void(Probe&)> _graph;
    std::vector<KOVOwned<KOVDialogAgent>> _agents;
};

/// Names its entry whatever the command's title, and notes when the entry is undone.
class Request : public KOVUndoRequest
{
public:
    explicit Request(const std::string& title) : KOVUndoRequest(title, title, nullptr, Flag::OwnTitle) {}
    void AfterUndoCommand() override { trace.push_back(GetUndoTitle() + " undone"); }
};

class Frame : public DrawingTest
{
protected:
    // The trace is shared by the whole file, so each test has to begin by emptying it.
    Frame() { trace.clear(); }

    void Start(std::function<void(Probe&)> graph)
    {
        user->Editor().GetEngine().Start(new Probe("probe", std::move(graph)));
    }

    /// Sketches a point at each click, for ever.
    static void Dotter(Probe& command)
    {
        // The one transition leads back to its own state, so the command has no end of its own and
        // runs until something outside stops it.
        KOVDialogState* state = command.GetInitialState("Dot");
        auto* click = command.Own(new KOV2DPointIndication, state);
        // The point outlasts the re-arming.
        const KOVDiaAction dot([click] {
            click->InitializeAcquisition();
            Sketch(click->GetPoint());
        });
        command.AddTransition(
            state, state, command.IsOutputSet(click),
            dot.BeforeUndo(Count("before undo")).AfterUndo(Count("after undo")).AfterRedo(Count("after redo")));
    }

    static KOVDiaAction Count(const std::string& text)
    {
        return KOVDiaAction([text] {
            // The view is counted when the action runs, not when it is built. Undoing one of two
            // points therefore gives 2 before and 1 after.
            trace.push_back(text + " " +
                            std::to_string(KOVDftEditorToolbox::GetActiveWorkingView()->GetElements().size()));
        });
    }
};

} // namespace

TEST_F(Frame, CancelRunsOnceAtEveryKindOfEnd)
{
    // With no state in its graph, the command ends at once and is cancelled without having been
    // activated.
    Start([](Probe&) {});
    Start(Dotter);
    Play("escape");
    Start(Dotter);
    Play("start KOVCenterLineCmd");
    Start([](Probe& command) {
        Dotter(command);
        // Asking twice while the graph is being built still brings a single cancel, and no
        // activation.
        command.RequestDelayedDestruction();
        command.RequestDelayedDestruction();
    });
    EXPECT_THAT(trace, ElementsAre("probe cancelled 0", "probe activated", "probe cancelled 1", "probe activated",
                                   "probe cancelled 2", "probe cancelled 0"));
    EXPECT_FALSE(IsRunning());
}

TEST_F(Frame, ClientsAreValuedBeforeActivationAndAcceptInsideAnActionFiresAfterwards)
{
    Play("line l 0 0 9 9\n circle c 50 50 5\n select l c");
    Start([](Probe& command) {
        KOVDialogState* first = command.GetInitialState("First");
        KOVDialogState* through = command.AddDialogState("Through");
        KOVDialogState* last = command.AddDialogState("Last");
        auto* circle = command.Own(new KOVPathElementAgent("Circle", PUXCircle2D::ClassName()), first);
        auto* again = command.Own(new KOVDialogAgent("Again"), last);
        // The filter sees c only, because the line l is not of the class the agent asks for. Its
        // entry precedes the activation, which shows that clients get their values first.
        circle->SetFilter([circle](KOVDialogAgent*) {
            trace.push_back("filter " + KOVIAlias_var(circle->GetElementValue())->GetAlias());
            return true;
        });
        command.AddCSOClient(circle);
        command.AddTransition(first, through, command.IsOutputSet(circle), Note("picked"));
        // Same state and condition as the transition above. The one added first wins, so this
        // action does not run.
        command.AddTransition(first, command.EndOfCommand, command.IsOutputSet(circle), Note("shadowed"));
        // The empty condition lets Through be left at once. Accept is called here on an agent of
        // the state about to be entered, and the transition out of Last waits until the whole
        // action is done, so accepted comes before fired.
        command.AddTransition(through, last, {}, KOVDiaAction([again] { again->Accept(); }).Then(Note("accepted")));
        command.AddTransition(last, command.EndOfCommand, command.IsLastModifiedAgentCondition(again), Note("fired"));
    });
    EXPECT_THAT(trace, ElementsAre("filter c", "probe activated", "picked", "accepted", "fired", "probe cancelled 0"));
}

TEST_F(Frame, AClientThatTakesWhatHoldsTheSelectedElementsTakesEachHolderOnceWhereItFirstCame)
{
    Play("line l 0 0 9 9\n circle c 50 50 5\n line m 0 9 9 0\n view side 300 100\n line s 0 0 5 5\n"
         " select l s c m");
    std::vector<std::string> views;
    Start([&](Probe& command) {
        KOVDialogState* first = command.GetInitialState("First");
        // The agent asks for views while lines and a circle are selected, so each element stands
        // for the view that holds it. In the order l s c m that gives Main View, side, Main View,
        // Main View, and the repeats are dropped.
        auto* holder = command.Own(new KOVPathElementAgent("Holder", KOVIView::ClassName()), first);
        holder->SetBehavior(AgentBehavior::MultiPick);
        command.AddCSOClient(holder);
        command.AddTransition(first, command.EndOfCommand, command.IsOutputSet(holder), KOVDiaAction([&, holder] {
                                  for (const KOVPathElementAgent::Path& path : holder->GetValues())
                                      views.push_back(KOVIAlias_var(path->Leaf())->GetAlias());
                              }));
    });
    EXPECT_THAT(views, ElementsAre("Main View", "side"));
}

TEST_F(Frame, ASubCommandsNotificationArrivesAfterItHasEndedInTheSameGesture)
{
    Start([](Probe& father) {
        KOVDialogState* state = father.GetInitialState("Wait");
        Probe* child = father.Own(
            new Probe("child",
                      [](Probe& self) {
                          KOVDialogState* click = self.GetInitialState("Click");
                          // Ping is sent from inside the action, but the father handles it after
                          // the child has finished: sent and child cancelled 0 both come before
                          // received.
                          self.AddTransition(click, self.EndOfCommand,
                                             self.IsOutputSet(self.Own(new KOV2DPointIndication, click)),
                                             KOVDiaAction([&self] { self.NotifyFather<Ping>(); }).Then(Note("sent")));
                      }),
            state);
        auto* ping = father.Own(new KOVDialogAgent("Ping"), state);
        ping->AcceptOnNotify(child, Ping::ClassName());
        // Re-arming the child activates it again in the same state, so the later escape cancels
        // the father and then the child.
        father.AddTransition(state, state, father.IsLastModifiedAgentCondition(ping, Ping::ClassName()),
                             Note("received").Then(KOVDiaAction([child] { child->InitializeAcquisition(); })));
    });
    Play("click 5 5\n escape");
    EXPECT_THAT(trace, ElementsAre("probe activated", "child activated", "sent", "child cancelled 0", "received",
                                   "child activated", "probe cancelled 1", "child cancelled 1"));
}

TEST_F(Frame, ANotificationLastsUntilThoseSentInAnswerHaveBeenDelivered)
{
    const KOVOwned<KOVCommand> relay = new KOVCommand;
    // Weak, so that the test does not itself keep the notification alive and can see when it goes.
    KOVWeak<KOVNotification> cause;
    relay->AddAnalyseNotificationCB(relay, Ping::ClassName(), [&](KOVCommand*, KOVNotification* notification) {
        // The pointer is empty at the first delivery. At the second it must still reach the first
        // notification, or the trace would read cause twice.
        trace.emplace_back(cause ? "answer" : "cause");
        // Only the first delivery sends an answer, otherwise the exchange would never end.
        if (trace.size() == 1) {
            cause = notification;
            relay->NotifyFather<Ping>();
        }
    });
    KOVTransaction::Run([&] { relay->NotifyFather<Ping>(); });
    EXPECT_THAT(trace, ElementsAre("cause", "answer"));
    EXPECT_FALSE(cause);
}

TEST_F(Frame, ASubCommandThatIsDroppedWhileItWaitsIsCancelled)
{
    Start([](Probe& father) {
        KOVDialogState* first = father.GetInitialState("First");
        KOVDialogState* second = father.AddDialogState("Second");
        auto* leave = father.Own(new KOV2DPointIndication, first);
        auto* drop = father.Own(new KOV2DPointIndication, second);
        // The child belongs to First, which the first click leaves. It is therefore waiting when
        // the second click drops it, and it still gets its cancel. The father stays in Second and
        // is not cancelled.
        Probe* child = father.Own(new Probe("child", Dotter), first);
        father.AddTransition(first, second, father.IsOutputSet(leave));
        father.AddTransition(second, second, father.IsOutputSet(drop),
                             KOVDiaAction([child] { child->RequestDelayedDestruction(); }));
    });
    Play("click 5 5\n click 5 5");
    EXPECT_THAT(trace, ElementsAre("probe activated", "child activated", "child cancelled 0"));
}

TEST_F(Frame, WhatTheDefaultCommandsAgentsEditAsTheyGoIsNoPartOfTheNextCommand)
{
    /// Shows a point for as long as its agent lives.
    struct Marker : KOVCommand
    {
        KOVStatusChangeRC Activate(KOVCommand*, KOVNotification*) override
        {
            agent = new Probe("agent", Dotter);
            // The capture sketches the point right here, and the body deletes it when the probe
            // dies, so the point lives as long as the agent.
            agent->onDestruction = [point = Sketch({1, 1})] { KOVDftModelToolbox::DeleteSpec(point); };
            return KOVStatusChangeRC::Completed;
        }
        KOVStatusChangeRC Desactivate(KOVCommand*, KOVNotification*) override
        {
            agent = nullptr;
            return KOVStatusChangeRC::Completed;
        }
        KOVOwned<Probe> agent;
    };
    user->Editor().GetEngine().SetDefaultCommand(new Marker);
    // This command ends at once and reverts its own changes. If the marker's deletion counted
    // among them, the old point would return beside the one from the marker's next activation,
    // giving two instead of one.
    Start([](Probe& command) { command.ExecuteUndoAtEnd(); });
    EXPECT_THAT(All("point"), SizeIs(1));
}

TEST_F(Frame, ASetGivesAClickToTheFirstTakerOrToAllButNeverARefusedElement)
{
    // The fields line and place say which agents should have an output. The line lies on y 0, the
    // circle passes through 50 60, and 50 30 hits nothing. With FirstTaker, the line agent refuses
    // the circle and place gets the click. With AllMembers, the refused circle leaves both without
    // output, while an empty spot still serves place.
    const struct
    {
        AgentBehavior kind;
        const char* click;
        bool line, place;
    } cases[] = {{AgentBehavior::FirstTaker, "click 50 0", true, false},
                 {AgentBehavior::FirstTaker, "click 50 60", false, true},
                 {AgentBehavior::AllMembers, "click 50 0", true, true},
                 {AgentBehavior::AllMembers, "click 50 60", false, false},
                 {AgentBehavior::AllMembers, "click 50 30", false, true}};
    for (const auto& expected : cases) {
        Restart();
        Play("line l 0 0 100 0\n circle c 50 50 10");
        // Set inside the graph and read after Start, so the graph must have been built by the time
        // Start returns.
        KOVDialogAgent *line = nullptr, *place = nullptr;
        Start([&](Probe& command) {
            KOVAgentSet* set = command.Own(new KOVAgentSet("Set", expected.kind), command.GetInitialState("Pick"));
            line = command.Own(new KOVPathElementAgent("Line", PUXLine2D::ClassName(), AgentBehavior::Hover), set);
            place = command.Own(new KOVIndicationAgent("Place"), set);
        });
        // Passing over the line must not count as taking it, even for an agent that has the Hover
        // behavior.
        Play("move 20 0");
        EXPECT_FALSE(line->IsOutputSet());
        Play(expected.click);
        EXPECT_EQ(std::pair(line->IsOutputSet(), place->IsOutputSet()), std::pair(expected.line, expected.place))
            << expected.click;
    }
}

TEST_F(Frame, StepsAreUndoneOneByOneAndBecomeOneEntry)
{
    Start(Dotter);
    // The third undo finds no step left and traces nothing. The redo brings back 10 10, and the
    // click at 30 30 then discards the undone step for 20 20, so the last redo has no effect.
    Play("click 10 10\n click 20 20\n undo\n undo\n undo\n redo\n click 30 30\n redo");
    EXPECT_THAT(trace, ElementsAre("probe activated", "before undo 2", "after undo 1", "before undo 1", "after undo 0",
                                   "after redo 1"));
    Play("escape");
    EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(10, 10), IsAt(30, 30)));
    EXPECT_THAT(UndoTitles(), ElementsAre("probe"));
    Play("undo");
    EXPECT_THAT(All(), IsEmpty());
}

TEST_F(Frame, UndoRestoresTheStateAndItsAgentsAndTakesSteplessChangesAlong)
{
    Play("point p 0 0");
    const KOVI2DPoint_var point = user->Find("p");
    KOVStateCommand* probe = nullptr;
    Start([&](Probe& command) {
        probe = &command;
        KOVDialogState* first = command.GetInitialState("First");
        KOVDialogState* second = command.AddDialogState("Second");
        auto* click = command.Own(new KOV2DPointIndication, first);
        auto* move = command.Own(new KOV2DPointIndication, second);
        move->SetMoveMode();
        // Lets each move fire the transition again without the call to InitializeAcquisition that
        // the click in Dotter makes.
        move->SetRepeatMode(true);
        command.AddTransition(first, second, command.IsOutputSet(click));
        command.AddTransition(second, second, command.IsOutputSet(move),
                              KOVDiaAction([=] { point->SetPoint(move->GetPoint()); }));
    });
    // Only the click made a step, and both moves belong to it. One undo therefore returns to First
    // and takes the point from 20 20 back to 0 0, while redo restores the last position.
    Play("click 5 5\n move 10 10\n move 20 20\n undo");
    EXPECT_EQ(probe->GetCurrentState()->GetName(), "First");
    EXPECT_THAT(point->GetPoint(), IsAt(0, 0));
    Play("redo");
    EXPECT_THAT(point->GetPoint(), IsAt(20, 20));
    // The second click leads to Second again because undo has also reset the agents.
    Play("undo\n click 5 5\n move 40 40");
    EXPECT_THAT(point->GetPoint(), IsAt(40, 40));
}

TEST_F(Frame, UndoAtEndRevertsEvenADestructorsEditButNothingEarlier)
{
    KOVTransaction::Run([] { Sketch({1, 1}); });
    Start([](Probe& command) {
        Dotter(command);
        command.ExecuteUndoAtEnd();
        // Edits from the destructor, yet this point is reverted along with the clicked one.
        command.onDestruction = [] { Sketch({2, 2}); };
    });
    Play("click 10 10\n escape");
    EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(1, 1)));
    EXPECT_THAT(UndoTitles(), IsEmpty());
    // The sketch at 1 1 recorded no title, so no entry is listed for it, but undo still takes it
    // back.
    Play("undo");
    EXPECT_THAT(All(), IsEmpty());
}

TEST_F(Frame, WhatAGestureChangedBeforeHandingOverACommandIsOneEntryWithItThoughItChangesNothing)
{
    // Even a command that takes back all it did keeps what was there before it, but not the entry's title or the
    // after-undo work that it asked for.
    for (const bool revert : {false, true}) {
        SCOPED_TRACE(revert ? "reverting" : "keeping");
        Restart();
        KOVTransaction::Run([] {
            Sketch({1, 1});
            KOVUndoRequest::Record("Sketch");
        });
        KOVTransaction::Run([&] {
            // This point and the command share one transaction. The graph has no state, so the
            // command ends inside it, and the point joins its entry.
            Sketch({2, 2});
            Start([revert](Probe& command) {
                new Request("Paint");
                if (revert)
                    command.ExecuteUndoAtEnd();
            });
        });
        EXPECT_FALSE(IsRunning());
        // When the changes are kept, the request names the entry Paint. When they are reverted,
        // the request's title goes with them and the entry takes the undo title of the probe.
        EXPECT_THAT(UndoTitles(), ElementsAre("Sketch", revert ? "probe" : "Paint"));
        trace.clear();
        Play("undo");
        EXPECT_EQ(trace, revert ? std::vector<std::string>{} : std::vector<std::string>{"Paint undone"});
        EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(1, 1)));
        Play("redo");
        EXPECT_THAT(Points("point", "at"), ElementsAre(IsAt(1, 1), IsAt(2, 2)));
    }
}

TEST_F(Frame, AUserErrorIsShownAndUnwindsOnlyWhenItSaysSo)
{
    Start([](Probe& command) {
        KOVDialogState* state = command.GetInitialState("Click");
        const KOVDiaAction fail([] {
            // ShowAndReturn comes back from Throw, so returned is traced once. Unwind leaves the
            // action from inside Throw, before a second entry. Both messages are shown, and the
            // command still ends.
            for (const auto behaviour : {DRWERRORBEHAVIOR::ShowAndReturn, DRWERRORBEHAVIOR::Unwind}) {
                KOVDrwError("Warning", "TarvelonErrorCatalog", behaviour).Throw();
                trace.emplace_back("returned");
            }
        });
        command.AddTransition(state, command.EndOfCommand,
                              command.IsOutputSet(command.Own(new KOV2DPointIndication, state)), fail);
    });
    Play("click 5 5");
    EXPECT_THAT(MessageKeys(), ElementsAre("Warning", "Warning"));
    EXPECT_THAT(trace, ElementsAre("probe activated", "returned", "probe cancelled 0"));
}

TEST_F(Frame, AHandleGetsItsNotificationsInOrderAndARequestMakesTheDragOneEntry)
{
    Play("point p 0 0");
    const KOVI2DPoint_var point = user->Find("p");
    const KOVOwned<KOVManipulator> handle =
        new KOVManipulator(nullptr, "Handle", KOVManipulator::ManipulationStyle::DirectionTranslation);
    // Gives the pointer something to hit at 50 50, where the drag starts, and passes the gesture
    // to the handle.
    const KOVHandle<KOVRep> rep = KOVMake<KOV2DSymbolRep>(KOVMathPoint2D{50, 50}, KOVSymbol::Square, 2);
    rep->SetManipulator(handle);
    user->Editor().GetViewer().AddRep(rep, KOVViewer::Layer::Overlay);
    handle->AddAnalyseNotificationCB(handle, KOVPointerNotification::ClassName(),
                                     [&](KOVCommand*, KOVNotification* notification) {
                                         // Repeats in a row become one entry, so the trace does
                                         // not depend on how many moves the drag is split into.
                                         if (trace.empty() || trace.back() != notification->IsA())
                                             trace.emplace_back(notification->IsA());
                                         // Each transformation applies to where the point is now,
                                         // so the steps add up. The drag covers 20 in x and 40 in
                                         // y, and the handle lets only the x part through, which
                                         // leaves the point at 20 0.
                                         if (const auto* step = KOVSysDynamicCast<KOVManipulate>(notification))
                                             point->SetPoint(step->GetTransformation() * point->GetPoint());
                                         if (notification->IsAKindOf(KOVManipulator::GetKOVEndManipulate()))
                                             KOVUndoRequest::Record("Drag");
                                     });

    Play("drag 50 50 70 90");
    EXPECT_THAT(trace, ElementsAre("KOVPreactivate", "KOVActivate", "KOVBeginManipulate", "KOVManipulate",
                                   "KOVEndManipulate", "KOVEndActivate", "KOVEndPreactivate"));
    EXPECT_THAT(point->GetPoint(), IsAt(20, 0));
    EXPECT_THAT(UndoTitles(), ElementsAre("Drag"));
    Play("undo");
    EXPECT_THAT(point->GetPoint(), IsAt(0, 0));
}

TEST_F(Frame, DestructionMayBeAskedForFromTheConstructorAConditionOrTheCommandsOwnCallback)
{
    struct Stillborn : Probe
    {
        // The request comes before the engine has the command. The object must survive it, since
        // the test still sets onDestruction and passes the pointer to Start, which then destroys
        // it once.
        Stillborn() : Probe("stillborn", Dotter) { RequestDelayedDestruction(); }
    };
    int destroyed = 0;
    auto* stillborn = new Stillborn;
    stillborn->onDestruction = [&] { ++destroyed; };
    user->Editor().GetEngine().Start(stillborn);
    EXPECT_EQ(destroyed, 1);

    Start([](Probe& command) {
        KOVDialogState* state = command.GetInitialState("Click");
        auto* click = command.Own(new KOV2DPointIndication, state);
        const KOVStateCondition ending([&command] {
            // A request made while a condition is evaluated does not stop the transition: taken is
            // traced before the cancel.
            command.RequestDelayedDestruction();
            return true;
        });
        command.AddTransition(state, state, command.IsOutputSet(click) && ending, Note("taken"));
    });
    Play("click 5 5");
    EXPECT_FALSE(IsRunning());

    Start([](Probe& command) {
        command.GetInitialState("Wait");
        // The callback sits on the very command it ends, so the object must outlive the call, and
        // the second request must not bring a second cancel.
        command.AddAnalyseNotificationCB(&command, Ping::ClassName(), [&command](KOVCommand*, KOVNotification*) {
            command.RequestDelayedDestruction();
            command.RequestDelayedDestruction();
        });
    });
    KOVCommand* waiting = user->Editor().GetEngine().GetRunningCommand();
    KOVTransaction::Run([waiting] { waiting->NotifyFather<Ping>(); });
    EXPECT_FALSE(IsRunning());
    // A command that never began is not cancelled.
    EXPECT_THAT(trace,
                ElementsAre("probe activated", "taken", "probe cancelled 0", "probe activated", "probe cancelled 0"));
}

TEST_F(Frame, ClosingTheDrawingFreesItAndAllThatItsCommandsHeld)
{
    Play(R"(view front 100 50
            circle hole 0 0 10
            select hole
            start KOVCenterLineCmd
            start KOVDrwQuickDimCmdNew
            click 110 50
            move 130 70)");
    // Weak pointers, so the list keeps nothing alive. The five are the editor, the running command
    // and three elements from All.
    std::vector<KOVWeak<KOVBaseUnknown>> held{&user->Editor(), user->Editor().GetEngine().GetRunningCommand()};
    for (const Item& item : All())
        held.emplace_back(item.object.Get());
    ASSERT_THAT(held, SizeIs(5));

    // Called by hand so that the test can look at what is left. Google Test calls it again after
    // the body, so it has to bear a second run.
    TearDown();
    EXPECT_THAT(held, Each(Property(&KOVWeak<KOVBaseUnknown>::Get, IsNull())));
}
