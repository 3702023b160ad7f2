/*
 * Plays tolerance, welding and roughness gestures and checks both the stored symbol, with its
 * text, leader and undo titles, and the primitives that the host draws for it. The parameterised
 * tests run the same gestures for a tolerance and a welding symbol. The drawing tests flatten the
 * representation tree into strokes, each carrying the transformation gathered on the way down, and
 * then recognise compartments, leaders and reference lines by their shape. A point read from a
 * primitive has to go through that transformation before it can be compared with a place in the
 * view. Loops over several cases start again on each pass, since looking up the drawn symbol
 * expects a single one.
 */
#include "AnnotationTest.h"

#include "dialog/Controls.h"
#include "dialog/Lists.h"
#include "dialog/User.h"
#include "drawing/Editing.h"
#include "visualisation/GeoVisu.h"
#include "visualisation/Representation.h"

#include <set>

using namespace testing;

namespace {

struct SymbolKind
{
    const char* command;
    // Also serves as the test instance's name, so it has to be unique and made of letters, digits
    // or underscores.
    const char* kind;
    // Completes the undo titles, as in "Create welding symbol".
    const char* noun;
};

/// Geometric tolerances and welding symbols, made and edited alike.
class SymbolTest : public AnnotationTest, public WithParamInterface<SymbolKind>
{
protected:
    std::vector<std::string> Shown() const { return Texts(GetParam().kind, "text"); }
    std::string Title(const char* verb) const { return std::string(verb) + " " + GetParam().noun; }

    /// Leaves the panel open.
    void Place(KOVMathPoint2D anchor = {20, 10}, KOVMathPoint2D centre = {40, 40})
    {
        user->Start(GetParam().command);
        // The order counts: the first click sets where the leader points, the second where the
        // symbol stands.
        user->Click(anchor);
        user->Click(centre);
    }
};

TEST_P(SymbolTest, ItIsCreatedWithALeaderAndEditedByADoubleClick)
{
    Place();
    Play("enter EnterField 0.1");
    // The text reaches the symbol while the panel is still open, before ok.
    EXPECT_THAT(Shown(), ElementsAre("0.1"));
    Play("press ok");
    EXPECT_FALSE(IsRunning());
    const Item symbol = Only(GetParam().kind);
    EXPECT_THAT(symbol.Point("at"), IsAt(40, 40));
    EXPECT_THAT(symbol.Points("leaders"), ElementsAre(IsAt(20, 10)));
    // The default anchor (20, 10) lies on the edge, so the leader is attached to it and not just
    // to a point.
    EXPECT_EQ(LeaderOf(symbol)->GetAttachedElement(), user->Find("edge"));

    Play("double-click 40 40");
    EXPECT_EQ(KOVSysDynamicCast<KOVDlgEditor>(KOVDlgUser::Find("EnterField"))->GetText(), "0.1");
    Play("enter EnterField 0.2\n press ok");
    EXPECT_THAT(Shown(), ElementsAre("0.2"));
    // A click away from the symbol ends the edit and keeps the text, as ok would.
    Play("double-click 40 40\n enter EnterField 0.3\n click 200 200");
    EXPECT_THAT(Shown(), ElementsAre("0.3"));
    // One creation and two edits give three titles; typing adds none of its own.
    EXPECT_THAT(UndoTitles(), ElementsAre(Title("Create"), Title("Modify"), Title("Modify")));
    Play("undo");
    EXPECT_THAT(Shown(), ElementsAre("0.2"));
}

TEST_P(SymbolTest, CancelOrClosingThePanelTakesTheRunBack)
{
    for (const char* refusal : {"press cancel", "press close"}) {
        // Nothing is drawn at (20, 60), so the leader ends in free space, which the check for no
        // attached element below depends on.
        Place({20, 60}, {40, 80});
        Play(std::string("enter EnterField 5\n") + refusal);
        EXPECT_FALSE(IsRunning());
        EXPECT_THAT(Shown(), IsEmpty()) << refusal;
    }
    Place({20, 60}, {40, 80});
    // Cancelling an edit returns to the text that the last ok confirmed and leaves the symbol
    // standing, whereas cancelling a creation removes it.
    Play("enter EnterField 5\n press ok\n double-click 40 80\n enter EnterField 6\n press cancel");
    EXPECT_THAT(Shown(), ElementsAre("5"));
    EXPECT_FALSE(LeaderOf(Only(GetParam().kind))->GetAttachedElement());
    EXPECT_THAT(UndoTitles(), ElementsAre(Title("Create")));
}

TEST_P(SymbolTest, TakingThePlacingBackClosesThePanelUntilTheSymbolIsPlacedAgain)
{
    Place();
    Play("enter EnterField 0.1\n undo");
    EXPECT_THAT(Shown(), IsEmpty());
    // Undo takes back the placing but not the command, which goes on waiting for a place with its
    // panel closed.
    EXPECT_TRUE(IsRunning());
    EXPECT_FALSE(KOVDlgUser::Find("EnterField"));
    Play("redo");
    EXPECT_TRUE(KOVDlgUser::Find("EnterField"));
    // One click is enough after this undo, because the leader's end from the first click is kept
    // and the command asks just for the place.
    Play("undo\n click 60 60\n enter EnterField 0.2\n press ok");
    const Item symbol = Only(GetParam().kind);
    EXPECT_EQ(symbol.Text("text"), "0.2");
    EXPECT_THAT(symbol.Point("at"), IsAt(60, 60));
    // The placing that was taken back leaves no title; the whole run counts as one creation.
    EXPECT_THAT(UndoTitles(), ElementsAre(Title("Create")));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SymbolTest,
                         Values(SymbolKind{"KOVDftGDTCmd", "tolerance", "geometric tolerance"},
                                SymbolKind{"KOVWeldingCmd", "welding", "welding symbol"}),
                         [](const TestParamInfo<SymbolKind>& info) { return std::string(info.param.kind); });

/// A primitive that the host drew for an annotation, with what leads from its coordinates to the view's.
struct Stroke
{
    KOVHandle<KOVRep> rep;
    // Applied to a point of the primitive, it gives the point in the view.
    KOVMathTransformation2D toView;

