#include "drawing/ConstructionLines.h"
#include "drawing/DressUp.h"
#include "support/DrawingTest.h"
#include "visualisation/GeoVisu.h"
#include "visualisation/PathObject.h"

using namespace testing;

class ConstructionLines : public DrawingTest
{
protected:
    void SetUp() override
    {
        Play(R"(view A 100 100
                line a1 0 0 40 0
                view B 200 100
                line l 0 0 30 20
                view C 100 200
                line m 0 0 40 0
                activate A)");
    }

    /// The names of the sources of the view's lines.
    std::vector<std::string> Sources(const std::string& view = "A") const
    {
        std::vector<std::string> names;
        for (const KOVBaseUnknown_var& source : KOVIDrwConstructionLines_var(user->FindView(view))->GetSources()) {
            const KOVIAlias_var alias = source;
            names.push_back(alias ? alias->GetAlias() : "?");
        }
        return names;
    }
};

TEST_F(ConstructionLines, ComeFromViewsAndElementsAndGoAgainOneUndoEntryEach)
{
    Play(R"(select B
            start KOVDrwMultiViewCmd
            select C
            start KOVDrwMultiViewCmd
            select l
            start KOVDrwMultiViewCmd)");
    EXPECT_THAT(Sources(), ElementsAre("B", "C", "l"));
    EXPECT_THAT(UndoTitles(), SizeIs(3));

    Play("select B\n start KOVDrwRemoveCstrLinesCmd");
    EXPECT_THAT(Sources(), ElementsAre("C", "l"));
    Play("select A\n start KOVDrwRemoveAllCstrLinesCmd");
    EXPECT_THAT(Sources(), ElementsAre("l"));
    EXPECT_THAT(UndoTitles(),
                ElementsAre("Create construction lines", "Create construction lines", "Create construction lines",
                            "Remove construction lines", "Remove construction lines of views"));

    Play("undo\n undo");
    EXPECT_THAT(Sources(), ElementsAre("B", "C", "l"));
    EXPECT_FALSE(IsRunning());

    // Drawn thin, continuous and grey, they read as no edge of the view, hidden or seen.
    const std::vector<KOVISpecObject_var> elements = KOVIView_var(user->FindView("A"))->GetElements();
    ASSERT_THAT(elements, SizeIs(2));
    const KOVISpecObject_var lines = elements[0] == KOVISpecObject_var(user->Find("a1")) ? elements[1] : elements[0];
    const KOVGraphicAttributeSet look = KOVI2DGeoVisu_var(lines)->GiveRep()->GetGraphicAttributeSet();
    EXPECT_EQ(look.color, KOVColors::Construction);
    EXPECT_EQ(look.lineType, KOVLineType::Solid);
    EXPECT_EQ(look.thickness, KOVThickness::Thin);
}

TEST_F(ConstructionLines, TheActiveViewAloneOrAViewWithoutThemChangesNothing)
{
    Play("select A\n start KOVDrwMultiViewCmd\n select A\n start KOVDrwRemoveCstrLinesCmd");
    EXPECT_THAT(Sources(), IsEmpty());
    EXPECT_THAT(UndoTitles(), IsEmpty());

    Play("select B\n start KOVDrwRemoveAllCstrLinesCmd");
    EXPECT_THAT(UndoTitles(), IsEmpty());

    // The background view has no construction lines: the commands end with nothing done.
    Play(R"(activate "Background View"
            select B
            start KOVDrwMultiViewCmd
            select l
            start KOVDrwRemoveCstrLinesCmd)");
    EXPECT_FALSE(KOVIDrwConstructionLines_var(user->FindView("Background View")).IsAlive());
    EXPECT_THAT(UndoTitles(), IsEmpty());
    EXPECT_FALSE(IsRunning());
}

TEST_F(ConstructionLines, ALineOfACenterLineComesAndGoesThroughAConnector)
{
    Play(R"(activate B
            circle hole 60 10 5
            select hole
            start KOVCenterLineCmd
            activate A
            escape)");
    const KOVIDrwCenterLine_var centerLine = Only("centerLine").object;
    const std::vector<KOVMathSegment2D> segments = centerLine->GetSegments();
    ASSERT_THAT(segments, SizeIs(2));
    // Pick the center line's horizontal line, outside the circle.
    Play("click 253 110\n start KOVDrwMultiViewCmd");
    const KOVListValKOVBaseUnknown_var sources = KOVIDrwConstructionLines_var(user->FindView("A"))->GetSources();
    ASSERT_EQ(sources.Size(), 1);
    const KOVIDrwConnector_var connector = sources[1];
    ASSERT_TRUE(connector.IsAlive());
    EXPECT_TRUE(KOVBaseUnknown_var(connector->GetPathObject()->GetPath().front()) == KOVBaseUnknown_var(centerLine));

    Play("click 253 110\n start KOVDrwRemoveCstrLinesCmd");
    EXPECT_TRUE(KOVIDrwConstructionLines_var(user->FindView("A"))->GetSources().IsEmpty());
    Play("undo");
    EXPECT_EQ(KOVIDrwConstructionLines_var(user->FindView("A"))->GetSources().Size(), 1);
}
