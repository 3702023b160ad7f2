/*
 * Checks that a leg of an existing constraint can be moved to another support and that the
 * sketched geometry then satisfies the constraint again. The tests select the constraint, start
 * the command with a leg number, counted from 1, and click a support. They then compare the leg
 * names and the ends of the sketched line. A leg on generated geometry and a leg on sketched
 * geometry accept different supports, which the tests try from both sides.
 */
#include "drawing/CstReconnect.h"
#include "support/DrawingTest.h"

using namespace testing;

// A parallelism between the sketched line s and the generated line e1, in a view at (100, 100); its second leg is
// moved by the host's reconnection command, one click on the new support.
class CstReconnect : public DrawingTest
{
protected:
    void SetUp() override
    {
        Play(R"(view v 100 100
                line s 0 0 40 0
                generated e1 product shaft line 0 10 30 50
                generated e2 product shaft line 60 0 60 40
                line t 0 60 40 60
                constraint par Parallelism s e1)");
    }

    // Names of the supports in leg order, so that index 0 is the leg that the command calls 1.
    std::vector<std::string> Legs() const
    {
        std::vector<std::string> names;
        const Item constraint = Named("par");
        for (const KOVDescribedValue& leg : std::get<KOVDescribedValue::List>(constraint.Field("legs").value))
            names.emplace_back(std::get<KOVUnicodeString>(leg.value));
        return names;
    }
};

TEST_F(CstReconnect, TheGeneratedLegTakesAnotherGeneratedLineAndTheSketchedLineFollows)
{
    EXPECT_TRUE(Named("par").Flag("hybrid"));
    // s turns about its middle (20, 0) to the direction (0.6, 0.8) of e1. Half its length is 20,
    // so it starts at (20 - 12, -16).
    EXPECT_THAT(Named("s").Point("from"), IsAt(8, -16));
    Play("select par\n start KOVHuxCstReconnectCmd 2\n click 160 120");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Legs(), ElementsAre("s", "e2"));
    EXPECT_THAT(Named("s").Point("from"), IsAt(20, -20));
    EXPECT_THAT(Named("s").Point("to"), IsAt(20, 20));
    EXPECT_THAT(UndoTitles(), ElementsAre("Reconnect constraint"));

    // One undo has to restore both the leg and the line that moved with it.
    Play("undo");
    EXPECT_THAT(Legs(), ElementsAre("s", "e1"));
    EXPECT_THAT(Named("s").Point("from"), IsAt(8, -16));
}

TEST_F(CstReconnect, ALegHeldByAConnectorRefusesSketchedGeometryAndASketchedLegRefusesGenerated)
{
    // Sheet (120, 160) is the middle of the sketched line t. A refusal leaves the command waiting
    // with the legs unchanged.
    Play("select par\n start KOVHuxCstReconnectCmd 2\n click 120 160");
    EXPECT_TRUE(IsRunning());
    EXPECT_THAT(Legs(), ElementsAre("s", "e1"));

    // The refused command is still running and has to be ended first. Leg 1 then refuses e2, and
    // the same run goes on to take t.
    Play("escape\n select par\n start KOVHuxCstReconnectCmd 1\n click 160 120");
    EXPECT_TRUE(IsRunning());
    Play("click 120 160");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Legs(), ElementsAre("t", "e1"));
}

TEST_F(CstReconnect, TheLineOfACenterLineOnAGeneratedCircleIsASupport)
{
    Play("generated c product shaft circle 150 0 10\n select c\n start KOVCenterLineCmd");
    // Sheet (245, 100) is (145, 0) in the view, on the horizontal branch and 5 inside the rim of
    // the circle. That branch is horizontal, so s returns to where it was drawn.
    Play("select par\n start KOVHuxCstReconnectCmd 2\n click 245 100");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Legs(), ElementsAre("s", "centerLine"));
    EXPECT_THAT(Named("s").Point("from"), IsAt(0, 0));
    EXPECT_THAT(Named("s").Point("to"), IsAt(40, 0));
}

TEST_F(CstReconnect, ItsAgentHoversHighlightsAndGoesOnAcceptingAsTheReconnectionExpects)
{
    KOVTransaction::Run([&] {
        const KOVOwned<KOVIndicatePathElement> agent =
            KOVICstReconnect_var(Named("par").object)->CreateReconnectAgent();
        // A failed ASSERT leaves only the lambda, which here is the whole test.
        ASSERT_TRUE(agent);
        EXPECT_EQ(agent->GetBehavior(), AgentBehavior::Hover | AgentBehavior::Prehighlight | AgentBehavior::Repeat);
    });
}

TEST_F(CstReconnect, NothingHappensWithoutOneConstraintSelectedAndALegOtherThanOneOrTwoIsRefused)
{
    // Without exactly one constraint selected the command ends silently; a leg number outside 1
    // and 2 ends it with a message.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"select s\n start KOVHuxCstReconnectCmd 2", {}},
        {"select par s\n start KOVHuxCstReconnectCmd 1", {}},
        {"select par\n start KOVHuxCstReconnectCmd 3", {"KOVHuxCstReconnectCmd.NoSuchLeg"}},
        {"select par\n start KOVHuxCstReconnectCmd 0", {"KOVHuxCstReconnectCmd.NoSuchLeg"}},
    };
    for (const auto& [script, messages] : cases) {
        Restart();
        SetUp();
        Play(script);
        EXPECT_FALSE(IsRunning()) << script;
        EXPECT_THAT(Legs(), ElementsAre("s", "e1"));
        EXPECT_THAT(MessageKeys(), ElementsAreArray(messages)) << script;
    }
}

TEST_F(CstReconnect, AGeneratedLegTakesASilhouetteByTheFaceThatItOutlines)
{
    Play("generated sil product shaft silhouette line 80 0 80 40\n select par\n start KOVHuxCstReconnectCmd 2");
    // The silhouette is upright like e2, so s ends where e2 would put it.
    Play("click 180 120");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(Legs(), ElementsAre("s", "sil"));
    EXPECT_THAT(Named("s").Point("from"), IsAt(20, -20));
    EXPECT_THAT(Named("s").Point("to"), IsAt(20, 20));
}
