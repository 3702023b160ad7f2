/*
 * Plays short drawing scripts and checks what a view's clipping polygon leaves visible, pickable
 * and editable. Scripts give polygons and elements in the view's coordinates, while drags, picks
 * and drawn curves are on the sheet, so the expected numbers shift by the view's place and, for a
 * ditto, by its scale. Drawing is observed by handing the viewer a recording painter, picking by
 * asking the viewer, and edits by reading the polygon back from the view.
 */
#include "drawing/Editing.h"
#include "drawing/ViewFraming.h"
#include "support/DrawingTest.h"
#include "visualisation/Painter.h"
#include "visualisation/Viewer.h"

#include <dlfcn.h>

using namespace testing;

namespace {

class Clipping : public DrawingTest
{
protected:
    static constexpr const char* clippedView = "view v 0 0 type detail\n line l 10 10 90 40\n"
                                               "clip v 0 0 100 0 100 50 0 50\n";

    // GetDescription has to come first: it gives the point count that sizes the buffer GetPoints
    // fills with x and y in turn, so point i sits at 2i and 2i + 1. The result is in the view's
    // coordinates, and empty when the count is 0.
    std::vector<KOVMathPoint2D> Clip() const
    {
        const KOVIDftFramingDefinition_var framing = user->FindView("v");
        bool framed = false;
        int count = 0;
        KOVIDftFramingDefinition::Kind kind{};
        framing->GetDescription(framed, count, kind);
        std::vector<double> coordinates(2 * static_cast<std::size_t>(count));
        framing->GetPoints(count, coordinates.data());
        std::vector<KOVMathPoint2D> points;
        for (int i = 0; i < count; ++i)
            points.push_back({coordinates[2 * i], coordinates[2 * i + 1]});
        return points;
    }

    // Probes just the sheet point (100, 50), a corner of clippedView's rectangle while its view
    // stands at (0, 0). A test that moves the corner or the view has to probe elsewhere.
    int HandleCount() const
    {
        int handles = 0;
        for (const KOVPickPath& pick : user->Editor().GetViewer().Pick({100, 50}))
            handles += pick.isHandle;
        return handles;
    }
};

/// What the viewer hands a painter, on the sheet.
struct Drawn : KOVRepPainter
{
    void DrawCurve(const KOVMathCurve2D& curve, const KOVPen&) override { curves.push_back(curve); }
    void DrawSymbol(KOVMathPoint2D centre, KOVSymbol, double, const KOVPen&) override { symbols.push_back(centre); }
    void FillPolygon(const std::vector<std::vector<KOVMathPoint2D>>&, const KOVPen&) override {}
    void DrawText(const KOVTextShape& text, const KOVPen&) override
    {
        // Stores the clip depth of this moment: PushClip and PopClip keep clips as a stack, so its
        // size tells how many clips surround the text. Boxes are kept by the text's string; if the
        // same string is drawn twice, the later box stays.
        texts.emplace_back(text.text, clips.size());
        textBoxes[text.text] = text.Placement() * text.LocalBox();
    }
    void DrawImage(const KOVEncodedImage&, const KOVMathTransformation2D&, const KOVPen&) override {}
    void PushClip(const KOVMathRegion2D& region) override { clips.push_back(region); }
    void PopClip() override { clips.pop_back(); }

    // Counts a curve whole or not at all: one whose bounding box sticks out of the given box adds
    // 0. Callers therefore leave a margin around the part they measure.
    double LengthWithin(const KOVMathBox2D& box) const
    {
        double length = 0;
        for (const KOVMathCurve2D& curve : curves)
            length += box.Contains(curve.BoundingBox()) ? curve.Length() : 0;
        return length;
    }

    std::vector<KOVMathCurve2D> curves;
    std::vector<KOVMathPoint2D> symbols;
    /// Each with the number of clips around it.
    std::vector<std::pair<std::string, std::size_t>> texts;
    std::map<std::string, KOVMathBox2D> textBoxes;
    std::vector<KOVMathRegion2D> clips;
};

} // namespace