    // Null when the primitive is no curve, so callers test the pointer before using it.
    const KOVMathCurve2D* Curve() const
    {
        const auto* curve = dynamic_cast<const KOV2DCurveRep*>(rep.Get());
        return curve ? &curve->GetCurve() : nullptr;
    }
    const KOVTextShape* Text() const
    {
        const auto* text = dynamic_cast<const KOV2DTextRep*>(rep.Get());
        return text ? &text->GetText() : nullptr;
    }
    // Text is ruled out first, so that letters never count as a filled shape.
    bool IsFilled() const { return !Text() && dynamic_cast<const KOV2DPolygonRep*>(rep.Get()); }
    KOVMathBox2D Box() const { return toView * rep->GetBoundingElement(); }
    // Null both for a primitive without a curve and for a curve of another shape, so one stroke
    // can be tried against several shapes in turn.
    template <class Shape>
    const Shape* As() const
    {
        return Curve() ? Curve()->As<Shape>() : nullptr;
    }
};

/// What the host draws for an annotation made by these gestures, and for its leaders.
class DrawnSymbolTest : public AnnotationTest
{
protected:
    std::vector<Stroke> Drawn(const char* kind)
    {
        std::vector<Stroke> strokes;
        // The walk starts with the default transformation, and each bag adds its own matrix on the
        // way down.
        Collect(KOVI2DGeoVisu_var(Only(kind).object)->GiveRep(), {}, strokes);
        return strokes;
    }

