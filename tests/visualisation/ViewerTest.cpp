/*
 * Builds small scenes by hand in a viewer and checks picking, inherited looks, bounding boxes,
 * parents and the moment at which the scene is updated. Scene elements are tagged with named
 * things, so a pick list can be compared as a list of names in the order the viewer gives. A named
 * bag is put in the viewer before each test; elements go into it, handles and previews onto the
 * overlay layer. Two tests fill a second viewer by another route and require both to answer alike.
 */
#include "visualisation/Viewer.h"
#include "visualisation/Painter.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Point = KOVMathPoint2D;

class Thing : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(Thing, KOVBaseUnknown);

    explicit Thing(std::string thingName) : name(std::move(thingName)) {}
    std::string name;
};

class ViewerTest : public testing::Test
{
protected:
    ViewerTest()
    {
        Name(*view, "view");
        viewer.AddRep(view);
    }

    // Returns the same rep so that calls can be chained, and keeps a handle to the new thing,
    // which therefore lives as long as the fixture.
    KOVRep& Name(KOVRep& rep, const std::string& name)
    {
        things.push_back(KOVMake<Thing>(name));
        rep.SetObject(things.back().Get());
        return rep;
    }

    // Reads the name without testing for null, so each pick needs a Thing on its path: an element
    // that a test means to pick, or a bag around it, must have been named.
    static std::vector<std::string> Names(const KOVPickPathList& picks)
    {
        std::vector<std::string> names;
        for (const KOVPickPath& pick : picks)
            names.push_back(pick.Path()->FindElement<Thing>()->name);
        return names;
    }

    KOVViewer viewer;
    KOVHandle<KOV2DBagRep> view = KOVMake<KOV2DBagRep>();
    std::vector<KOVHandle<Thing>> things;
};

TEST_F(ViewerTest, HandlesComeFirstThenPointsThenTheNearestCurveThenAreas)
{
    // Seen from (10, 10), the lines are 0.1, 0.5 and 1.1 away and the point 0.9. The aperture ends
    // between 0.9 and 1.1, and the point goes before both nearer lines, so kind counts before
    // distance. The area is added first but comes last, so the order of adding does not decide.
    Name(view->Add<KOV2DPolygonRep>(KOV2DPolygonRep::Ring{{0, 0}, {20, 0}, {20, 20}, {0, 20}}), "area");
    Name(view->Add<KOV2DLineRep>(Point{0, 10.1}, Point{20, 10.1}), "near");
    Name(view->Add<KOV2DLineRep>(Point{0, 10.5}, Point{20, 10.5}), "far");
    Name(view->Add<KOV2DLineRep>(Point{0, 11.1}, Point{20, 11.1}), "out of reach");
    Name(view->Add<KOV2DPointRep>(Point{10.9, 10}), "point");

    // The preview passes right through the pointer but carries no object, and it must not turn up
    // among the picks. The handle's centre is 1.8 away, so what is reached is the square around
    // it.
    const auto preview = KOVMake<KOV2DLineRep>(Point{10, 0}, Point{10, 20});
    const auto handle = KOVMake<KOV2DSymbolRep>(Point{11.8, 10}, KOVSymbol::Square, 2);
    handle->SetManipulator(Name(*handle, "handle").GetObject());
    viewer.AddRep(preview, KOVViewer::Layer::Overlay);
    viewer.AddRep(handle, KOVViewer::Layer::Overlay);

    EXPECT_THAT(Names(viewer.Pick({10, 10})), ElementsAre("handle", "point", "near", "far", "area"));
}

TEST_F(ViewerTest, TheApertureIsOnPaperWhateverTheScale)
{
    // Turned by a quarter and enlarged tenfold, the line runs on the sheet from (100, 50) to (100,
    // 100). A pointer 1.1 beside it is just 0.11 away in the bag's own units, so an aperture
    // measured there would still take the line.
    view->SetMatrix(KOVMathTransformation2D::Placement({100, 50}, KOVHalfPi, 10));
    Name(view->Add<KOV2DLineRep>(Point{0, 0}, Point{5, 0}), "line").SetPickCode(3);

    EXPECT_THAT(viewer.Pick({101.1, 80}), IsEmpty());
    const KOVPickPathList picks = viewer.Pick({100.9, 80});
    ASSERT_THAT(Names(picks), ElementsAre("line"));
    const KOVHandle<KOVPathElement> path = picks[0].Path();
    EXPECT_EQ(path->GetSize(), 2);
    // The intersection is the nearest point of the line, given on the sheet, and not the pointer's
    // own position.
    EXPECT_TRUE(path->FindElement<KOVGraphicElementIntersection>()->point.IsNear({100, 80}));
    EXPECT_EQ(picks[0].PickCode(), 3);
}

