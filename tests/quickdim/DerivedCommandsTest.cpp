/*
 * Runs quick dimension commands derived right here on a small drawing and checks what scripted
 * gestures leave in it. One command sits directly on KOVQuickDimCmdExt, the other on the drafting
 * adapter with switches that make single steps fail; both take their picks through the same
 * engine. A test starts a command, plays clicks, options and undos, then reads values, messages
 * and selection back. The switches are read whenever a step runs, so a test has to flip them
 * before the gesture they should affect.
 */
#include "QuickDimTest.h"

#include "KOVDrwDimAgent.h"
#include "KOVDrwQuickDimCmdAdapter.h"
#include "KOVDrwQuickDimSelectionEngineAdapter.h"
#include "KOVQuickDimCmdExt.h"
#include "commands/DimensionAgents.h"

using namespace testing;

namespace {

class Engine : public KOVDrwQuickDimSelectionEngineAdapter
{
public:
    using KOVDrwQuickDimSelectionEngineAdapter::KOVDrwQuickDimSelectionEngineAdapter;

protected:
    KOVPathElementAgent* CreatePathElementAgent(const KOVString& id) override
    {
        return new KOVPathElementAgent(id, PUXCurve2D::ClassName(), AgentBehavior::Repeat);
    }
    KOVIView_var GetElementView(KOVPathElement* path) override { return path->FindElement<KOVIView>(); }
    bool IsElementInEngineView(KOVPathElement*) override { return true; }
};

/// What another library would derive from the earlier base.
class Earlier : public KOVQuickDimCmdExt
{
public:
    // The base receives the address of this constructor's own parameter, which is valid only until
    // the constructor returns.
    explicit Earlier(KOVDrwDimMode mode) : KOVQuickDimCmdExt("Earlier", &mode, KOVCommandMode::Exclusive) {}

protected:
    KOVQuickDimSelectionEngineExt* CreateSelectionEngine(KOVCommand* father, const KOVString& name,
                                                         KOVSelectionEngineMode mode) override
    {
        return new Engine(father, name, mode);
    }
    KOVHux3PtsAmbiguityAgent* Create3PtsAmbiguityAgent() override { return new KOVHux3PtsAmbiguityAgent("LineUp"); }
    void FillBodyList() override {}
    KOVIDrwDimDimension_var DimensionFactory(const Position& position, KOVDrwDimType type) override
    {
        // The dimension takes the supports, measuring mode and direction as the command holds them
        // at this call, so they have to be settled before it is made.
        return KOVIAnnFactory_var(_view)->CreateDimension({.type = type,
                                                           .selections = {GetFirstSupport(), GetSecondSupport()},
                                                           .position = position,
                                                           .measuringMode = _measuringMode,
                                                           .direction = _direction.get()});
    }
    KOVDimAgentExt* ManipAgent_Create(const KOVIDrwDimDimension_var& dimension, ManipStyle style) override
    {
        return new KOVDrwDimAgent(nullptr, dimension, style, KOVDimAgentExt::ManipulationContext::Creation);
    }
    void RebuildDimension(const KOVIDrwDimDimension_var&) override {}
    void DestroyDimension(const KOVIDrwDimDimension_var& dimension) override
    {
        KOVDftModelToolbox::DeleteSpec(dimension);
    }
    KOVResult SelectionProcessed() override { return S_OK; }
    void PutElemIntoCSO(KOVBaseUnknown* element) override { KOVSktEditorToolbox::PutElemInSO(element); }
    KOVString GetRepositoryName() override { return KOVDraftingOptions; }

    void ReadBlanking(int&) override {}
    void ReadDimLinePosAssoc(int&) override {}
    void ReadDimLinePosDist(double&) override {}
    void ReadMove2dPart(int&) override {}
    void ReadMoveDimLine(int&) override {}
    void ReadMoveValue(int&) override {}
    void ReadOverrun(int&) override {}
    // The one setting here that gets a value; the empty overrides around it leave their argument
    // as the caller set it.
    void ReadSketcherMode(int& value) override { value = 1; }
    void ReadSnap(int&) override {}
    void ReadSnapOnGrid(int&) override {}
    void ReadSnapValue(int&) override {}
    void ReadTextBefore(int&) override {}
    void ReadTextAfter(int&) override {}
    void ReadDimLeader(int&) override {}

    void Virtual_ManipAgentStyle(ManipStyle& style) override { style |= ManipStyle::UserDirection; }
    void Virtual_SelEngineStyle(KOVSelectionEngineMode& mode) override { mode |= KOVSelectionEngineMode::Lines; }
    void Virtual_InitMeasuringMode(MeasuringMode& active, MeasuringMode& inEffect) override
    {
        active = inEffect = MeasuringMode::OnElement;
    }
    void Virtual_FilterDimensionDefinition(TypeList&, int&) override {}
    bool Virtual_CoordDimAutorized() override { return false; }
};

/// A command on the drafting adapter that can be made to fail.
class Unreliable : public KOVDrwQuickDimCmdAdapter
{
public:
    Unreliable() : KOVDrwQuickDimCmdAdapter(nullptr) {}