    /// The frame's compartments: its upright rectangles, from the left.
    static std::vector<KOVMathBox2D> Compartments(const std::vector<Stroke>& strokes)
    {
        std::vector<KOVMathBox2D> boxes;
        for (const Stroke& stroke : strokes) {
            const auto* outline = stroke.As<KOVMathPolyline2D>();
            if (!outline || !outline->closed || outline->points.size() != 4)
                continue;
            const KOVMathBox2D box = stroke.Box();
            // Four corners alone aren't enough, since flatness is drawn as a slanted outline with
            // four corners too. Each corner has to lie on a left or right side and on a top or
            // bottom side of the box. With corners (0, 0), (3, 0), (4, 2) and (1, 2), the point
            // (3, 0) is on neither x = 0 nor x = 4, so the outline is passed over.
            const bool upright = std::ranges::all_of(outline->points, [&](KOVMathPoint2D corner) {
                const KOVMathPoint2D at = stroke.toView * corner;
                return (Near(at.x, box.min.x) || Near(at.x, box.max.x)) &&
                       (Near(at.y, box.min.y) || Near(at.y, box.max.y));
            });
            if (upright)
                boxes.push_back(box);
        }
        // The order of drawing is not relied on: index 0 is the leftmost compartment, the
        // characteristic's.
        std::ranges::sort(boxes, {}, [](const KOVMathBox2D& box) { return box.min.x; });
        return boxes;
    }

    static std::vector<Stroke> Inside(const std::vector<Stroke>& strokes, const KOVMathBox2D& box)
    {
        std::vector<Stroke> inside;
        // Strict containment leaves out the compartment's own outline, whose box equals the given
        // one.
        std::ranges::copy_if(strokes, std::back_inserter(inside),
                             [&](const Stroke& stroke) { return box.ContainsStrictly(stroke.Box()); });
        return inside;
    }

    /// In the view: the longest open line, since an arrowhead is one too.
    static std::optional<KOVMathPolyline2D> LeaderOf(const std::vector<Stroke>& strokes)
    {
        std::optional<KOVMathPolyline2D> leader;
        double longest = 0;
        for (const Stroke& stroke : strokes) {
            const auto* line = stroke.As<KOVMathPolyline2D>();
            // Starting from 0 and asking for a longer diagonal drops lines without extent, and
            // among equally long lines the first one found stays.
            if (!line || line->closed || stroke.Box().Diagonal() <= longest)
                continue;
            longest = stroke.Box().Diagonal();
            // Replaces an earlier, shorter candidate with an empty line before the points are
            // added.
            leader.emplace();
            for (const KOVMathPoint2D point : line->points)
                leader->points.push_back(stroke.toView * point);
        }
        return leader;
    }

    /// In the view: the solid horizontal line.
    static std::optional<KOVMathSegment2D> ReferenceLineOf(const std::vector<Stroke>& strokes)
    {
        std::optional<KOVMathSegment2D> reference;
        for (const Stroke& stroke : strokes) {
            // A line type that isn't set counts as solid, so only an explicit other type, such as
            // the dashed identification line's, rules a horizontal line out.
            const auto* line = stroke.As<KOVMathSegment2D>();
            if (line && Near(line->start.y, line->end.y) &&
                stroke.rep->GetGraphicAttributeSet().lineType.value_or(KOVLineType::Solid) == KOVLineType::Solid)
                reference = KOVMathSegment2D{stroke.toView * line->start, stroke.toView * line->end};
        }
        return reference;
    }