TEST_F(ViewerTest, HolesHiddenAndUnpickableThingsAreNotPicked)
{
    using Ring = KOV2DPolygonRep::Ring;
    const std::vector<Ring> rings{{{0, 0}, {30, 0}, {30, 30}, {0, 30}}, {{10, 10}, {20, 10}, {20, 20}, {10, 20}}};
    Name(view->Add<KOV2DPolygonRep>(rings), "area");
    EXPECT_THAT(viewer.Pick({15, 15}), IsEmpty());
    EXPECT_THAT(Names(viewer.Pick({5, 15})), ElementsAre("area"));

    view->SetPickable(false);
    EXPECT_THAT(viewer.Pick({5, 15}), IsEmpty());
    // Put back before the bag is hidden, so that the last check rests on visibility alone. Both
    // settings are made on the bag and reach the area inside it.
    view->SetPickable(true);
    view->SetShown(false);
    EXPECT_THAT(viewer.Pick({5, 15}), IsEmpty());
}

TEST_F(ViewerTest, ATextIsHitInItsTurnedBox)
{
    const KOVTextShape text{"100", {50, 50}, 5, KOVHalfPi, KOVTextAnchor::BaseCenter};
    Name(view->Add<KOV2DTextRep>(text), "text");
    const double halfWidth = KOVTextWidth("100", 5) / 2;

    // The quarter turn points the text's top to the left, so its box lies to the left of x 50 and
    // extends half the width up and down from y 50. The second pointer is 1.5 past the end, beyond
    // the aperture. The third is on the right, where a turn the other way would have put the text.
    EXPECT_THAT(Names(viewer.Pick({46, 50 + halfWidth})), ElementsAre("text"));
    EXPECT_THAT(viewer.Pick({46, 51.5 + halfWidth}), IsEmpty());
    EXPECT_THAT(viewer.Pick({55, 50}), IsEmpty());
}

TEST_F(ViewerTest, ALargeBagFollowsChangesInsideItsChildren)
{
    for (int i = 0; i < 200; ++i)
        Name(view->Add<KOV2DLineRep>(Point{i * 5.0, 0}, Point{i * 5.0, 10}), std::to_string(i));
    auto& group = view->Add<KOV2DBagRep>();
    Name(group, "group");
    auto& line = group.Add<KOV2DLineRep>(Point{0, 100}, Point{10, 100});
    group.Add<KOV2DLineRep>(Point{0, 100}, Point{0, 90});
    // Both lines in the group start at (0, 100), yet there is one entry. They have no names of
    // their own, so it is the group's that is found.
    EXPECT_THAT(Names(viewer.Pick({0, 100})), ElementsAre("group"));

    // The change is made on the group and not on the bag that holds it, which still has to follow,
    // or the old place would be hit. Once the horizontal line is gone, the group reaches x 2000
    // instead of 2010.
    group.SetMatrix(KOVMathTransformation2D::Translation({2000, 0}));
    EXPECT_THAT(viewer.Pick({5, 100}), IsEmpty());
    EXPECT_THAT(Names(viewer.Pick({2005, 100})), ElementsAre("group"));
    group.RemoveChild(&line);
    EXPECT_EQ(view->GetBoundingElement(), (KOVMathBox2D{{0, 0}, {2000, 100}}));
    view->RemoveChild(&group);
    EXPECT_EQ(view->GetBoundingElement(), (KOVMathBox2D{{0, 0}, {995, 10}}));

    // The lines stand 5 apart, so those at x 10, 15 and 20 cross this rectangle. Crossing is
    // enough, as they run on above and below it. In the next call all 200 lines qualify, and the
    // second argument stops the list at 50.
    EXPECT_THAT(Names(viewer.PickInRectangle({{9, 2}, {21, 3}})), ElementsAre("2", "3", "4"));
    EXPECT_EQ(viewer.PickInRectangle({{0, 0}, {1000, 10}}, 50).size(), 50u);
}

