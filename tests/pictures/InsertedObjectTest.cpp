#include "PictureTest.h"

#include "commands/EditAdapters.h"
#include "frame/Command.h"
#include "system/Dictionary.h"

using namespace testing;

namespace {

Matcher<std::vector<double>> Near(double first, double second)
{
    return ElementsAre(DoubleNear(first, 1e-9), DoubleNear(second, 1e-9));
}

} // namespace

class InsertedObject : public DrawingTest
{
protected:
    void Insert(const std::string& view = "view v 100 100 scale 2")
    {
        Play(view + "\n embedded e 10 20 40 30\n select e");
    }

    /// Moves it as a manipulator would, by a transformation of the sheet.
    void MoveBy(const KOVMathTransformation2D& total)
    {
        const KOVIEditMove2D_var move = Only("embeddedObject").object;
        ASSERT_TRUE(move.IsAlive());
        const KOVOwned<KOVCommand> agent(move->Translate());
        move->BeginMove({});
        move->Move(total);
    }
};

TEST_F(InsertedObject, MovesByItsFrameAndResizesByItsCorners)
{
    struct Case
    {
        const char* drag;
        KOVMathPoint2D at;
        KOVMathPoint2D size;
        const char* title;
    };
    for (const Case& sample : {Case{"drag 160 170 180 170", {20, 20}, {40, 30}, "Move"},
                               Case{"drag 200 200 100 200", {0, 20}, {10, 30}, "Scale"},
                               Case{"drag 120 140 100 120", {0, 10}, {50, 40}, "Scale"},
                               Case{"drag 200 140 240 100", {10, 0}, {60, 50}, "Scale"}}) {
        SCOPED_TRACE(sample.drag);
        Restart();
        Insert();
        Play(sample.drag);
        const Item object = Only("embeddedObject");
        EXPECT_THAT(NumbersOf(object, "at"), Near(sample.at.x, sample.at.y));
        EXPECT_THAT(NumbersOf(object, "size"), Near(sample.size.x, sample.size.y));
        EXPECT_THAT(UndoTitles(), ElementsAre(sample.title));

        Play("undo");
        EXPECT_THAT(NumbersOf(Only("embeddedObject"), "at"), Near(10, 20));
        EXPECT_THAT(NumbersOf(Only("embeddedObject"), "size"), Near(40, 30));
    }
}

TEST_F(InsertedObject, ACornerBroughtOntoTheOppositeSideKeepsTheLastSizeWithArea)
{
    // Its frame runs from (120, 140) to (200, 200); four steps of 20 mm and 15 mm leave 10 x 7.5 before the last.
    Insert();
    Play("drag 200 200 120 140");
    EXPECT_THAT(NumbersOf(Only("embeddedObject"), "size"), Near(10, 7.5));
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

/// It is held to the bounds that the embedded line holds it to, in its view's units: a drag that would take it beyond
/// them leaves it at the last of its four steps that it could take.
TEST_F(InsertedObject, ADragKeepsItWithinTheBoundsOfADrawingInItsViewsUnits)
{
    struct Case
    {
        const char* view;
        const char* drag;
        KOVMathPoint2D at;
        KOVMathPoint2D size;
        std::vector<std::string> titles;
    };
    // At a scale of 1000 its frame runs from (10100, 20100) to (50100, 50100); the last step would leave 2e-6 x 2e-6.
    for (const Case& sample :
         {Case{"view v 100 100 scale 2", "drag 200 200 1e12 1e12", {10, 20}, {40, 30}, {}},
          Case{"view v 100 100 scale 2", "drag 160 170 1e12 170", {10, 20}, {40, 30}, {}},
          Case{"view v 100 100 scale 1000", "drag 50100 50100 10100.002 20100.002", {10, 20}, {10, 7.5}, {"Scale"}}}) {
        SCOPED_TRACE(sample.drag);
        Restart();
        Insert(sample.view);
        Play(sample.drag);
        const Item object = Only("embeddedObject");
        EXPECT_THAT(NumbersOf(object, "at"), Near(sample.at.x, sample.at.y));
        EXPECT_THAT(NumbersOf(object, "size"),
                    ElementsAre(DoubleNear(sample.size.x, 1e-5), DoubleNear(sample.size.y, 1e-5)));
        EXPECT_EQ(UndoTitles(), sample.titles);
    }
}

/// The host may end the handles' agent at any time; a move after that still places the object.
TEST_F(InsertedObject, AMoveAfterItsHandlesHaveEndedStillPlacesIt)
{
    Insert();
    const KOVIEditMove2D_var move = Only("embeddedObject").object;
    ASSERT_TRUE(move.IsAlive());
    KOVOwned<KOVCommand>(move->Translate());
    Play("click 10 10");
    move->BeginMove({});
    move->Move(KOVMathTransformation2D::Translation({20, 0}));
    EXPECT_THAT(NumbersOf(Only("embeddedObject"), "at"), Near(20, 20));
}

TEST_F(InsertedObject, InATurnedViewATranslationKeepsItsSize)
{
    Insert("view v 100 100 scale 2 angle 30");
    MoveBy(KOVMathTransformation2D::Translation({10, 4}));
    EXPECT_THAT(NumbersOf(Only("embeddedObject"), "size"), Near(40, 30));
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
}

TEST_F(InsertedObject, AMirrorInBothDirectionsKeepsItsSizePositive)
{
    Insert();
    // The frame runs from (120, 140) to (200, 200) on the sheet.
    MoveBy(KOVMathTransformation2D::Scaling(-1, {200, 200}));
    const Item object = Only("embeddedObject");
    EXPECT_THAT(NumbersOf(object, "at"), Near(50, 50));
    EXPECT_THAT(NumbersOf(object, "size"), Near(40, 30));
}

TEST_F(InsertedObject, RefusesToTurn)
{
    Insert();
    MoveBy(KOVMathTransformation2D::Rotation(KOVToRadians(90), {120, 140}));
    EXPECT_THAT(MessageKeys(), ElementsAre("NO_ROTATION"));
    EXPECT_THAT(NumbersOf(Only("embeddedObject"), "at"), Near(10, 20));
    EXPECT_THAT(NumbersOf(Only("embeddedObject"), "size"), Near(40, 30));
}

/// Handles given to what is no inserted object find no placement to stand on, or nothing to stand for: each missing
/// handle is a check of its kind.
TEST_F(InsertedObject, HandlesOnWhatIsNoInsertedObjectCheckTheMissingHandle)
{
    Insert();
    Play("line l 0 0 10 0");
    const KOVIEditMove2D_var object = Only("embeddedObject").object;
    const KOVDictionary::Creator creator = KOVDictionary::FindCreator(*object, "KOVIEditMove2D");
    ASSERT_NE(creator, nullptr);
    // A sketched line has no placement; the handles' own agent is no element of the drawing at all.
    const KOVOwned<KOVCommand> agent(object->Translate());
    for (KOVBaseUnknown* other : {user->Find("l").Get(), static_cast<KOVBaseUnknown*>(agent.Get())}) {
        SCOPED_TRACE(other->IsA());
        auto* move = dynamic_cast<KOVHuxEditMove2DAdapter*>(creator(other));
        ASSERT_NE(move, nullptr);
        KOVOwned<KOVCommand>(move->CreateTranslateManipulator());
        EXPECT_THAT(TakeFailedChecks(), ElementsAre(StartsWith(">> ASSERTION FAILED ON POINTER : NULL handler")));
    }
}