    static bool Near(double a, double b) { return std::abs(a - b) < 1e-6; }
    // The panel has to be open, since the result of the lookup is dereferenced without a check.
    static KOVDlgEditor& TextField() { return *KOVSysDynamicCast<KOVDlgEditor>(KOVDlgUser::Find("EnterField")); }

private:
    static void Collect(const KOVHandle<KOVRep>& rep, const KOVMathTransformation2D& toView,
                        std::vector<Stroke>& strokes)
    {
        if (KOV2DBagRep* bag = rep->AsBag()) {
            // The bag's matrix stands on the right, so a child's point goes through its own bag
            // first and through the outer bags afterwards. For a bag B inside a bag A, a leaf ends
            // up with A * B.
            for (const KOVHandle<KOVRep>& child : bag->GetChildren())
                Collect(child, toView * bag->GetMatrix(), strokes);
        } else {
            // Bags themselves are not recorded, just the primitives at the ends of the tree.
            strokes.push_back({rep, toView});
        }
    }
};

TEST_F(DrawnSymbolTest, AToleranceFrameHasACompartmentForItsCharacteristicItsToleranceAndEachDatum)
{
    // The bars divide the text into four parts, and so the frame into four compartments.
    Play("start KOVDftGDTCmd\n click 20 10\n click 60 40\n enter EnterField \"⌖|Ø0.1|A|B\"\n press ok");
    const std::vector<Stroke> strokes = Drawn("tolerance");
    const std::vector<KOVMathBox2D> boxes = Compartments(strokes);
    ASSERT_EQ(boxes.size(), 4U);
    KOVMathBox2D frame;
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        frame.Add(boxes[index]);
        EXPECT_NEAR(boxes[index].Height(), boxes[0].Height(), 1e-6);
        if (index > 0) {
            EXPECT_NEAR(boxes[index].min.x, boxes[index - 1].max.x, 1e-6) << "compartments stand side by side";
        }
    }
    EXPECT_NEAR(boxes[0].Width(), boxes[0].Height(), 1e-6) << "the characteristic's compartment is square";
    // The frame as a whole is centred on the second click, not its first compartment.
    EXPECT_THAT(frame.Centre(), IsAt(60, 40));

    // Each text stands in its own compartment; the characteristic is drawn, not written.
    const std::vector<std::vector<std::string>> texts{{}, {"Ø0.1"}, {"A"}, {"B"}};
    // The first list is empty because the characteristic must leave no text behind in its square.
    for (std::size_t index = 0; index < boxes.size(); ++index) {
        std::vector<std::string> written;
        for (const Stroke& stroke : Inside(strokes, boxes[index])) {
            if (stroke.Text())
                written.push_back(stroke.Text()->text);
        }
        EXPECT_EQ(written, texts[index]) << index;
    }

    // Position: a circle with a cross through its centre, at the centre of the compartment.
    std::vector<KOVMathSegment2D> cross;
    std::vector<KOVMathArc2D> circles;
    for (const Stroke& stroke : Inside(strokes, boxes[0])) {
        if (const auto* line = stroke.As<KOVMathSegment2D>())
            cross.push_back({stroke.toView * line->start, stroke.toView * line->end});
        // The arc stays in its own coordinates, which is enough here: it is only asked whether it
        // is a full circle.
        if (const auto* arc = stroke.As<KOVMathArc2D>())
            circles.push_back(*arc);
    }
    const KOVMathPoint2D centre = boxes[0].Centre();
    ASSERT_THAT(circles, SizeIs(1));
    EXPECT_TRUE(circles[0].IsFull());
    ASSERT_THAT(cross, SizeIs(2));
    // A scalar product of zero means that the two lines are perpendicular, whichever way each was
    // drawn.
    EXPECT_NEAR(std::abs((cross[0].end - cross[0].start).Dot(cross[1].end - cross[1].start)), 0, 1e-9);
    // Both lines are halved at the same point, so they cross in the middle and not at an end.
    for (const KOVMathSegment2D& line : cross)
        EXPECT_THAT(KOVMidpoint(line.start, line.end), IsAt(centre.x, centre.y));
}

struct CharacteristicCase
{
    /// Of its button in the tolerance panel.
    const char* name;
    const char* character;
    // These four numbers count the strokes in the square by shape: single segments, arcs,
    // polylines and filled polygons.
    int lines;
    int arcs;
    int outlines;
    int arrowheads;
    /// Of its straight strokes, in whole degrees from the frame's rows, 0 to 179.
    std::set<int> directions;
};

