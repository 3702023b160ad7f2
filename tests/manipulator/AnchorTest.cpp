/*
 * Moves a dimension between the anchors of a circle while it is still being placed, and checks
 * that its value follows. The scripts stop short of the click that ends the command, which leaves
 * time to drag a handle or use the menu. One group works on plain geometry, the other in a view
 * with breaks, where drawn and measured distances differ.
 */
#include "ManipulatorTest.h"

#include "dialog/Controls.h"
#include "dialog/User.h"

using namespace testing;

namespace {

/// A distance from a point to the centre of a circle is being proposed.
class DimensionAnchors : public ManipulatorTest
{
protected:
    // The point is at x = 200 and the circle's anchors are at 240, 250 and 260, which gives the
    // values 40, 50 and 60.
    DimensionAnchors()
    {
        Play(R"(set DraftingOptions DimSketch 0
                point p 200 30
                circle c 250 30 10
                start KOVDrwQuickDimCmdNew
                click 200 30
                click 250 40
                move 225 80 control)");
    }

    double Value() const { return Only("dimension").Number("value"); }
};

TEST_F(DimensionAnchors, DraggingTheHandleToAnotherAnchorChangesTheValue)
{
    EXPECT_THAT(HandleNames(), AllOf(Contains("MoveLdr2"), Not(Contains("MoveLdr1"))));
    // The handle goes to the nearest anchor: 252 returns to 250, while 258 goes on to 260. From
    // there, 235 snaps to 240, and 249 to 250.
    DragHandle("MoveLdr2", {2, 0});
    EXPECT_DOUBLE_EQ(Value(), 50);
    DragHandle("MoveLdr2", {8, 0});
    EXPECT_DOUBLE_EQ(Value(), 60);
    EXPECT_DOUBLE_EQ(Handle("MoveLdr2").x, 260);
    DragHandle("MoveLdr2", {-25, 0});
    EXPECT_DOUBLE_EQ(Value(), 40);
    DragHandle("MoveLdr2", {9, 0});
    Play("click 100 200");
    EXPECT_FALSE(IsRunning());
    EXPECT_DOUBLE_EQ(Value(), 50);
}

TEST_F(DimensionAnchors, AClickOnTheHandleChangesNothing)
{
    user->Click(Handle("MoveLdr2"));
    // A click elsewhere would place the dimension and end the command; on the handle it does
    // neither.
    EXPECT_DOUBLE_EQ(Value(), 50);
    EXPECT_TRUE(IsRunning());
}

TEST_F(DimensionAnchors, TheMenuChecksTheAnchorInUseAndAttachesTheLineToAnother)
{
    const auto checked = [] {
        std::vector<std::string> names;
        KOVDlgUser::LookAtMenu([&](KOVDialog& menu) {
            for (const char* name : {"101", "201", "202", "203", "204"}) {
                // An item that is absent or isn't a toggle gives null and is skipped.
                const auto* item = dynamic_cast<const KOVDlgToggle*>(KOVDlgUser::FindIn(menu, name));
                if (item && item->IsChecked())
                    names.push_back(name);
            }
        });
        return names;
    };
    // The centre first, then the ends of the circle's diameter.
    const std::pair<const char*, double> choices[] = {{"201", 50}, {"203", 60}, {"202", 40}, {"201", 50}};
    for (const auto& [item, value] : choices) {
        Play(std::string("menu ") + item);
        EXPECT_DOUBLE_EQ(Value(), value) << item;
        EXPECT_THAT(checked(), ElementsAre(item));
    }
    EXPECT_TRUE(IsRunning());
}

using BrokenViewAnchors = ManipulatorTest;

TEST_F(BrokenViewAnchors, AreOfferedWhereTheyAreDrawnAndMeasureTheWholePart)
{
    Play(R"(view v 100 100
            generated side line 0 -20 0 20
            generated hole circle 100 0 10
            break x 30 200
            break x 60 50
            start KOVDrwQuickDimCmdNew
            click 100 110
            click 200 110
            move 150 150
            move 150 151 control)");
    // The line is drawn at 100 and the centre at 200. The breaks between them take out 200 and 50,
    // so the value is 100 + 200 + 50 = 350.
    EXPECT_DOUBLE_EQ(Only("dimension").Number("value"), 350);
    EXPECT_DOUBLE_EQ(Handle("MoveLdr2").x, 200);
    // 208 is nearest to the circle's edge, drawn at 210, which adds the radius of 10.
    DragHandle("MoveLdr2", {8, 0}, KOVModifiers::Control);
    EXPECT_DOUBLE_EQ(Only("dimension").Number("value"), 360);
}

} // namespace