    bool factoryFails = false;
    bool hasNoTypes = false;
    bool hasManipulators = true;

protected:
    KOVQuickDimSelectionEngineExt* CreateSelectionEngine(KOVCommand* father, const KOVString& name,
                                                         KOVSelectionEngineMode mode) override
    {
        return new Engine(father, name, mode);
    }
    KOVIDrwDimDimension_var DimensionFactory(const Position& position, KOVDrwDimType type) override
    {
        return factoryFails ? nullptr : KOVDrwQuickDimCmdAdapter::DimensionFactory(position, type);
    }
    KOVDimAgentExt* ManipAgent_Create(const KOVIDrwDimDimension_var& dimension, ManipStyle style) override
    {
        return hasManipulators ? KOVDrwQuickDimCmdAdapter::ManipAgent_Create(dimension, style) : nullptr;
    }
    void Virtual_FilterDimensionDefinition(TypeList&, int& proposed) override
    {
        // Without the switch the proposed type stays as it was passed in.
        if (hasNoTypes)
            proposed = NoProposal;
    }
};

class DerivedCommands : public QuickDimTest
{
protected:
    // Fence ends with a line break, so the slope starts a script line of its own. It runs 30
    // across and 40 up, which makes it 50 long.
    DerivedCommands() { Play(std::string(Fence) + "line slope 200 0 230 40"); }

    // Returns the command it was given, so that a test can flip its switches while the command
    // runs.
    template <class Command>
    Command& Start(Command* command)
    {
        user->Editor().GetEngine().Start(command);
        return *command;
    }
};

TEST_F(DerivedCommands, TheEarlierBaseStacksDimensionsWithoutASystem)
{
    const KOVCommand& command = Start(new Earlier(KOVDrwDimMode::Stacked));
    EXPECT_FALSE(command.IsAKindOf("KOVQuickDimCmdExtNew"));
    EXPECT_THAT(KOVIDrwPropTBManager_var(&user->Editor())->GetElementKinds(), Not(Contains("DimensionsSystem")));

    // The undo takes back the pick at 120, and the click at 15 60, on no line, places the rest.
    // Both dimensions start at the first line, giving 30 - 0 and 70 - 0, and the second is stacked
    // 10 above the clicked height of 60.
    Play("click 0 20\n click 30 20\n click 70 20\n click 120 20\n undo\n click 15 60");
    EXPECT_THAT(Values(), Are({30, 70}));
    EXPECT_THAT(All("dimensionSystem"), IsEmpty());
    EXPECT_THAT(All("dimension"), Each(Field(&Item::selected, true)));
    EXPECT_THAT(All("dimension").at(1).Points("line"), ElementsAre(IsAt(0, 70), IsAt(70, 70)));
}

TEST_F(DerivedCommands, TheEarlierBaseTakesADirection)
{
    Start(new Earlier(KOVDrwDimMode::Independent));
    // The click on the upright line at x = 0 gives the direction and the last click places.
    // Measured along that direction the slope yields its rise of 40, not its length of 50.
    Play("click 215 20\n option OrientBar _RefUser\n click 0 20\n click 260 20");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Values(), Are({40}));
}

TEST_F(DerivedCommands, AfterAFailedRebuildTheOldProposalStillMovesAndEnds)
{
    Unreliable& command = Start(new Unreliable);
    Play("click 0 20");
    command.factoryFails = true;
    // The menu choice asks for a new dimension, which the factory now refuses. The length
    // dimension from the first pick stays, follows the pointer to x = -20 and is placed there.
    Play("menu DiameterEdge\n click -20 20");
    EXPECT_THAT(MessageKeys(), ElementsAre("CreateProposalDimension_CreateDimension"));
    EXPECT_FALSE(IsRunning());
    EXPECT_EQ(Type(), KOVDrwDimType::Length);
    EXPECT_THAT(Dimension().Points("line"), Each(Field(&KOVMathPoint2D::x, DoubleNear(-20, 1e-9))));
}

TEST_F(DerivedCommands, APickThatLosesItsTypeLosesItsProposalUntilUndo)
{
    Unreliable& command = Start(new Unreliable);
    Play("click 0 20");
    command.hasNoTypes = true;
    // The option makes the command propose again, this time without a type, so the standing
    // proposal goes.
    Play("option OrientBar _RefVert\n move -20 20");
    EXPECT_THAT(Values(), IsEmpty());

    command.hasNoTypes = false;
    // The undo returns to the first pick and its proposal, the length of 40 of line a, which the
    // last click then places.
    Play("click 30 20\n undo\n click -20 20");
    EXPECT_THAT(Values(), Are({40}));
    EXPECT_TRUE(Dimension().selected);
}

TEST_F(DerivedCommands, ProposalsNeedNoManipulator)
{
    Start(new Unreliable).hasManipulators = false;
    // Two undos and two redos leave the picks at 0, 30 and 70, chained as 30 and 70 - 30 = 40.
    Play("click 0 20\n click 30 20\n click 70 20\n undo\n undo\n redo\n redo\n click 15 60");
    EXPECT_THAT(Values(), Are({30, 40}));
}

} // namespace