/// In whole degrees from the x axis, 0 to 179.
int DirectionOf(KOVMathPoint2D from, KOVMathPoint2D to)
{
    // A stroke drawn backwards has to give the same direction. An angle of -120 degrees leaves
    // -120 after the first remainder, which keeps its sign in C++; adding 180 gives 60, the same
    // as for the line drawn forwards. An angle of 180 becomes 0.
    const int degrees = static_cast<int>(std::lround(KOVToDegrees(std::atan2(to.y - from.y, to.x - from.x))));
    return (degrees % 180 + 180) % 180;
}

TEST_F(DrawnSymbolTest, EachCharacteristicIsDrawnInItsSquare)
{
    // Straightness, flatness, circularity, cylindricity, the profiles of a line and of a surface, parallelism,
    // perpendicularity, angularity, position, concentricity, symmetry, and the circular and total run-outs.
    // The slanted lines of flatness, cylindricity and parallelism rise at 60 degrees, angularity's at 30, and the
    // run-outs' arrows at 45.
    // Each is chosen by its button, which puts its character first in the text.
    const CharacteristicCase cases[] = {
        {"<STRAIGHTNESS>", "⏤", 1, 0, 0, 0, {0}},    {"<FLATNESS>", "⏥", 0, 0, 1, 0, {0, 60}},
        {"<CIRCULARITY>", "○", 0, 1, 0, 0, {}},      {"<CYLINDRICITY>", "⌭", 2, 1, 0, 0, {60}},
        {"<LINEPROFILE>", "⌒", 0, 1, 0, 0, {}},      {"<SURFACEPROFILE>", "⌓", 1, 1, 0, 0, {0}},
        {"<PARALLELISM>", "∥", 2, 0, 0, 0, {60}},    {"<PERPENDICULAR>", "⊥", 2, 0, 0, 0, {0, 90}},
        {"<ANGULARITY>", "∠", 2, 0, 0, 0, {0, 30}},  {"<POSITION>", "⌖", 2, 1, 0, 0, {0, 90}},
        {"<CONCENTRICITY>", "◎", 0, 2, 0, 0, {}},    {"<SYMMETRY>", "⌯", 3, 0, 0, 0, {0}},
        {"<CIRCULARRUNOUT>", "↗", 1, 0, 0, 1, {45}}, {"<TOTALRUNOUT>", "⌰", 3, 0, 0, 2, {0, 45}}};
    for (const CharacteristicCase& characteristic : cases) {
        StartAgain();
        // The text is typed without a characteristic, so the pressed button has to add one in
        // front along with its bar.
        Play(std::string("start KOVDftGDTCmd\n click 20 10\n click 60 40\n enter EnterField 0.05|A\n press ") +
             characteristic.name);
        EXPECT_EQ(TextField().GetText(), std::string(characteristic.character) + "|0.05|A");
        Play("press ok");
        const std::vector<Stroke> strokes = Drawn("tolerance");
        const std::vector<KOVMathBox2D> boxes = Compartments(strokes);
        // Characteristic, tolerance and one datum make three compartments.
        ASSERT_EQ(boxes.size(), 3U) << characteristic.character;
        EXPECT_NEAR(boxes[0].Width(), boxes[0].Height(), 1e-6) << characteristic.character;
        // The tally starts from zero and is filled from what is drawn, then compared with the
        // expected case.
        CharacteristicCase drawn{characteristic.name, characteristic.character, 0, 0, 0, 0, {}};
        for (const Stroke& stroke : Inside(strokes, boxes[0])) {
            // Directions are a set, so the two parallel lines of parallelism count twice as lines
            // but give the single entry 60.
            if (const auto* line = stroke.As<KOVMathSegment2D>())
                drawn.directions.insert(DirectionOf(line->start, line->end));
            if (const auto* outline = stroke.As<KOVMathPolyline2D>()) {
                // The remainder closes the outline: with four corners, the last edge runs from
                // corner 3 back to corner 0. Opposite edges share a direction, so flatness gives
                // just 0 and 60.
                for (std::size_t corner = 0; corner < outline->points.size(); ++corner)
                    drawn.directions.insert(
                        DirectionOf(outline->points[corner], outline->points[(corner + 1) % outline->points.size()]));
            }
            drawn.lines += stroke.As<KOVMathSegment2D>() ? 1 : 0;
            drawn.arcs += stroke.As<KOVMathArc2D>() ? 1 : 0;
            drawn.outlines += stroke.As<KOVMathPolyline2D>() ? 1 : 0;
            drawn.arrowheads += stroke.IsFilled() ? 1 : 0;
            EXPECT_FALSE(stroke.Text()) << characteristic.character;
        }
        // Tied together, all five tallies are compared at once.
        EXPECT_EQ(std::tie(drawn.lines, drawn.arcs, drawn.outlines, drawn.arrowheads, drawn.directions),
                  std::tie(characteristic.lines, characteristic.arcs, characteristic.outlines,
                           characteristic.arrowheads, characteristic.directions))
            << characteristic.character;
    }
}