TEST_F(Clipping, WhatLiesPastThePolygonIsNeitherDrawnNorPicked)
{
    // On the sheet the polygon runs from (200, 100) to (300, 150).
    Play("view v 200 100 type detail\n line across -20 25 150 25\n circle corner 100 50 20\n point far 110 10\n"
         "text outside 120 70 FAR\n text edge 90 30 EDGE\n clip v 0 0 100 0 100 50 0 50\n"
         "view u 200 250 type front\n line whole -50 0 150 0");
    const auto draw = [this] {
        Drawn drawn;
        user->Editor().GetViewer().Draw(drawn);
        return drawn;
    };
    const KOVMathBox2D clip{{200, 100}, {300, 150}};
    const Drawn drawn = draw();

    double inside = 0;
    for (const KOVMathCurve2D& curve : drawn.curves) {
        // View u stands at y 250 and what v shows stays below 200, so height alone tells them
        // apart. u has no clip, and its line must come out at its full length of 200.
        const bool inU = curve.BoundingBox().min.y > 200;
        if (!inU) {
            for (const KOVMathPoint2D point : curve.Tessellate(0.01))
                EXPECT_TRUE(clip.Inflated(1e-6).Contains(point)) << point.x << ", " << point.y;
            inside += curve.Length();
        }
    }
    // The line from edge to edge, and the quarter of the circle that is inside.
    EXPECT_NEAR(inside, 100 + KOVHalfPi * 20, 1e-6);
    EXPECT_NEAR(drawn.LengthWithin({{100, 240}, {400, 260}}), 200, 1e-6);
    EXPECT_THAT(drawn.symbols, IsEmpty());
    // A text that crosses the outline is the painter's to clip.
    EXPECT_THAT(drawn.texts, Contains(Pair("EDGE", 1)));
    EXPECT_THAT(drawn.texts, Not(Contains(Pair("FAR", _))));

    const auto picked = [this](KOVMathPoint2D pointer) { return user->Editor().GetViewer().Pick(pointer).size(); };
    // The line at y 125 goes on to x 350, so (310, 125) is on its hidden part. The circle's centre
    // is the polygon's corner (300, 150): (318, 141.2) is 20.04 from it and (286, 136) is 19.8,
    // both practically on the circle, but just the second lies inside the polygon.
    EXPECT_EQ(picked({250, 125}), 1u);
    EXPECT_EQ(picked({310, 125}), 0u);
    EXPECT_EQ(picked({318, 141.2}), 0u);
    EXPECT_EQ(picked({286, 136}), 1u);

    // Grown, the polygon shows more; undone, less again.
    Play("select v\n drag 300 150 330 160\n escape");
    // The circle now shows up to 10 above its centre: two thirds of it.
    EXPECT_NEAR(draw().LengthWithin({{195, 95}, {335, 165}}), 130 + KOVTwoPi * 20 * 2 / 3, 1e-6);
    EXPECT_EQ(picked({310, 125}), 1u);
    Play("undo");
    EXPECT_NEAR(draw().LengthWithin({{195, 95}, {335, 165}}), 100 + KOVHalfPi * 20, 1e-6);
    Play("redo");
    EXPECT_EQ(picked({310, 125}), 1u);
}

TEST_F(Clipping, ARectangleFindsOnlyWhatShowsInIt)
{
    // A triangle: the line and the text run past its slope, within its box.
    Play("view w 0 0 type detail\n line across 0 80 100 80\n text label 40 50 LABELLABEL\n clip w 0 0 100 0 0 100");
    Drawn drawn;
    user->Editor().GetViewer().Draw(drawn);
    const KOVMathBox2D label = drawn.textBoxes.at("LABELLABEL");
    // The slope is where x + y = 100. The last rectangle below starts at x = 110 - label.min.y, so
    // its corner nearest the triangle has the sum 110 and the whole of it is past the slope. This
    // check makes sure that rectangle has a width.
    ASSERT_GT(label.max.x + label.min.y, 110);
    const auto trapped = [this](const KOVMathBox2D& box) {
        return user->Editor().GetViewer().PickInRectangle(box).size();
    };

    // At y 80 the triangle ends at x = 20. The first rectangle, from 5 to 15, meets the shown part
    // of the line; the second, from 50 to 60, meets a part that is cut off.
    EXPECT_EQ(trapped({{5, 75}, {15, 85}}), 1u);
    EXPECT_EQ(trapped({{50, 75}, {60, 85}}), 0u);
    EXPECT_EQ(trapped({{label.min.x, label.min.y}, {label.min.x + 1, label.max.y}}), 1u);
    EXPECT_EQ(trapped({{110 - label.min.y, label.min.y}, label.max}), 0u);
}

TEST_F(Clipping, APolygonWithoutAreaLetsNothingBeSeen)
{
    // Its points lie on the line, which runs along it.
    Play("view v 100 100 type detail\n line along -10 0 110 0\n text label 50 0 LABEL\n clip v 0 0 50 0 100 0");
    Drawn drawn;
    user->Editor().GetViewer().Draw(drawn);
    // A polygon of no area still counts as a clip and hides everything, instead of being taken for
    // no clip. The pick below aims at (50, 0) in the view, the middle of both line and polygon.
    EXPECT_THAT(drawn.curves, IsEmpty());
    EXPECT_THAT(drawn.texts, IsEmpty());
    EXPECT_THAT(user->Editor().GetViewer().Pick({150, 100}), IsEmpty());
}

