/*
 * Opens the menu of a dimension while another command is creating it, and checks which items are
 * offered, what choosing one changes and which notifications the creating command receives.
 * Creator plays that command: it owns the manipulator, lists what it can create and notes the
 * events in their order. Create starts it on the dimension "d", which must have been drawn before,
 * and leaves the pointer there for the menu. Some choices change the dimension at once, while
 * others, such as the sector, are reported and have to be fetched with Ask.
 */
#include "ManipulatorTest.h"

#include "KOVDimChoiceProvider.h"
#include "KOVDimQueries.h"
#include "KOVDrwDimAgent.h"
#include "dialog/Controls.h"
#include "dialog/User.h"

using namespace testing;
using enum KOVDimStyle;

namespace {

/// A command of another library that is creating the dimension "d", and notes what its manipulator tells it.
class Creator : public KOVCommand, public KOVDimChoiceProvider
{
public:
    Creator(const KOVIDrwDimDimension_var& dimension, KOVDimStyle style)
        : manipulator(new KOVDrwDimAgent(nullptr, dimension, style, KOVDimAgentExt::ManipulationContext::Creation))
    {
        // The agent is made without a father, since the command is still under construction in the
        // initialiser list, and gets it here before it is built.
        manipulator->SetFather(this);
        manipulator->Build();
        // Registering the one class is enough to hear of the more special notifications too; IsA
        // gives the name of the actual one.
        AddAnalyseNotificationCB(manipulator, KOVDimAgentManipulationNotif::ClassName(),
                                 [this](KOVCommand*, KOVNotification* event) { events.push_back(event->IsA()); });
    }

    KOVStatusChangeRC Activate(KOVCommand*, KOVNotification*) override
    {
        KOVUndoRequest::Record("Create");
        return KOVStatusChangeRC::Completed;
    }

    // Sends a query to the manipulator and copies the answer. The answer comes as an untyped
    // pointer, so the caller must name exactly the type that belongs to the query; the cast checks
    // nothing.
    template <class Answer, class Query>
    Answer Ask()
    {
        Query query;
        return *static_cast<Answer*>(manipulator->SendCommandSpecificObject(nullptr, &query));
    }

    // The type menus below offer a selection of these, so a change here changes the expected
    // items.
    std::vector<KOVDrwDimType> GetTypesEnabledForCreation() const override
    {
        return {KOVDrwDimType::Distance, KOVDrwDimType::Angle, KOVDrwDimType::RadiusCenter,
                KOVDrwDimType::CircularLength};
    }
    std::vector<KOVDrwDimRepresentationMode> GetPossibleCurvLengthRep() const override
    {
        using enum KOVDrwDimRepresentationMode;
        return {Horizontal, Vertical, Linear, Parallel};
    }

    KOVOwned<KOVDimAgentExt> manipulator;
    // Class names of the notifications, oldest first.
    std::vector<std::string> events;
};

class DimensionMenu : public ManipulatorTest
{
protected:
    // One test sets this variable for the whole process. Removing it here keeps it from the next
    // tests, even when an expectation fails on the way.
    ~DimensionMenu() override { unsetenv("KOV_RUQ_LA"); }

    /// Leaves the pointer on the dimension.
    void Create(KOVDimStyle style, KOVMathPoint2D onDimension = {30, 20})
    {
        // With DimSketch 1 a dimension being created could not be picked, and neither the drag nor
        // the menu would reach it.
        Play("set DraftingOptions DimSketch 0");
        // DragLine is added to whatever style a test asks for, so the tests need not name it.
        user->Editor().GetEngine().Start([&] { return creator = new Creator(user->Find("d"), style | DragLine); });
        user->Move(onDimension);
    }

    // Lists the names in the menu under the pointer, or in one of its submenus. The list stays
    // empty if the submenu is not found.
    static std::vector<std::string> Items(const std::string& submenu = {})
    {
        std::vector<std::string> names;
        KOVDlgUser::LookAtMenu([&](KOVDialog& menu) {
            if (const KOVDialog* parent = submenu.empty() ? &menu : KOVDlgUser::FindIn(menu, submenu)) {
                for (const KOVDialog* item : parent->GetChildren())
                    names.push_back(item->GetName());
            }
        });
        return names;
    }