TEST_F(DrawnSymbolTest, AChosenCharacteristicTakesThePlaceOfTheOneThatStandsFirst)
{
    // A first part that is a characteristic is replaced, even with spaces round it. Another first
    // part stays and moves back, so "Ø0.1|A|B" becomes "⌖|Ø0.1|A|B". An empty first part is
    // filled, so "|0.1" gains no second bar, and an empty text becomes the character alone. A line
    // break inside a part doesn't end it.
    const std::pair<const char*, const char*> cases[] = {
        {"⏤|0.05|A", "⌖|0.05|A"},
        {" ∥ |0.05", "⌖|0.05"},
        {"Ø0.1|A|B", "⌖|Ø0.1|A|B"},
        {"|0.1", "⌖|0.1"},
        {"", "⌖"},
        {"0.1\n0.2|B", "⌖|0.1\n0.2|B"},
    };
    for (const auto& [typed, chosen] : cases) {
        StartAgain();
        Play("start KOVDftGDTCmd\n click 20 10\n click 60 40");
        TextField().SetText(typed, true);
        Play("press <POSITION>");
        EXPECT_EQ(TextField().GetText(), chosen) << typed;
        // The symbol follows the button at once; ok has not been pressed.
        EXPECT_THAT(Texts("tolerance", "text"), ElementsAre(chosen)) << typed;
    }
    // Editing a tolerance shows its characteristic as chosen, and choosing another keeps the rest of its text.
    Play("press ok\n double-click 60 40");
    const auto* box = KOVSysDynamicCast<KOVDlgIconBox>(KOVDlgUser::Find("CharacteristicBox"));
    ASSERT_TRUE(box);
    // The selection is an index into the box's buttons, so the name has to be looked up among its
    // children.
    EXPECT_EQ(box->GetChildren()[box->GetSelect()]->GetName(), "<POSITION>");
    Play("press <FLATNESS>\n press ok");
    // This is the text of the loop's last case, whose panel was left open and confirmed after the
    // loop.
    EXPECT_THAT(Texts("tolerance", "text"), ElementsAre("⏥|0.1\n0.2|B"));
}

