#include "dialog/User.h"
#include "drawing/AreaFill.h"
#include "support/DrawingTest.h"

using namespace testing;

// The weld bead command, between two plates of a view at (100, 100) whose faces a (y = 0) and b (x = 0) meet at the
// origin; c is parallel to a.
class WeldBead : public DrawingTest
{
protected:
    void SetUp() override
    {
        Play(R"(view v 100 100
                line a 0 0 50 0
                line b 0 0 0 50
                line c 0 20 50 20
                circle d 80 25 25)");
    }

    static constexpr const char* PickAB = "start KOVWeldingGeoCmd\n click 130 100\n click 100 130";

    /// The curves that the bead added to the three faces.
    std::vector<Item> BeadCurves() const
    {
        std::vector<Item> curves;
        const std::vector<KOVBaseUnknown_var> faces{Named("a").object, Named("b").object, Named("c").object,
                                                    Named("d").object};
        for (const Item& item : All()) {
            const std::string kind = item.description.kind;
            if ((kind == "line" || kind == "arc") && std::ranges::find(faces, item.object) == faces.end())
                curves.push_back(item);
        }
        return curves;
    }

    static KOVColor FillColour(const Item& fill)
    {
        const KOVIDrwAreaFill_var areaFill = fill.object;
        return areaFill->GetPattern()->GetProperties().color;
    }
};

TEST_F(WeldBead, AFilletFillsTheCornerAndFollowsTheThickness)
{
    Play(PickAB);
    const Item fill = Only("areaFill");
    EXPECT_NEAR(fill.Number("area"), 100, 1e-6);
    EXPECT_THAT(fill.Points("box"), ElementsAre(IsAt(0, 0), IsAt(14.142136, 14.142136, 1e-5)));
    EXPECT_EQ(FillColour(fill), KOVColors::Black);
    EXPECT_EQ(BeadCurves().size(), 3U);
    EXPECT_EQ(Only("constraint").Number("type"), 2);

    Play("enter DlgThicknessSpinner 5");
    EXPECT_NEAR(Only("areaFill").Number("area"), 25, 1e-6);
    EXPECT_EQ(BeadCurves().size(), 3U);
    EXPECT_EQ(All("constraint").size(), 1U);

    Play("press ok");
    EXPECT_FALSE(IsRunning());
    EXPECT_NEAR(Only("areaFill").Number("area"), 25, 1e-6);
}

TEST_F(WeldBead, CancelLeavesNothingAndTheNextRunStartsWithTheLastValues)
{
    Play(PickAB);
    Play("enter DlgThicknessSpinner 5\n press cancel");
    EXPECT_FALSE(IsRunning());
    EXPECT_TRUE(All("areaFill").empty());
    EXPECT_TRUE(All("constraint").empty());
    EXPECT_TRUE(BeadCurves().empty());

    Play(PickAB);
    EXPECT_NEAR(Only("areaFill").Number("area"), 25, 1e-6);
}

TEST_F(WeldBead, TheEmptyTypeBuildsNothing)
{
    Play(PickAB);
    Play("enter DlgTypeIconBox DlgTypeEmpty");
    EXPECT_TRUE(All("areaFill").empty());
    EXPECT_TRUE(BeadCurves().empty());
    Play("enter DlgTypeIconBox DlgTypeAngleDroit");
    EXPECT_EQ(BeadCurves().size(), 3U);
}

TEST_F(WeldBead, TwoParallelFacesAreNoPair)
{
    Play("start KOVWeldingGeoCmd\n click 130 100\n click 130 120");
    EXPECT_TRUE(IsRunning());
    EXPECT_TRUE(All("areaFill").empty());
    EXPECT_EQ(Prompt(), "Select the second face, which meets the first");
    Play("click 100 130");
    EXPECT_NEAR(Only("areaFill").Number("area"), 100, 1e-6);
}
