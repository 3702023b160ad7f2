/*
 * Checks which late types count as simple texts or annotation components, then plays "old"
 * declarations and reads the resulting items back, together with the refusals for an unknown kind
 * and for a locked view.
 */
#include "AnnotationTest.h"

#include "drawing/Migration.h"
#include "system/Dictionary.h"

using namespace testing;

namespace {

using OlderAnnotationTest = AnnotationTest;

TEST_F(OlderAnnotationTest, ATextIsASimpleTextAndAnAnnotationAsADimensionIs)
{
    for (const char* kind : {"DrwText", "DrwBalloon", "DrwDatumTarget"}) {
        EXPECT_TRUE(KOVDictionary::IsLateTypeAKindOf(kind, "DrwSimpleText")) << kind;
        EXPECT_TRUE(KOVDictionary::IsLateTypeAKindOf(kind, "DrwAnnotationComponent")) << kind;
    }
    EXPECT_TRUE(KOVDictionary::IsLateTypeAKindOf("DrwDimension", "DrwAnnotationComponent"));
    EXPECT_FALSE(KOVDictionary::IsLateTypeAKindOf("DrwDimension", "DrwSimpleText"));
}

TEST_F(OlderAnnotationTest, AScriptDeclaresThemAndTheyReportThemselvesOld)
{
    Play("old balloon ob 100 80 7\n old datum-target ot 150 80 A4\n old balloon empty 10 80");
    EXPECT_EQ(Only("datumTarget").Text("lower"), "A4");
    EXPECT_TRUE(Only("datumTarget").Flag("old"));
    // A balloon declared without a last argument gets an empty text instead of a refusal.
    EXPECT_THAT(Texts("balloon", "text"), ElementsAre("7", ""));
    EXPECT_TRUE(All("balloon").front().Flag("old"));
    EXPECT_THAT(Only("datumTarget").Point("at"), IsAt(150, 80));
    EXPECT_TRUE(UndoTitles().empty());

    EXPECT_THROW(Play("old roughnes r 0 0"), replay::Refusal);
    // The lock comes last, since the declarations above would be refused after it.
    Play("lock \"Main View\"");
    EXPECT_THROW(Play("old balloon locked 0 0 1"), replay::Refusal);
}

} // namespace