    Creator* creator = nullptr;
};

TEST_F(DimensionMenu, ADragIsReportedToTheCreator)
{
    DrawLength();
    Create(None);
    Play("drag 30 20 30 35");
    EXPECT_THAT(creator->events, ElementsAre("KOVDimAgentActivationNotif", "KOVDimAgentEndManipulationNotif",
                                             "KOVDimAgentDesactivationNotif"));
    // The last point of the drag can still be asked for when the drag is over.
    EXPECT_THAT(KOVAskPoint(*creator->manipulator, KOVDimAgentDimLineDragInSheetNotif()), Optional(IsAt(30, 35)));
}

TEST_F(DimensionMenu, OffersWhatTheStyleAsksFor)
{
    // Items that make no sense for a length are left out even if the style asks for them: of the
    // four styles in the fourth case just the value orientation remains. Separators stand between
    // groups and not at the ends.
    const std::pair<KOVDimStyle, std::vector<std::string>> cases[] = {
        {TypeMenu, {"Distance", "Angle", "RadiusCenter", "CircularLength", "dimType"}},
        {LengthTypesMenu | PartialLengths, {"Distance", "CircularLength", "PartialCircularLength", "dimType"}},
        {RadiusTypesMenu, {"RadiusCenter", "dimType"}},
        {ValueOrientationMenu | RestoreValueMenu | SectorMenu | OneSymbolMenu, {"ValueOrientationItem"}},
        {MeasuringModeMenu | FunnelMenu | ValueOrientationMenu,
         {"ChangeDimRepresentation", "Separator2", "CreateFunnelItem", "Separator1", "ValueOrientationItem"}},
    };
    for (const auto& [style, items] : cases) {
        Restart();
        DrawLength();
        Create(style);
        EXPECT_EQ(Items(), items);
    }
}

TEST_F(DimensionMenu, PutsTheTypesInASubmenuForTheOldRecord)
{
    Play("set DraftingOptions OldQDimRecord 1");
    DrawLength();
    Create(TypeMenu | ValueOrientationMenu);
    EXPECT_THAT(Items(), ElementsAre("ChangeDimensionType", "ValueOrientationItem"));
    EXPECT_THAT(Items("ChangeDimensionType"), ElementsAre("Distance", "Angle", "RadiusCenter", "CircularLength"));
    // The path names the submenu first. The choice is then fetched from the manipulator as the
    // creator would do it.
    Play("menu ChangeDimensionType/Angle");
    EXPECT_EQ((creator->Ask<KOVDrwDimType, KOVDimAgentModifyTypeNotif>()), KOVDrwDimType::Angle);
}

TEST_F(DimensionMenu, OffersTheRepresentationsOfACurveFlatOrInTheVariantsSubmenu)
{
    Play("arc a 100 100 20 0 90\n dimension d arc-length a at 124 118 follow parallel");
    // (128.8, 108.4) is 30 from the centre, as is (124, 118), so the pointer is on the dimension's
    // arc.
    Create(HalfDimMenu, {128.8, 108.4});
    EXPECT_THAT(Items(), ElementsAre("Linear", "Parallel"));

    setenv("KOV_RUQ_LA", "", 1);
    EXPECT_THAT(Items(), ElementsAre("ComplementaryCurveLength", "ChangeDimRepresentation"));
    Play("menu LinearVertical");
    EXPECT_THAT(creator->events, Contains("KOVDimAgentModifyCurvilinearRepNotif"));
    EXPECT_EQ((creator->Ask<KOVDrwDimRepresentationMode, KOVDimAgentModifyCurvilinearRepNotif>()),
              KOVDrwDimRepresentationMode::Vertical);
    Play("menu ComplementaryCurveLength");
    // The arc covers 90 degrees of a circle of radius 20, so the complementary length is 270
    // degrees of it: 20 * 3 / 2 * pi = 30 * pi.
    EXPECT_NEAR(Named("d").Number("value"), 30 * KOVPi, 1e-6);
}

TEST_F(DimensionMenu, KeepsASectorInItsFamilyAndLeavesItToTheCreator)
{
    Play("line a 100 100 160 100\n line b 100 100 130 140\n dimension d angle a b at 70 100 sector 4");
    // The angle is in radians; the point is 30 from the apex, like (70, 100), where the arc was
    // placed.
    const KOVMathPoint2D onArc = KOVMathPoint2D{100, 100} + KOVMathVector2D::Polar(2, 30);
    Create(SectorMenu | SwapSector, onArc);
    KOVDlgUser::LookAtMenu([](KOVDialog& menu) {
        // The icon of this item depends on the current sector, which is 4.
        EXPECT_EQ(KOVDlgUser::FindIn(menu, "Sector1234")->GetIconName(), "S_DrwAngleSector4ComplChk");
    });
    const auto sector = [&] { return creator->Ask<int, KOVDimAgentAngleSectorNotif>(); };
    Play("menu Sector123");
    EXPECT_EQ(sector(), 7);
    user->Click(onArc, KOVModifiers::Control);
    EXPECT_EQ(sector(), 0);
    EXPECT_THAT(creator->events, Contains("KOVDimAgentComplementaryAngleSectorNotif"));
    // The two choices were answered with 7 and 0, but the dimension keeps its sector: applying the
    // choice is left to the creator.
    EXPECT_EQ(Named("d").Number("sector"), 4);
}

TEST_F(DimensionMenu, ChangesTheSymbolsOfADiameterAndRestoresAValue)
{
    Play("circle c 100 100 20\n dimension d diameter c at 110 100 value-at 135 100");
    Create(OneSymbolMenu | RestoreValueMenu, {114, 100});
    Play("menu RestoreValuePosition");
    // The value is back in its place, so the item that restores it is gone. Extending to the
    // centre is not offered either until the diameter has one symbol.
    EXPECT_THAT(Items(), ElementsAre("DiameterOneSymbol"));
    Play("menu DiameterOneSymbol\n menu ExtendToCenterItem");
    EXPECT_TRUE(Named("d").Flag("oneSymbol"));
    EXPECT_FALSE(Named("d").Flag("toCentre"));
}

TEST_F(DimensionMenu, CancellingTheFunnelPanelUndoesEveryApply)
{
    DrawLength();
    const KOVIDrwDimExtensionLineLinear_var lines = user->Find("d");
    Create(FunnelMenu | OverRunHandles);
    Play("menu CreateFunnelItem\n enter FunnelWidth 5\n press apply\n enter FunnelWidth 7\n press apply");
    // The second apply replaces the first: the handle stands at -7, not at -5 or -12.
    EXPECT_NEAR(Handle("MoveOverRun1").x, -7, 1e-6);
    Play("press cancel");
    EXPECT_FALSE(lines->GetFunnel());
    EXPECT_NEAR(Handle("MoveOverRun1").x, 0, 1e-6);
    // Two applies and the cancel are reported, each once.
    EXPECT_THAT(creator->events, Contains("KOVDimAgentFunnelModeNotif").Times(3));

    Play("menu CreateFunnelItem\n enter FunnelSide Second\n press ok");
    const std::optional<FunnelData> kept = lines->GetFunnel();
    EXPECT_EQ(kept->side, FunnelData::Side::Second);
    // The close box works like cancel: the applied Inward is taken back, and the funnel is again
    // the one that the earlier ok has settled.
    Play("menu ModifyFunnelItem\n enter FunnelKind Inward\n press apply\n press close-box");
    EXPECT_EQ(lines->GetFunnel(), kept);
    Play("menu RemoveFunnelItem");
    EXPECT_FALSE(lines->GetFunnel());
}

TEST_F(DimensionMenu, CancellingTheValuePanelUndoesEveryApply)
{
    DrawLength();
    const KOVIDrwDimValue_var value = user->Find("d");
    value->SetFakeValue(KOVDimFakeValue{.main = "L"});
    Create(ValueOrientationMenu);
    Play(R"(menu ValueOrientationItem
            enter ValueOrientation Perpendicular
            enter FakeValue ""
            press apply
            enter ValueUnit Inch
            enter DualValue Below
            press apply)");
    EXPECT_EQ(Named("d").Number("valueAngle"), 90);
    // The true length replaces the text L, converted to 100 / 25.4 = 3.94 inches.
    EXPECT_THAT(Named("d").Text("text"), StartsWith("3.94"));
    Play("press cancel");
    // One cancel takes back both applies, with the angle, the text, the dual value and the format.
    EXPECT_EQ(Named("d").Number("valueAngle"), 0);
    EXPECT_EQ(Named("d").Text("text"), "L");
    EXPECT_FALSE(value->GetDualValue());
    EXPECT_EQ(value->GetFaceComponent()->GetFormat(), KOVDimFormat());
    EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());
}

