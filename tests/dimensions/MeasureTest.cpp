/*
 * Plays dimension declarations against the fixture's drawing and compares the reported value and
 * text with known numbers, then turns to the type expert, the factory and the curves themselves.
 * Declarations reuse the name d, so StartOver clears the drawing wherever the previous d must be
 * gone. Geometry is changed inside Edit, and a later "undo" brings back the state that the next
 * check builds on. The fit tables at the end need no drawing and are asked for directly.
 */
#include "DimensionTest.h"

using namespace testing;

namespace {

using Type = KOVDrwDimType;
using Mode = KOVDrwDimMeasuringMode;
using Measuring = DimensionTest;

TEST_F(Measuring, EachTypeMeasuresItsGeometry)
{
    // The value is compared as a number and the text exactly, so a row also pins the formatting:
    // 5π is 15.70796 and reads 15.71. The slant spans 30 by 40, hence 50 along itself. With 60
    // degrees between base and ray, the sectors give 180 - 60 = 120, 360 - 60 = 300 and 360 - 120
    // = 240.
    const struct
    {
        const char* declaration;
        double value;
        // An M in front takes the place of a diameter's Ø, while a plain "2x" leaves it and a
        // radius keeps its R even after "6x M". Equal and opposite deviations shrink to one ±, a
        // zero deviation has no sign, and the dual value is 100 / 25.4 = 3.937 inches.
        const char* text;
    } cases[] = {
        {"length slant", 50, "50"},
        {"length slant measure horizontal", 30, "30"},
        {"length slant measure vertical", 40, "40"},
        {"length base p east", 70, "70"},
        {"length oval measure vertical", 20, "20"},
        {"distance o p", 50, "50"},
        {"distance p base", 40, "40"},
        {"distance base top", 25, "25"},
        {"distance hole pin", 50, "50"},
        {"distance hole 215 115 outline pin 225 135 outline", 30, "30"},
        {"distance base hole 200 115 outline", 115, "115"},
        {"distance base oval 100 188 outline", 190, "190"},
        {"distance o hook 30 139 measure vertical", 140, "140"},
        {"distance base top half", 50, "50"},
        {"offset hole ring", 9, "9"},
        {"minimum hole pin", 30, "30"},
        {"minimum base oval", 190, "190"},
        {"angle base ray", 60, "60°"},
        {"angle ray base", 60, "60°"},
        {"angle base ray sector 1", 120, "120°"},
        {"angle base ray sector 4", 300, "300°"},
        {"angle base ray sector 7", 240, "240°"},
        {"radius hole", 15, "R15"},
        {"fillet quarter", 10, "R10"},
        {"tangent-radius hole measure vertical", 15, "R15"},
        {"cylinder-radius base top", 12.5, "R12.5"},
        {"edge-radius base", 50, "R50"},
        {"diameter hole", 30, "Ø30"},
        {"tangent-diameter hole", 30, "Ø30"},
        {"cylinder-diameter base top", 25, "Ø25"},
        {"edge-diameter base", 100, "Ø100"},
        {"cone-diameter slant 29 39 mirror", 80, "Ø80"},
        {"arc-length quarter", 5 * KOVPi, "15.71"},
        {"arc-length hole", 30 * KOVPi, "94.25"},
        {"arc-length hole north east", 7.5 * KOVPi, "23.56"},
        {"curve-length hook follow offset", 70, "70"},
        {"curve-length hook 0 100 p", 30, "30"},
        {"diameter hole before 2x fit H7 after THRU", 30, "2x Ø30 H7 THRU"},
        {"diameter hole before M", 30, "M30"},
        {"diameter hole before \"6x M\"", 30, "6x M30"},
        {"diameter hole before \"6x <THREADPREFIX>\"", 30, "6x M30"},
        {"radius hole before \"6x M\"", 15, "6x M R15"},
        {"distance base top half before Ø", 50, "Ø50"},
        {"distance base top before R", 25, "R25"},
        {"length base tolerance 0.1 -0.1", 100, "100 ±0.1"},
        {"length base tolerance 0.021 0", 100, "100 +0.021/0"},
        {"length base dual", 100, "100 [3.937\"]"},
        // An auxiliary value: its brackets embrace the number and its sign.
        {"diameter hole before ( after )", 30, "(Ø30)"},
        {"angle base ray before ( after )", 60, "(60°)"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.declaration);
        StartOver();
        Play(std::string("dimension d ") + each.declaration);
        EXPECT_NEAR(Only("dimension").Number("value"), each.value, 1e-6);
        EXPECT_EQ(Only("dimension").Text("text"), each.text);
    }
}

TEST_F(Measuring, WhatHasNoSuchDimensionIsRefused)
{
    for (const char* declaration :
         {"radius base", "angle base top", "distance base slant", "distance o base", "offset hole pin", "fillet hole",
          "length o", "minimum base slant", "arc-length hole east east"})
        EXPECT_THROW(Play(std::string("dimension d ") + declaration), replay::Refusal) << declaration;
    // Nothing resets the drawing inside the loop, so this one check would show a dimension left
    // behind by any of the refused declarations.
    EXPECT_THAT(All("dimension"), IsEmpty());
}

// The order of the offered types counts: a full circle leads with the diameter, an arc with the
// radius. Measuring a circle horizontally swaps the centre types for the tangent ones, and a chain
// or a stack leaves Distance alone.
TEST_F(Measuring, TheExpertOffersTypesByGeometryAndMode)
{
    using enum KOVDrwDimType;
    constexpr auto Alone = KOVDrwDimMode::Independent;
    const struct
    {
        std::vector<std::string> elements;
        Mode measuring;
        KOVDrwDimMode mode;
        std::vector<Type> types;
    } cases[] = {
        {{"o"}, Mode::OnElement, Alone, {}},
        {{"base"}, Mode::OnElement, Alone, {Length, DiameterEdge, RadiusEdge}},
        {{"base"}, Mode::Vertical, Alone, {}},
        {{"base"}, Mode::OnElement, KOVDrwDimMode::Chained, {Distance}},
        {{"hole"}, Mode::OnElement, Alone, {DiameterCenter, RadiusCenter, CircularLength}},
        {{"hole"}, Mode::Horizontal, Alone, {DiameterTangent, RadiusTangent, CircularLength}},
        {{"quarter"}, Mode::OnElement, Alone, {RadiusCenter, DiameterCenter, Fillet, CircularLength}},
        {{"oval"}, Mode::OnElement, Alone, {CurvilinearLength, Length}},
        {{"base", "top"}, Mode::OnElement, Alone, {Distance, DiameterCylinder, RadiusCylinder}},
        {{"base", "top"}, Mode::Horizontal, KOVDrwDimMode::Stacked, {Distance}},
        {{"base", "ray"}, Mode::Vertical, Alone, {Angle}},
        {{"p", "hole"}, Mode::OnElement, Alone, {Distance, DistanceMin}},
        {{"hole", "ring"}, Mode::OnElement, Alone, {DistanceOffset, DistanceMin}},
        {{"base", "base"}, Mode::OnElement, Alone, {}},
    };
    for (const auto& each : cases) {
        const KOVAnnSelection first = Selection(each.elements.front());
        const KOVAnnSelection second = Selection(each.elements.back());
        // front() and back() give the same name in a row with one element, so the size decides
        // whether there is a second selection. That keeps {"base"} apart from the pair {"base",
        // "base"}, which has no type.
        KOVAnnDecisionExpert expert({&first, each.elements.size() > 1 ? &second : nullptr});
        expert.SetMode(each.mode);
        ASSERT_TRUE(expert.SetMeasuringMode(each.measuring, nullptr));

        const KOVAnnDecisionExpert::TypeList list = expert.GetTypeList();
        EXPECT_EQ(list.types, each.types) << PrintToString(each.elements);
        // The proposal is 1 even where the list holds a single type, so it does not serve as a
        // zero-based index into types.
        EXPECT_EQ(list.proposed, each.types.empty() ? KOVAnnDecisionExpert::NoProposal : 1);
        EXPECT_FALSE(expert.SetMeasuringMode(Mode::UserDefined, nullptr));
    }
}

TEST_F(Measuring, ADimensionFollowsItsGeometryAndItsDirection)
{
    const KOVAnnSelection line = Selection("slant");
    const KOVAnnSelection reference = Selection("top");
    // The measuring direction is tied to the line top, at 90 degrees to it. While top is
    // horizontal, the slant is measured vertically and gives 40.
    const KOVAnnDirection square(&reference, 90);
    Edit([&] {
        KOVIAnnFactory_var(line.GetView())
            ->CreateDimension({.type = Type::Length,
                               .selections = {&line},
                               .position = {{-10, 0}},
                               .measuringMode = Mode::UserDefined,
                               .direction = &square});
    });
    EXPECT_NEAR(Only("dimension").Number("value"), 40, 1e-9);

    Edit([&] { KOVI2DCurve_var(line.GetGeometry())->SetCurve(KOVMathSegment2D{{5, 0}, {35, 60}}); });
    EXPECT_THAT(Only("dimension").Points("line"), ElementsAre(IsAt(-5, 0), IsAt(-5, 60)));
    Play("undo");
    EXPECT_THAT(Only("dimension").Points("line"), ElementsAre(IsAt(-10, 0), IsAt(-10, 40)));

    // Turning the reference upright makes the measuring direction horizontal, so the slant, itself
    // unchanged by this edit, now gives its width of 30.
    Edit([&] { KOVI2DCurve_var(reference.GetGeometry())->SetCurve(KOVMathSegment2D{{0, 0}, {0, 10}}); });
    EXPECT_NEAR(Only("dimension").Number("value"), 30, 1e-9);
}

TEST_F(Measuring, ALineThatDoesNotFollowStaysAndLostGeometryKeepsTheLastValue)
{
    Play("dimension d length base at 0 20");
    Named()->GetDimensionLine()->SetFollowsGeometry(false);
    const KOVI2DCurve_var base = user->Find("base");
    // Only the height of the dimension line is held: it stays at y = 20 although the base moves,
    // but its end still goes with the base to x = 70.
    Edit([&] { base->SetCurve(KOVMathSegment2D{{0, 5}, {70, 5}}); });
    EXPECT_THAT(Only("dimension").Points("line"), ElementsAre(IsAt(0, 20), IsAt(70, 20)));

    // The undo restores the base of 100 before it is deleted, which is why the value kept below is
    // 100 and not 70.
    Play("undo");
    Edit([&] { KOVDftModelToolbox::DeleteSpec(base); });
    EXPECT_NEAR(Only("dimension").Number("value"), 100, 1e-9);

    StartOver();
    Play("dimension d distance base top");
    // The edit tilts top, so it is no longer parallel to base and there is no distance to measure.
    // The dimension stays, out of date, with its last value of 25.
    Edit([&] { KOVI2DCurve_var(user->Find("top"))->SetCurve(KOVMathSegment2D{{0, 25}, {50, 60}}); });
    EXPECT_TRUE(Only("dimension").Flag("outOfDate"));
    EXPECT_NEAR(Only("dimension").Number("value"), 25, 1e-9);
}

TEST(Fits, DeviationsComeFromTheStandardTables)
{
    // The deviations are given in micrometres and the service answers in millimetres, hence the
    // factor of 1000 below. Sizes 30 and 30.01 pin the edge of a range: 30 still belongs to the
    // lower one with 21, and the slightest excess gets 25.
    const struct
    {
        double size;
        const char* fit;
        double upper;
        double lower;
    } cases[] = {
        {30, "H7", 21, 0}, {30.01, "H7", 25, 0}, {20, "g6", -7, -20}, {50, "F8", 64, 25},
        {10, "k6", 10, 1}, {10, "k8", 22, 0},    {40, "p6", 42, 26},  {12, "js7", 9, -9},
    };
    for (const auto& each : cases) {
        const auto deviations = KOVDrwPropertiesServices::GetToleranceNumFromAlpha(each.size, each.fit);
        ASSERT_TRUE(deviations) << each.fit;
        EXPECT_NEAR(deviations->upper * 1000, each.upper, 1e-9) << each.fit;
        EXPECT_NEAR(deviations->lower * 1000, each.lower, 1e-9) << each.fit;
    }
    // H7 is valid for a size of 30 above, so a refusal here is due to the text: empty, a letter or
    // a grade alone, an unknown letter or grade, or characters left over after the grade.
    for (const char* unknown : {"", "H", "7", "Z7", "H99", "DD7", "H7x"})
        EXPECT_FALSE(KOVDrwPropertiesServices::GetToleranceNumFromAlpha(30, unknown)) << unknown;
    EXPECT_FALSE(KOVDrwPropertiesServices::GetToleranceNumFromAlpha(501, "H7"));
}

} // namespace
