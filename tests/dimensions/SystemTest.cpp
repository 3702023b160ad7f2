/*
 * Builds dimension systems over a row of upright lines and checks what their members measure,
 * where their lines lie and how they behave when the system is moved, lined up, extended, exploded
 * or deleted. A system is declared as s, and its members are reached as s.1 and s.2. The last test
 * drives the line-up engine itself on dimensions that belong to no system.
 */
#include "DimensionTest.h"

#include "system/Error.h"

using namespace testing;

namespace {

class Systems : public DimensionTest
{
protected:
    void SetUp() override { StartOver(); }

    // The lines stand at x = 0, 30, 70 and 72, which is where the distances 30, 40, 70 and 72 come
    // from. This hides the base version, so a test that starts over midway gets the lines again.
    void StartOver()
    {
        DimensionTest::StartOver();
        Play("line a 0 -40 0 0\nline b 30 -40 30 0\nline c 70 -40 70 0\nline near 72 -40 72 0");
    }

    KOVIDrwDimSystemMdl_var System() const { return user->Find("s"); }

    std::vector<double> Levels() const
    {
        std::vector<double> levels;
        for (const Item& dimension : All("dimension"))
            levels.push_back(dimension.Points("line")[0].y);
        return levels;
    }
};

auto Are(const std::vector<double>& numbers)
{
    return Pointwise(DoubleNear(1e-6), numbers);
}

TEST_F(Systems, EachKindMeasuresAndPlacesItsOwnWay)
{
    // Empty values mean that the whole declaration is refused. A stack steps by 10 away from the
    // geometry, from -50 on to -60 when it lies below. Its longest dimension is outermost whatever
    // the order: "a c b" puts 70 at height 20 and 30 at height 10.
    const struct
    {
        const char* declaration;
        std::vector<double> values;
        std::vector<double> levels;
    } cases[] = {
        {"chained a b c at 0 10", {30, 40}, {10, 10}},
        {"cumulated a b c at 0 10", {30, 70}, {10, 10}},
        {"stacked a b c at 0 10", {30, 70}, {10, 20}},
        {"stacked a c b at 0 10", {70, 30}, {20, 10}},
        {"stacked a b c at 0 -50", {30, 70}, {-50, -60}},
        {"chained o b p east measure horizontal at 0 10", {}, {}},
        {"chained o p hole measure horizontal at 0 10", {30, 170}, {10, 10}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.declaration);
        StartOver();
        const std::string line = std::string("dimension-system s ") + each.declaration;
        if (each.values.empty()) {
            EXPECT_THROW(Play(line), replay::Refusal);
            continue;
        }
        Play(line);
        EXPECT_THAT(Numbers("dimension", "value"), Are(each.values));
        EXPECT_THAT(Levels(), Are(each.levels));
        EXPECT_EQ(Only("dimensionSystem").Number("count"), 2);
    }
}

TEST_F(Systems, AStackMovesAsOneAndKeepsTheLongestOutermost)
{
    Play("dimension-system s stacked a 0 -1 b c at 0 10");
    Edit([&] { System()->Move({0, 15}); });
    EXPECT_THAT(Levels(), Are({25, 35}));
    // A plain shift by -75 would give -50 and -40. Beyond the geometry the stack grows the other
    // way, so the longer one ends at -60.
    Edit([&] { System()->Move({0, -75}); });
    EXPECT_THAT(Levels(), Are({-50, -60}));
    Play("undo\nundo");
    EXPECT_THAT(Levels(), Are({10, 20}));

    Named("s.2")->Move({60, 33}, KOVDimMove::LineAndValue);
    KOVIDrwDimLineUp_var(System())->LineUp({0, 12});
    EXPECT_THAT(Points("dimension", "valueAt"), ElementsAre(IsAt(15, 12), IsAt(35, 22)));
}

TEST_F(Systems, AnglesTurnOneWayAboutOneApex)
{
    Play("line back 0 0 -30 -30\ndimension-system s cumulated base ray back at 50 0");
    EXPECT_THAT(Numbers("dimension", "value"), Are({60, 225}));
    EXPECT_NEAR(System()->AddDimension(Selection("mirror"), true)->GetValue()->GetMeasuredValue(), std::atan2(4, 3),
                1e-9);

    // Line c stands at x = 70 and does not pass through the common apex at the origin, so it can't
    // join the angles.
    EXPECT_FALSE(System()->AddDimension(Selection("c")));
    EXPECT_EQ(KOVError::KOVGetLastError()->GetMsgId(), "Error_DimSysAngle");

    // For angles this move changes the radius: the arcs start on the base at x = 50 and afterwards
    // at x = 55.
    System()->Move({0, 5});
    for (const Item& angle : All("dimension"))
        EXPECT_THAT(angle.Points("line")[0], IsAt(55, 0));
}

TEST_F(Systems, CumulatedValuesThatWouldOverlapGetFunnels)
{
    Play("dimension-system s cumulated a near c at 0 10");
    // The values 72 and 70 belong at line ends only 2 apart, so the first gives way to beyond x =
    // 74. With the option at 0 it stays at 72.
    EXPECT_GT(All("dimension")[0].Point("valueAt").x, 74);
    EXPECT_FALSE(All("dimension")[1].Flag("funnel"));

    StartOver();
    Play("set DraftingOptions DrwLineUpAutoFunnel 0\ndimension-system s cumulated a near c at 0 10");
    EXPECT_THAT(All("dimension")[0].Point("valueAt"), IsAt(72, 10));
}

TEST_F(Systems, DimensionsGoWithTheirSystemUnlessItIsExploded)
{
    Play("dimension-system s chained a b c at 0 10");
    Edit([&] { KOVDftModelToolbox::DeleteSpec(System()); });
    EXPECT_THAT(All("dimension"), IsEmpty());
    EXPECT_FALSE(Named("s.1").IsAlive());

    Play("undo");
    // Exploding and deleting share one Edit, so the single undo below brings back both the system
    // and its hold on the dimensions.
    Edit([&] {
        System()->Explode();
        KOVDftModelToolbox::DeleteSpec(System());
    });
    EXPECT_THAT(All("dimension"), SizeIs(2));
    EXPECT_FALSE(KOVDrwDimServices::DimensionInASystem(Named("s.2")));

    Play("undo");
    EXPECT_EQ(KOVDrwDimServices::DimensionInASystem(Named("s.2")), System());
}

TEST_F(Systems, TheEngineLinesUpOnlyWhatIsParallel)
{
    Play("dimension long distance a c at 0 5\ndimension short distance a b at 0 30\ndimension other length a at -10 0");
    KOVHuxLineUpEngine engine;
    engine.SetDimensions({Named("long"), Named("short"), Named("other")});
    EXPECT_FALSE(engine.Align());

    engine.SetReference({5, 12});
    EXPECT_TRUE(engine.Align());
    EXPECT_THAT(Levels(), Are({12, 12, -40}));
    EXPECT_THAT(All("dimension")[2].Points("line")[0], IsAt(-10, -40));

    engine.SetOffsets(7, 7);
    engine.Align();
    // The shorter dimension keeps the reference height of 12 and the longer one moves out by 7 to
    // 19, although it comes first in the list. The third is vertical, and its -40 is merely its
    // lower end.
    EXPECT_THAT(Levels(), Are({19, 12, -40}));
}

} // namespace
