/*
 * Moves the pointer over scripted geometry and checks what the recognition agent reports and draws
 * beside it. Recognise starts a sibling command with the flags under test, Play moves the pointer
 * or lets time pass, and the results are read from the agent or from the viewer. Sketched elements
 * are named at once, while generated ones normally wait until the pointer has rested. The last
 * test puts another agent in a small command of its own.
 */
#include "ToolkitTest.h"

#include "drawing/Recognition.h"
#include "system/Environment.h"

namespace {

class Recognition : public ToolkitTest
{
protected:
    void Recognise(Flags flags) { Start(SiblingCommand::AnyElement, flags); }
    std::string TypeAfter(const std::string& script)
    {
        Play(script);
        return command->recognition->GetGeomType();
    }
    bool ShowsIcon(const char* name) const
    {
        // An icon counts as shown when its image equals the one read under that name, wherever it
        // stands among the others.
        return std::ranges::any_of(Shown<KOV2DImagePixelRep>(),
                                   [&](const auto& icon) { return icon->GetImage() == KOVReadIcon(name); });
    }
};

TEST_F(Recognition, SketchedGeometryIsNamedAndShownAtOnce)
{
    // Each element passes through y = 10 at the x given in the table, so one kind of move reaches
    // them all. The circle, for example, has its lowest point at 20 - 10 = 10, and the upper arc
    // its highest at 0 + 10.
    Play("point p 10 10\nline l 20 10 40 10\ncircle c 60 20 10\narc a 100 0 10 0 180\nellipse e 140 15 10 5\n"
         "ellipse h 180 5 10 5 arc 0 180\nspline s 220 10 230 20 240 10");
    const std::tuple<int, const char*, const char*> cases[] = {
        {10, "Point2D", "S_DrwTypePoint"},      {30, "Line2D", "S_DrwTypeLine"},
        {60, "Circle2D", "S_DrwTypeCircle"},    {100, "ArcCircle2D", "S_DrwTypeArcCircle"},
        {140, "Ellipse2D", "S_DrwTypeEllipse"}, {180, "ArcEllipse2D", "S_DrwTypeArcEllipse"},
        {220, "Curve2D", "S_DrwTypeCurve"}};
    // Either flag alone must give the same names and icons.
    for (const Flags way : {Flags::GeomType, Flags::DimensionedType}) {
        Recognise(way | Flags::Origin);
        for (const auto& [x, type, icon] : cases) {
            EXPECT_EQ(TypeAfter("move " + std::to_string(x) + " 10"), type);
            EXPECT_EQ(command->recognition->GetGeomOrigin(), "Interactive");
            EXPECT_TRUE(ShowsIcon(icon)) << icon;
        }
        EXPECT_EQ(TypeAfter("move 300 200"), "");
        EXPECT_THAT(Shown<KOV2DImagePixelRep>(), IsEmpty());
    }
}

TEST_F(Recognition, AGeneratedElementIsNamedOnceThePointerHasRested)
{
    Play("view front 100 50 scale 2\ngenerated l product Bracket line 0 0 40 0\ngenerated c circle 20 30 10");
    Recognise(Flags::DimensionedType | Flags::Origin | Flags::ProductName);

    // The wait starts anew on each element: 60 on the circle does not help the line, which is
    // still unnamed after 79 and named at 80. The icon of the origin does not wait.
    EXPECT_EQ(TypeAfter("move 160 110\nwait 60\nmove 140 50\nwait 79"), "");
    EXPECT_TRUE(ShowsIcon("S_DrwOriginGen"));
    EXPECT_EQ(TypeAfter("wait 1"), "Line2D");
    EXPECT_TRUE(ShowsIcon("S_DrwTypeLine"));
    EXPECT_THAT(Shown<KOV2DAnnotationTextGP>().at(0)->GetText(), testing::EndsWith(" Bracket"));
    EXPECT_THAT(Viewer().GetLayer(KOVViewer::Layer::Overlay).GetContentBox().Centre(), IsAt(140, 50));

    // Moving on to empty space drops the name that was due for the circle.
    EXPECT_EQ(TypeAfter("move 160 110\nmove 300 200\nwait 100"), "");
    // The command ends while a name is still due, and the wait lets that moment pass after the
    // end.
    Play("move 160 110\nescape\nwait 100");
}

TEST_F(Recognition, AGeneratedElementIsNamedAtOnceWhenTheDeferralIsOffAtLoad)
{
    // The variable counts only as the library is loaded, so setting it here would come too late.
    if (!KOVGetEnv("DRW_RECOGNITION_NO_OPTIMIZATION"))
        GTEST_SKIP() << "runs with DRW_RECOGNITION_NO_OPTIMIZATION set as the library is loaded";
    Play("view front 100 50\ngenerated l product Bracket line 0 0 40 0");
    Recognise(Flags::DimensionedType);
    EXPECT_EQ(TypeAfter("move 120 50"), "Line2D");
}

TEST_F(Recognition, TheOwningProductIsHighlightedWhileThePointerIsOnIt)
{
    Play("view front 0 0\ngenerated a product Bracket line 0 10 40 10\ngenerated b product Bracket line 0 20 40 20\n"
         "generated other product Bolt line 0 30 40 30\n"
         "view top 0 100\ngenerated c product Bracket line 0 0 40 0\ngenerated d product Bolt line 0 9 40 9\n"
         "approximate top");
    // Names are removed but not reordered, so the expected lists keep the order of the vector.
    const auto highlighted = [&] {
        std::vector<std::string> names{"a", "b", "other", "c", "d"};
        std::erase_if(names, [&](const std::string& name) { return !Viewer().IsHighlighted(user->Find(name).Get()); });
        return names;
    };

    Recognise(Flags::EdgesInView);
    Play("move 20 10");
    EXPECT_THAT(highlighted(), ElementsAre("a", "b"));
    Play("move 200 200");
    EXPECT_THAT(highlighted(), IsEmpty());

    // The same pointer position now reaches beyond its own view and adds c, the Bracket edge of
    // top. The Bolt edges stay out in both modes.
    Recognise(Flags::EdgesInSheet);
    Play("move 20 10");
    EXPECT_THAT(highlighted(), ElementsAre("a", "b", "c"));
    EXPECT_THAT(command->recognition->GetHRVStabList(), ElementsAre(user->Find("c")));
    EXPECT_THAT(command->recognition->GetViewIndiceList(), ElementsAre(3, 3, 4));
    Play("escape");
    EXPECT_THAT(highlighted(), IsEmpty());
}

TEST_F(Recognition, AProductOfFiveThousandEdgesIsNotHighlighted)
{
    // Edges stand 70 to a row, each 3 long, at steps of 5 across and 4 up. Edge 0 runs from (0, 0)
    // to (3, 0), under the pointer at (1, 0), and edge 70 starts the next row at (0, 4).
    const auto edge = [](int index) {
        return "generated e" + std::to_string(index) + " product Big line " + std::to_string(index % 70 * 5) + " " +
               std::to_string(index / 70 * 4) + " " + std::to_string(index % 70 * 5 + 3) + " " +
               std::to_string(index / 70 * 4) + "\n";
    };
    std::string script = "view front 0 0\n";
    // Edges e0 to e4998 make 4999, the largest product that is still highlighted.
    for (int index = 0; index < 4999; ++index)
        script += edge(index);
    Play(script);
    Recognise(Flags::EdgesInView);
    Play("move 1 0");
    EXPECT_TRUE(Viewer().IsHighlighted(user->Find("e4998").Get()));

    // One more edge makes 5000. The agent still collects all of them but highlights none, as the
    // last one of the first round shows.
    Play("escape\n" + edge(4999));
    Recognise(Flags::EdgesInView);
    Play("move 1 0");
    EXPECT_EQ(command->recognition->GetEdgeList().Size(), 5000);
    EXPECT_FALSE(Viewer().IsHighlighted(user->Find("e4998").Get()));
}

TEST_F(Recognition, TheKindOfADimensionIsShown)
{
    Play("line base 0 0 100 0\ndimension width length base at 50 20");
    Recognise(Flags::DimensionKind);
    Play("move 20 20");
    EXPECT_THAT(Shown<KOV2DAnnotationTextGP>().at(0)->GetText(), testing::EndsWith(" Length"));
    // This is the measured line and not the dimension, so the text must go.
    Play("move 50 0");
    EXPECT_THAT(Shown<KOV2DAnnotationTextGP>(), IsEmpty());
}

TEST_F(Recognition, ReroutingCountersFollowThePointerOnceTheyAreSet)
{
    Play("line base 0 0 100 0\nview detail 100 50 scale 2");
    Recognise(Flags::Reroute | Flags::DimensionedType | Flags::Origin | Flags::NoViewMatrix);
    // The pointer is on base and other kinds of recognition are asked for too, yet nothing appears
    // before the counters are set.
    Play("move 50 0");
    EXPECT_THAT(Shown<KOV2DImagePixelRep>(), IsEmpty());

    command->recognition->SetRerouteData(1, KOVDrwRecognitionAgent::RerouteData::OneOrTwo);
    // The icons need no element under the pointer. They are centred on its sheet position,
    // untouched by the offset and scale of detail.
    Play("move 200 200");
    EXPECT_TRUE(ShowsIcon("S_DrwParent1"));
    EXPECT_TRUE(ShowsIcon("S_Drw1or2Parents"));
    EXPECT_THAT(Viewer().GetLayer(KOVViewer::Layer::Overlay).GetContentBox().Centre(), IsAt(200, 200));
}

TEST_F(Recognition, TheHostsGeometryTypeAgentGetsItsIcon)
{
    struct Watching : KOVStateCommand
    {
        Watching() : KOVStateCommand("Watching") {}
        void BuildGraph() override { GetInitialState("Watch")->AddDialogAgent(agent); }
        KOVOwned<KOVDrwGeomTypeAgent> agent = new KOVDrwGeomTypeAgent("Type");
    };
    Play("circle c 60 20 10");
    user->Editor().GetEngine().Start([] { return new Watching; });
    Play("move 60 10");
    EXPECT_TRUE(ShowsIcon("S_DrwTypeCircle"));
    Play("move 200 200");
    EXPECT_THAT(Shown<KOV2DImagePixelRep>(), IsEmpty());
}

} // namespace