TEST_F(Clipping, ADittoOfAClippedDetailShowsWhatTheDetailShows)
{
    // The detail's circle runs past its clip on the right only; the ditto stands at (100, 100), twice as large.
    Play("view v 0 0 type front\n sheet Details detail\n view dv 0 0\n circle c 0 0 10\n"
         "clip dv -20 -20 5 -20 5 20 -20 20\n activate v\n ditto d dv 100 100 scale 2");
    // Scaled by 2 about (100, 100), the circle reaches from x 80 to 120, while the clip's right
    // edge at 5 comes to 110. Widening the clip to 20 brings that edge to 140, and the ditto,
    // itself unchanged, must then show the point at 120.
    EXPECT_TRUE(user->Editor().GetViewer().Pick({120, 100}).empty());
    EXPECT_FALSE(user->Editor().GetViewer().Pick({80, 100}).empty());

    Play("clip dv -20 -20 20 -20 20 20 -20 20");
    EXPECT_FALSE(user->Editor().GetViewer().Pick({120, 100}).empty());
}

TEST_F(Clipping, DraggingACornerKeepsTheOppositeOneAndTheRectangle)
{
    Play(clippedView + std::string("select v\n drag 100 50 120 70"));
    EXPECT_THAT(Clip(), ElementsAre(IsAt(0, 0), IsAt(120, 0), IsAt(120, 70), IsAt(0, 70)));
    EXPECT_THAT(UndoTitles(), ElementsAre("Reshape view clipping"));

    // Pressed on an edge away from the corners, the drag moves the rectangle as a whole by (10,
    // -5) and keeps its 120 by 70. Each drag is an undo step of its own, so the undos below go
    // back one shape at a time.
    Play("drag 50 0 60 -5");
    EXPECT_THAT(Clip(), ElementsAre(IsAt(10, -5), IsAt(130, -5), IsAt(130, 65), IsAt(10, 65)));
    EXPECT_THAT(UndoTitles(), SizeIs(2));

    Play("undo");
    EXPECT_THAT(Clip(), ElementsAre(IsAt(0, 0), IsAt(120, 0), IsAt(120, 70), IsAt(0, 70)));
    Play("undo");
    EXPECT_THAT(Clip(), ElementsAre(IsAt(0, 0), IsAt(100, 0), IsAt(100, 50), IsAt(0, 50)));
}

TEST_F(Clipping, TheHandlesFollowTheViewsPlace)
{
    Play(clippedView + std::string("select v"));
    // The view moves after it was selected, so its handles have to come along: the corner (100,
    // 50) is now at (120, 60) on the sheet. Dragging it by (20, 20) gives (120, 70) in the view's
    // own coordinates.
    KOVDftModelToolbox::FindMakeup(user->FindView("v"))->SetPosition({20, 10});
    Play("drag 120 60 140 80");
    EXPECT_THAT(Clip(), ElementsAre(IsAt(0, 0), IsAt(120, 0), IsAt(120, 70), IsAt(0, 70)));
}

TEST_F(Clipping, OnlyAnUnlockedRectangleHasHandles)
{
    // Each setting follows clippedView in a fresh drawing and keeps a polygon corner at (100, 50),
    // where HandleCount looks: a polygon of five points, a locked view, and a view given no type.
    const char* cases[] = {"clip v 0 0 100 0 100 50 50 60 0 50\n select v", "lock v\n select v",
                           "view u 0 0\n clip u 0 0 100 0 100 50 0 50\n select u"};
    for (const char* setting : cases) {
        SCOPED_TRACE(setting);
        Restart();
        Play(clippedView + std::string(setting));
        EXPECT_EQ(HandleCount(), 0);
    }
    Restart();
    Play(clippedView + std::string("select v"));
    // Shows that the probe does find a handle on the plain rectangle; without this the zeros above
    // would prove nothing.
    EXPECT_GT(HandleCount(), 0);
}

TEST_F(Clipping, AMoveExtensionOnWhatIsNoViewFailsItsCheckAndOffersNoPanel)
{
    Play(clippedView);
    using Creator = KOVBaseUnknown* (*)(KOVBaseUnknown*);
    // RTLD_DEFAULT searches the libraries already loaded and gives null for an unknown name, hence
    // the check before the call.
    const auto create =
        reinterpret_cast<Creator>(dlsym(RTLD_DEFAULT, "CreateBOAKOVIEditMove2DKOVDrwViewEditMove2DExt"));
    ASSERT_NE(create, nullptr);
    const KOVIEditMovePanel_var movable = create(user->Find("l").Get());
    // Creation succeeds on a line too; the refusal shows as a false answer and exactly one failed
    // check.
    ASSERT_TRUE(movable);
    EXPECT_FALSE(movable->CanUseMovePanel());
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("ON POINTER : NULL handler")));
}
