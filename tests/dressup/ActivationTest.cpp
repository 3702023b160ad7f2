/*
 * Tests the command that switches constraints, groups and sketch geometry on and off, and the
 * script lines that create constraints and groups. The command works on the selection but reaches
 * constraints and groups only in the active view, so the fixture builds views a and b, selects
 * across both and leaves a active. Activity turns the drawing into a list of flags that is
 * compared before and after a command. The last test selects hand-made elements to show how the
 * late type decides what is switched.
 */
#include "drawing/Constraint.h"
#include "frame/Editor.h"
#include "support/DrawingTest.h"
#include "system/Dictionary.h"
#include "visualisation/PathElement.h"

using namespace testing;

class Activation : public DrawingTest
{
protected:
    void SetUp() override
    {
        Play(R"(view a 100 50
                line l1 0 0 40 0
                line l2 0 10 40 10
                point p 5 5
                constraint par Parallelism l1 l2
                fix-together group l1 p
                dimension width length l1 at 20 -10
                view b 300 50
                line m1 0 0 40 0
                line m2 0 10 40 10
                constraint other On m1 m2
                activate a
                select par other group width)");
    }

    std::vector<bool> Activity() const
    {
        std::vector<bool> active;
        for (const Item& item : All()) {
            // Items without the field are skipped, since Flag is only meaningful where it exists.
            // That leaves three flags although four items are selected.
            if (item.Has("active"))
                active.push_back(item.Flag("active"));
        }
        return active;
    }
};

TEST_F(Activation, SwitchesWhatLiesInTheActiveViewAndLeavesTheRest)
{
    for (const char* mode : {"Inactive", "InactiveFromErrorPanel"}) {
        Play(std::string("start KOVDrwActivateFixTogether ") + mode);
        // The two items of view a go inactive; the last flag belongs to the constraint in view b,
        // which is selected too but stays active.
        EXPECT_THAT(Activity(), ElementsAre(false, false, true)) << mode;
        EXPECT_FALSE(IsRunning());
        // The host names the change; the command gives it no title of its own.
        EXPECT_THAT(UndoTitles(), ElementsAre("Deactivate")) << mode;
        // Puts the drawing back for the next mode and takes the title off the undo list, so that
        // each pass finds exactly one.
        Play("undo");
        EXPECT_THAT(Activity(), Each(true));
    }
    // With b active the command reaches only the constraint there, which is active already. The
    // two items of a stay inactive until a is active again.
    Play("start KOVDrwActivateFixTogether Inactive\n activate b\n select par other group\n"
         " start KOVDrwActivateFixTogether Active");
    EXPECT_THAT(Activity(), ElementsAre(false, false, true));
    Play("activate a\n select par other group\n start KOVDrwActivateFixTogether Active");
    EXPECT_THAT(Activity(), Each(true));
}

TEST_F(Activation, AnUnknownModeOrAnEmptySelectionTouchesNothing)
{
    const KOVCommandEntry* entry = KOVDictionary::FindCommand("KOVDrwActivateFixTogether");
    ASSERT_TRUE(entry);
    const KOVString unknown = "Asleep";
    // The factory is called directly, so the command can be examined after it has turned down its
    // argument. It takes a non-const pointer, hence the cast.
    const KOVWeak<KOVCommand> command = entry->factory(const_cast<KOVString*>(&unknown));
    ASSERT_TRUE(command);
    // The constructor has already asked for the command's end, so it never gets to act on the
    // selection.
    EXPECT_TRUE(command->IsDestructionRequested());
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("BOOL IS FALSE")));
    command->RequestDelayedDestruction();
    EXPECT_THAT(Activity(), Each(true));

    // Escape empties the selection first. The single failed check below is a new one, because the
    // earlier call took the first away.
    Play("escape\n start KOVDrwActivateFixTogether Inactive");
    EXPECT_THAT(TakeFailedChecks(), SizeIs(1));
    EXPECT_THAT(Activity(), Each(true));
}