TEST_F(DrawnSymbolTest, AWeldingSymbolsArrowLineMeetsTheEndOfItsReferenceLine)
{
    // The arrow line leaves the end nearer to the joint that it points at.
    for (const double anchor : {20., 90.}) {
        StartAgain();
        user->Start("KOVWeldingCmd");
        user->Click({anchor, 10});
        Play("click 55 40\n enter EnterField \"5 ◺\"\n press ok");
        const std::vector<Stroke> strokes = Drawn("welding");
        const std::optional<KOVMathSegment2D> reference = ReferenceLineOf(strokes);
        const std::optional<KOVMathPolyline2D> arrowLine = LeaderOf(strokes);
        ASSERT_TRUE(reference && arrowLine) << anchor;
        // The symbol is placed at x = 55, between the two anchors, so the nearer end is the left
        // one for 20 and the right one for 90.
        const KOVMathPoint2D nearer = std::abs(reference->start.x - anchor) < std::abs(reference->end.x - anchor)
                                          ? reference->start
                                          : reference->end;
        // The arrow line's points run from the symbol to the joint: it starts at the reference
        // line and ends at the anchor.
        EXPECT_THAT(arrowLine->points.front(), IsAt(nearer.x, nearer.y)) << anchor;
        EXPECT_THAT(arrowLine->points.back(), IsAt(anchor, 10)) << anchor;

        // The reference line lies where the symbol was placed, and the arrow's head is filled.
        EXPECT_NEAR(reference->start.y, 40, 1e-6) << anchor;
        // The fillet's triangle is an outline and not a filled polygon, so the arrowhead is the
        // one filled stroke.
        EXPECT_EQ(std::ranges::count_if(strokes, &Stroke::IsFilled), 1) << anchor;
    }
}

TEST_F(DrawnSymbolTest, AWeldsSymbolIsDrawnOnTheReferenceLineWithItsSizeBesideAndTheIdentificationLineBelow)
{
    const struct
    {
        const char* text;
        bool symbol;
    } cases[] = {{"5 ◺", true}, {"◺ (100)", true}, {"(5)", false}};
    // The first case has a size before the symbol, the second a length after it, and the third no
    // symbol at all.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.text);
        StartAgain();
        Play(std::string("start KOVWeldingCmd\n click 20 10\n click 55 40\n enter EnterField \"") + each.text +
             "\"\n press ok");
        const std::vector<Stroke> strokes = Drawn("welding");
        const std::optional<KOVMathSegment2D> reference = ReferenceLineOf(strokes);
        ASSERT_TRUE(reference);
        const double line = reference->start.y;

        // The fillet's triangle has its upright leg on the left and its other leg on the line.
        std::vector<KOVMathBox2D> triangles;
        std::vector<KOVMathBox2D> letters;
        std::vector<KOVMathSegment2D> dashed;
        for (const Stroke& stroke : strokes) {
            const auto* outline = stroke.As<KOVMathPolyline2D>();
            if (outline && outline->closed && outline->points.size() == 3) {
                const KOVMathBox2D box = stroke.Box();
                triangles.push_back(box);
                // The outline's points have a fixed order: the right angle, the far end of the leg
                // on the line, then the top.
                EXPECT_THAT(stroke.toView * outline->points[0], IsAt(box.min.x, line));
                EXPECT_THAT(stroke.toView * outline->points[1], IsAt(box.max.x, line));
                EXPECT_THAT(stroke.toView * outline->points[2], IsAt(box.min.x, box.max.y));
            }
            if (const KOVTextShape* text = stroke.Text()) {
                EXPECT_THAT(text->text, Not(HasSubstr("◺")));
                letters.push_back(stroke.Box());
                // The letters stand clear of the line, descenders and all.
                const double baseline = stroke.Box().min.y + KOVFontMetrics::Descent * text->height;
                // The box's bottom lies the font's descent below the baseline. Adding that back
                // gives the baseline, and taking off this text's own depth gives the lowest point
                // of its letters, which has to clear the line by more than 0.5.
                EXPECT_GT(baseline - KOVTextDepth(text->text, text->height), line + 0.5);
            }
            const auto* segment = stroke.As<KOVMathSegment2D>();
            // A line type that isn't set does not equal dashed, so the plain reference line stays
            // out of this list.
            if (segment && stroke.rep->GetGraphicAttributeSet().lineType == KOVLineType::Dashed)
                dashed.push_back({stroke.toView * segment->start, stroke.toView * segment->end});
        }
        // The symbol's character is taken out of the text, and what remains is written as a single
        // text.
        ASSERT_EQ(letters.size(), 1U);
        // Without a symbol there is no triangle to measure from, so the checks below, which index
        // the first one, have to be skipped.
        if (!each.symbol) {
            EXPECT_THAT(triangles, IsEmpty());
            EXPECT_THAT(dashed, IsEmpty());
            continue;
        }
        ASSERT_EQ(triangles.size(), 1U);
        EXPECT_NEAR(triangles[0].Height(), 3.5, 1e-6);
        // The size stands a small gap left of the symbol, and the length right of it.
        const double gap = letters[0].max.x < triangles[0].min.x ? triangles[0].min.x - letters[0].max.x
                                                                 : letters[0].min.x - triangles[0].max.x;
        // The gap is measured between facing sides: from the letters' right to the triangle's left
        // for "5 ◺", and the other way round for "◺ (100)".
        EXPECT_GT(gap, 0.2);
        EXPECT_LT(gap, 1.5);
        // A weld on one side of its joint has its identification line, dashed, along the reference line.
        ASSERT_EQ(dashed.size(), 1U);
        EXPECT_NEAR(dashed[0].start.y, dashed[0].end.y, 1e-6);
        EXPECT_LT(dashed[0].start.y, line - 1);
        // The lower and upper ends are compared, so it doesn't matter in which direction either
        // line was drawn.
        EXPECT_NEAR(std::min(dashed[0].start.x, dashed[0].end.x), std::min(reference->start.x, reference->end.x), 1e-6);
        EXPECT_NEAR(std::max(dashed[0].start.x, dashed[0].end.x), std::max(reference->start.x, reference->end.x), 1e-6);
    }
}

