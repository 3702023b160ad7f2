/*
 * Sends notifications to the running quick dimension command and checks what it answers, before
 * the first pick and after a few. A null answer means that the command does not answer the
 * question or has nothing to give yet. The last test needs no command: it checks the class
 * relations of the notifications themselves.
 */
#include "KOVDimQueries.h"
#include "QuickDimTest.h"
#include "drawing/EditorToolbox.h"

using namespace testing;

namespace {

/// What a manipulator or an agent learns from the quick dimension that runs.
class Queries : public QuickDimTest
{
protected:
    // Needs a running command, as the pointer is dereferenced at once.
    KOVCommand& Command() const { return *user->Editor().GetEngine().GetRunningCommand(); }

    std::optional<KOVMathPoint2D> ReferencePick() const
    {
        // The result is empty both when there is no first selection and when the selection carries
        // no point.
        const auto* pick = KOVAsk<KOVAnn3D2DSelection>(Command(), KOVDimFirstSelectionNotif());
        return pick ? pick->GetSelectionPoint() : std::nullopt;
    }
};

} // namespace

TEST_F(Queries, TheReferencePickIsTheFirstOfACumulatedSystemAndTheLastOfAChain)
{
    // A chain goes on from its latest pick, so mode 3 refers to x = 70, while modes 1 and 4 keep
    // the first pick at x = 0.
    const struct
    {
        int mode;
        KOVMathPoint2D reference;
    } cases[] = {{1, {0, 20}}, {3, {70, 20}}, {4, {0, 20}}};
    for (const auto& [mode, reference] : cases) {
        SCOPED_TRACE(mode);
        Restart();
        Play(Fence);
        user->Start("KOVDrwQuickDimCmdNew", std::to_string(mode));
        EXPECT_EQ(*KOVAsk<int>(Command(), KOVDimNbSelectionNotif()), 0);
        EXPECT_EQ(ReferencePick(), std::nullopt);
        EXPECT_EQ(KOVAsk<KOVAnn3D2DSelection>(Command(), KOVDimFirstSupportNotif()), nullptr);

        Play("click 0 20\n click 30 20\n click 70 20");
        ASSERT_TRUE(IsRunning());
        EXPECT_EQ(*KOVAsk<int>(Command(), KOVDimNbSelectionNotif()), 3);
        EXPECT_THAT(ReferencePick(), Optional(IsAt(reference.x, reference.y)));
        EXPECT_EQ(*KOVAsk<KOVDrwDimMode>(Command(), KOVDimAgentModifyModeNotif()), KOVDrwDimMode(mode));
    }
}

TEST_F(Queries, OnlyTheSixMeasuringModesAndKnownClassesAreAnswered)
{
    Play(Fence);
    user->Start("KOVDrwQuickDimCmdNew");
    // What counts is that an answer comes at all; the bool inside it may be false.
    for (const int mode : {0, 1, 2, 3, 4, 5})
        EXPECT_NE(KOVAsk<bool>(Command(), KOVDimAgentMeasureModeAvailabilityNotif(KOVDrwDimMeasuringMode(mode))),
                  nullptr);
    EXPECT_EQ(KOVAsk<bool>(Command(), KOVDimAgentMeasureModeAvailabilityNotif(KOVDrwDimMeasuringMode(6))), nullptr);
    EXPECT_EQ(KOVAsk<void>(Command(), KOVDimAgentDimLineDragInSheetNotif()), nullptr);
    EXPECT_NE(KOVAsk<KOVDrwDimMeasuringMode>(Command(), KOVDimAgentModifyMeasureModeNotif()), nullptr);

    // A null second argument is answered with null and leaves exactly one failed check, which the
    // next line collects.
    EXPECT_EQ(Command().SendCommandSpecificObject("", nullptr), nullptr);
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("ON POINTER ")));
    Play("click 0 20");
    EXPECT_TRUE(KOVAskView(Command()) == KOVDftEditorToolbox::GetActiveWorkingView());
}

TEST_F(Queries, ASubclassIsAKindOfItsBase)
{
    // Asked through the base reference, the class is still that of the object. The relation goes
    // one way: a complementary sector is an angle sector, but not the reverse.
    const KOVDimAgentComplementaryAngleSectorNotif complementary;
    const KOVNotification& notification = complementary;
    EXPECT_TRUE(notification.IsAKindOf(KOVDimAgentAngleSectorNotif::ClassName()));
    EXPECT_TRUE(notification.IsAKindOf(KOVDimAgentManipulationNotif::ClassName()));
    EXPECT_FALSE(KOVDimAgentAngleSectorNotif().IsAKindOf(KOVDimAgentComplementaryAngleSectorNotif::ClassName()));
    EXPECT_STREQ(complementary.GetMetaObject()->framework, "Tarvelon");
    EXPECT_STREQ(complementary.GetMetaObject()->lateType, "KOVNull");
}