TEST_F(Activation, TheScriptNamesConstraintKindsAsThePanelDoes)
{
    Play("constraint c Coincidence p l1");
    EXPECT_EQ(All("constraint").back().Number("type"), 7);
    EXPECT_THAT(All("constraint").back().Field("legs").value, VariantWith<KOVDescribedValue::List>(SizeIs(2)));
    EXPECT_THROW(Play("constraint d Sideways l1 l2"), std::runtime_error);
    EXPECT_THROW(Play("fix-together g l1"), std::runtime_error);

    // A kind whose legs don't fit is refused with what it takes.
    Play("circle r1 60 0 5\n circle r2 60 20 5");
    // Counted before the refused lines, so that the comparison after the loop shows that none of
    // them left a constraint behind.
    const std::size_t stored = All("constraint").size();
    const std::pair<const char*, const char*> refused[] = {
        {"Parallelism l1", "Parallelism takes two elements; expected two lines"},
        {"Parallelism l1 m1", "m1 lies in another view than l1; expected elements of one view"},
        {"Parallelism l1 l1", "l1 is named twice; expected different elements"},
        {"Radius l1", "Radius does not fit l1; expected a circle"},
        {"Concentricity l1 l2", "expected a point and a circle or two circles"},
        {"Fix l1 l2 p", "Fix takes one element; expected any point or curve"},
        {"Horizontal l1 l2 p", "Horizontal takes one or two elements; expected a line or two points"},
        {"Symmetry r1 r2 p", "expected two points then a line, two lines then a line or two circles then a line"},
        {"MajorRadius r1", "MajorRadius is never applied here; expected another kind"},
    };
    // Each line breaks one rule: the number of elements, one view for all, no element twice,
    // fitting types, or a kind that can be applied. Some complaints are only the end of the
    // message, so a substring is matched.
    for (const auto& [line, complaint] : refused)
        EXPECT_THAT(RefusalOf(std::string("constraint k ") + line), HasSubstr(complaint)) << line;
    EXPECT_EQ(All("constraint").size(), stored);
    // The kind refused for two lines above is accepted for two circles.
    Play("constraint k Concentricity r1 r2");
    EXPECT_EQ(Named("k").Number("type"), 5);

    // A group is refused likewise.
    EXPECT_THAT(RefusalOf("fix-together g l1 l1"), HasSubstr("l1 is named twice"));
    EXPECT_THAT(RefusalOf("fix-together g l1 m1"), HasSubstr("m1 lies in another view than l1"));
    EXPECT_THAT(All("fixTogether"), SizeIs(1));
}

namespace {

/// What another host may put in a drawing: a profile, or geometry projected from a part into a view.
class SketchedGeometry : public KOVIMechanicalProperties, public KOVISketchElement
{
    KOV_CLASS(SketchedGeometry, KOVBaseUnknown);

    // The late type is kept as a pointer, not copied, so it must outlive the element; the test
    // passes literals.
    SketchedGeometry(const char* lateType, KOVIView_var view) : _lateType(lateType), _view(std::move(view)) {}

    const char* GetLateType() const override { return _lateType; }
    KOVIView_var GetView() const override { return _view; }
    void Activate() override { _active = true; }
    void Deactivate() override { _active = false; }
    bool IsActive() const override { return _active; }

private:
    const char* _lateType;
    KOVIView_var _view;
    bool _active = true;
};

} // namespace

TEST_F(Activation, ProfilesAndPlanesAreAlwaysSwitchedProjectedGeometryWhereItsViewIsActive)
{
    // The fixture's constraints lead to their views: par lies in a, other in b.
    const KOVIView_var a = KOVI2DConstraint_var(Named("par").object)->GetView();
    const KOVIView_var b = KOVI2DConstraint_var(Named("other").object)->GetView();
    const std::vector<KOVHandle<SketchedGeometry>> elements = {
        KOVMake<SketchedGeometry>("Profile2DL", b), KOVMake<SketchedGeometry>("Plane2DL", b),
        KOVMake<SketchedGeometry>("SilhouetteGeometry2DL", a), KOVMake<SketchedGeometry>("L14ProjectedGeometry2DL", b),
        KOVMake<SketchedGeometry>("SomethingElse2DL", a)};
    // These elements have no script names to select by, so the selection is filled by hand, after
    // the fixture's own has been emptied.
    KOVCSO* selection = user->Editor().GetCSO();
    selection->Empty();
    for (const KOVHandle<SketchedGeometry>& element : elements)
        selection->AddElement(KOVMake<KOVPathElement>(KOVBaseUnknown_var(element)));

    Play("start KOVDrwActivateFixTogether Inactive");
    std::vector<bool> active;
    for (const KOVHandle<SketchedGeometry>& element : elements)
        active.push_back(element->IsActive());
    // View a is active. The profile and the plane go inactive although they lie in b; the
    // silhouette does because it lies in a. The projected geometry in b stays active, and so does
    // the unknown type, although it lies in a.
    EXPECT_THAT(active, ElementsAre(false, false, false, true, true));
    EXPECT_THAT(TakeFailedChecks(), IsEmpty());
    // Drops the paths to these elements, so that the selection does not hold them beyond the test.
    selection->Empty();
}