TEST_F(DimensionMenu, ATextInsertedWhileCreatingEndsThePreactivationAndOnePanelIsOpenAtATime)
{
    DrawLength();
    Create(TextBeforeHandle | TextAfterHandle);
    user->Click(Handle("DimTextBeforeEditor"));
    // The first panel is still open, so this click fails a check and opens nothing. The text typed
    // below therefore goes in front of the value.
    user->Click(Handle("DimTextAfterEditor"));
    EXPECT_THAT(TakeFailedChecks(), SizeIs(1));
    EXPECT_THAT(KOVDlgUser::GetWindows(), SizeIs(1));

    // The events of the clicks are dropped, so that the list shows what the ok alone sends.
    creator->events.clear();
    Play("enter DimTextField 2x\n press ok");
    EXPECT_EQ(Named("d").Text("text"), "2x 100");
    EXPECT_THAT(creator->events, ElementsAre("KOVDimAgentDesactivationNotif"));
}

TEST_F(DimensionMenu, APanelGoesWithItsManipulatorWhateverTheStyleHasBecome)
{
    DrawLength();
    Create(ValueOrientationMenu | FunnelMenu);
    // Panels of different kinds may be open together, but choosing the funnel again does not open
    // a second one: two windows, not three.
    Play("menu ValueOrientationItem\n menu CreateFunnelItem\n menu CreateFunnelItem");
    EXPECT_THAT(KOVDlgUser::GetWindows(), SizeIs(2));
    // The new style has neither of the two menus, yet ending the command must still close the
    // panels that came from them.
    creator->manipulator->SetStyle(DragLine);
    Play("escape");
    EXPECT_THAT(KOVDlgUser::GetWindows(), IsEmpty());
}

} // namespace