TEST_F(DrawnSymbolTest, AnUprightRoughnessSymbolStandsOnItsLeader)
{
    // The symbol is placed without a leader, which a second command then adds with its end at (70,
    // 10).
    Play("start KOVDftRoughCmd\n click 40 40\n press ok\n start KOVLeaderAddCmd\n click 70 10\n escape");
    const std::vector<Stroke> strokes = Drawn("roughness");
    const std::optional<KOVMathPolyline2D> leader = LeaderOf(strokes);
    ASSERT_TRUE(leader);
    EXPECT_EQ(std::ranges::count_if(strokes, &Stroke::IsFilled), 1) << "it ends in a filled arrow on the face";
    ASSERT_THAT(leader->points, SizeIs(3));
    // From the far side of the symbol, under its tick's point, then to the face.
    EXPECT_NEAR(leader->points[0].y, 40, 1e-6);
    EXPECT_NEAR(leader->points[1].y, 40, 1e-6);
    EXPECT_LT(leader->points[0].x, 40);
    // The face lies to the right, so the leader passes under the whole symbol from left to right
    // before it turns down.
    EXPECT_GT(leader->points[1].x, 40);
    EXPECT_THAT(leader->points[2], IsAt(70, 10));
}

TEST_F(AnnotationTest, TheWeldingCommandHasOneNameInBothModes)
{
    Play("start KOVWeldingCmd");
    EXPECT_EQ(user->Editor().GetEngine().GetRunningCommand()->GetName(), "EditingWelding");
    Play("click 20 10\n click 40 40\n press ok\n double-click 40 40");
    // The fallback to an empty name makes a missing command fail the comparison instead of reading
    // an empty optional.
    EXPECT_EQ(user->RunningCommand().value_or(""), "EditingWelding");
}

TEST_F(AnnotationTest, AToleranceEditedWithoutAPathStartsNothing)
{
    Play("start KOVDftGDTCmd\n click 20 10\n click 40 40\n press ok");
    const std::vector<Item> tolerances = All("tolerance");
    ASSERT_EQ(tolerances.size(), 1U);
    // Without a path the edit answers false and reports a failed check, which is taken below, and
    // no command is left running.
    EXPECT_FALSE(KOVIEdit_var(tolerances.front().object)->Activate(nullptr));
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("ON POINTER")));
    EXPECT_FALSE(IsRunning());
}

} // namespace