TEST_F(ViewerTest, ChildrenInheritWhatTheyLeaveUnsetAndTheHighlight)
{
    struct Pens : KOVRepPainter
    {
        void DrawCurve(const KOVMathCurve2D&, const KOVPen& pen) override { pens.push_back(pen); }
        void DrawSymbol(Point, KOVSymbol, double, const KOVPen&) override {}
        void FillPolygon(const std::vector<std::vector<Point>>&, const KOVPen&) override {}
        void DrawText(const KOVTextShape&, const KOVPen&) override {}
        void DrawImage(const KOVEncodedImage&, const KOVMathTransformation2D&, const KOVPen&) override {}
        std::vector<KOVPen> pens;
    } painter;
    // The bag sets colour and thickness, the line just its thickness: red is inherited, Medium
    // stands. Highlighting the bag's object likewise marks the line, which has no object itself.
    view->SetGraphicAttributeSet({.color = KOVColors::Red, .thickness = KOVThickness::Thick});
    view->Add<KOV2DLineRep>(Point{0, 0}, Point{1, 0}, KOVGraphicAttributeSet{.thickness = KOVThickness::Medium});
    viewer.Highlight(view->GetObject());

    viewer.Draw(painter);

    ASSERT_EQ(painter.pens.size(), 1u);
    EXPECT_EQ(painter.pens[0].color, KOVColors::Red);
    EXPECT_EQ(painter.pens[0].thickness, KOVThickness::Medium);
    EXPECT_TRUE(painter.pens[0].highlighted);
}

TEST_F(ViewerTest, ALargeBagIsPickedAlikeWhetherItsChildrenCameTogetherOrOneByOne)
{
    // Parallel lines a little under a millimetre apart: a pointer reaches two of them, the nearer first.
    const auto fill = [this](KOV2DBagRep& bag, int from, int to) {
        for (int i = from; i < to; ++i)
            Name(bag.Add<KOV2DLineRep>(Point{i * 1.0, 0}, Point{i + 3.0, 10}), std::to_string(i));
    };
    KOVViewer oneByOne;
    const auto other = KOVMake<KOV2DBagRep>();
    oneByOne.AddRep(other);
    fill(*other, 0, 300);
    {
        // The batch names no bag and lasts to the end of this block. A pick in the middle of it
        // must already see the children added so far, and children added after such a pick must be
        // found as well.
        const KOV2DBagRep::Batch batch;
        fill(*view, 0, 100);
        EXPECT_THAT(Names(viewer.Pick({11.8, 5})), ElementsAre("10", "11"));
        fill(*view, 100, 300);
        EXPECT_THAT(Names(viewer.Pick({251.8, 5})), ElementsAre("250", "251"));
    }
    const auto pickedAlike = [&] {
        for (const Point pointer : {Point{11.8, 5}, Point{12.2, 5}, Point{150.5, 9}, Point{299.9, 3}, Point{-1, 0}})
            EXPECT_EQ(Names(viewer.Pick(pointer)), Names(oneByOne.Pick(pointer)));
        EXPECT_EQ(Names(viewer.PickInRectangle({{100, 0}, {110, 1}})),
                  Names(oneByOne.PickInRectangle({{100, 0}, {110, 1}})));
        EXPECT_EQ(view->GetContentBox(), other->GetContentBox());
    };
    pickedAlike();

    for (KOV2DBagRep* bag : {view.Get(), other.Get()}) {
        bag->RemoveChild(bag->GetChildren()[10].Get());
        fill(*bag, 300, 302);
    }
    EXPECT_THAT(Names(viewer.Pick({11.8, 5})), ElementsAre("11"));
    EXPECT_THAT(Names(viewer.Pick({302.2, 5})), ElementsAre("301", "300"));
    pickedAlike();
}

TEST_F(ViewerTest, ALargeBagRedrawnInABatchIsPickedAsOneRedrawnChildByChild)
{
    KOVViewer oneByOne;
    const auto other = KOVMake<KOV2DBagRep>();
    oneByOne.AddRep(other);
    for (KOV2DBagRep* bag : {view.Get(), other.Get()}) {
        for (int i = 0; i < 300; ++i)
            Name(bag->Add<KOV2DLineRep>(Point{i * 1.0, 0}, Point{i + 3.0, 10}), std::to_string(i));
    }
    // Each child gives way to a new one: most with the same box, every tenth moved up, and the last two put back as
    // they were after the first of them has gone; the first, which bounds the bag, leaves for good.
    const auto redraw = [this](KOV2DBagRep& bag) {
        // A copy of the list: its handles keep removed children alive until the last two are added
        // again, and its indexes hold while the bag changes.
        const std::vector<KOVHandle<KOVRep>> children = bag.GetChildren();
        for (int i = 1; i < 298; ++i) {
            bag.RemoveChild(children[i].Get());
            const double up = i % 10 == 0 ? 20 : 0;
            Name(bag.Add<KOV2DLineRep>(Point{i * 1.0, up}, Point{i + 3.0, 10 + up}), "new" + std::to_string(i));
        }
        bag.RemoveChild(children[298].Get());
        bag.RemoveChild(children[299].Get());
        bag.AddChild(children[299]);
        bag.AddChild(children[298]);
        bag.RemoveChild(children[0].Get());
    };
    {
        const KOV2DBagRep::Batch batch;
        redraw(*view);
        EXPECT_THAT(Names(viewer.Pick({11.8, 5})), ElementsAre("new11"));
    }
    redraw(*other);
    // Among these, (31.4, 25) is at a line that was moved up, (299.9, 3) at the two put back, and
    // (0.1, 0) where the removed first line began.
    for (const Point pointer : {Point{11.8, 5}, Point{31.4, 25}, Point{150.5, 9}, Point{299.9, 3}, Point{0.1, 0}})
        EXPECT_EQ(Names(viewer.Pick(pointer)), Names(oneByOne.Pick(pointer)));
    EXPECT_EQ(Names(viewer.PickInRectangle({{100, 0}, {110, 1}})),
              Names(oneByOne.PickInRectangle({{100, 0}, {110, 1}})));
    EXPECT_EQ(view->GetContentBox(), other->GetContentBox());
    EXPECT_EQ(view->GetContentBox(), (KOVMathBox2D{{1, 0}, {302, 30}}));
}

TEST_F(ViewerTest, ARepresentationInSeveralBagsHasForParentTheFirstThatStillHoldsIt)
{
    const auto line = KOVMake<KOV2DLineRep>(Point{0, 0}, Point{10, 5});
    const std::vector bags{KOVMake<KOV2DBagRep>(), KOVMake<KOV2DBagRep>(), KOVMake<KOV2DBagRep>()};
    for (const KOVHandle<KOV2DBagRep>& bag : bags)
        bag->AddChild(line);
    EXPECT_EQ(line->GetParent(), bags[0].Get());

    bags[0]->RemoveChild(line.Get());
    EXPECT_EQ(line->GetParent(), bags[1].Get());
    // Hiding the line has to reach the box of each bag that holds it, not just its parent's. The
    // first bag, which no longer holds it, must stay empty when the line is shown again.
    line->SetShown(false);
    EXPECT_TRUE(bags[1]->GetContentBox().IsEmpty());
    EXPECT_TRUE(bags[2]->GetContentBox().IsEmpty());
    line->SetShown(true);
    EXPECT_EQ(bags[2]->GetContentBox(), (KOVMathBox2D{{0, 0}, {10, 5}}));
    EXPECT_TRUE(bags[0]->GetContentBox().IsEmpty());

    bags[1]->Empty();
    EXPECT_EQ(line->GetParent(), bags[2].Get());
    // A bag that the line had left can become its parent again, once the others have let it go.
    // With no holder remaining, the parent is null.
    bags[0]->AddChild(line);
    bags[2]->RemoveChild(line.Get());
    EXPECT_EQ(line->GetParent(), bags[0].Get());
    bags[0]->RemoveChild(line.Get());
    EXPECT_EQ(line->GetParent(), nullptr);
}

TEST_F(ViewerTest, WorkAskedBeforeTheNextLookRunsOnceAheadOfTheUpdaterWhenTheSceneIsPickedOrRead)
{
    std::vector<std::string> done;
    viewer.SetSceneUpdater([&] { done.push_back("update"); });
    const auto handle = KOVMake<KOV2DSymbolRep>(Point{10, 10}, KOVSymbol::Square, 2);
    handle->SetManipulator(Name(*handle, "handle").GetObject());
    // This work runs inside the next look, before the updater and the picking itself, which is why
    // the handle it adds is found by that very pick.
    viewer.BeforeNextLook([&] {
        done.push_back("handles");
        viewer.AddRep(handle, KOVViewer::Layer::Overlay);
    });

    // A gesture's end brings the scene up to date without anyone looking at it.
    viewer.UpdateScene();
    EXPECT_THAT(done, ElementsAre("update"));

    EXPECT_THAT(Names(viewer.Pick({10, 10})), ElementsAre("handle"));
    EXPECT_THAT(done, ElementsAre("update", "handles", "update"));

    viewer.BeforeNextLook([&] { done.push_back("again"); });
    // GetLayer counts as a look and uses up the pending work. The rectangle pick after it finds
    // none left and just runs the updater once more.
    viewer.GetLayer(KOVViewer::Layer::Overlay);
    viewer.PickInRectangle(KOVMathBox2D::Between({0, 0}, {20, 20}));
    EXPECT_THAT(done, ElementsAre("update", "handles", "update", "again", "update", "update"));
}

} // namespace
