/*
 * Builds small drawings as XML text, imports them and compares the resulting sheets, views and
 * geometry with that text. View and Sheet produce nested fragments, ImportSheets wraps them in the
 * root element and runs the import, and the tests then query the active drawing. Faults are read
 * from two places: the messages shown to the user and the list of failed checks. The loops call
 * Restart before each import, so that sheets and messages of the previous one don't count.
 */
#include "ImportTest.h"
#include "system/Log.h"

#include <set>

namespace {

using namespace testing;

// The arguments go in as they are, without escaping, so they have to be well-formed unless a test
// wants a fault.
std::string View(const std::string& attributes, const std::string& children = "", const std::string& svg = "")
{
    return "<drwg:View " + attributes + ">" + children + "<drwg:View2DGeometry><svg stroke='black' fill='none'>" + svg +
           "</svg></drwg:View2DGeometry></drwg:View>";
}

std::string Sheet(const std::string& name, const std::string& views)
{
    return "<drwg:Sheet name='" + name + "'>" + views + "</drwg:Sheet>";
}

std::string NameOf(const KOVIAlias_var& object)
{
    return object->GetAlias();
}

class Interchange : public ImportTest
{
protected:
    void ImportSheets(const std::string& sheets) { Import("a.kelvo", "<drwg:Drawing>" + sheets + "</drwg:Drawing>"); }
    static KOVIDrawing_var Drawing() { return KOVDftEditorToolbox::GetActiveWorkingForm(); }

    static std::vector<std::string> SheetNames()
    {
        std::vector<std::string> names;
        for (const KOVISheet_var& sheet : Drawing()->GetSheets())
            names.push_back(NameOf(sheet));
        return names;
    }
};

TEST_F(Interchange, SheetsAndViewsArriveInFileOrderAheadOfTheDetailSheets)
{
    // A detail sheet is present before the import, which lets the test tell insertion ahead of it
    // from appending at the end.
    user->Declare([] { Drawing()->AddSheet("Symbols", true); });
    // The plane's axes need adjusting. u = (0, 2, 0) is brought to length 1, and v = (0, 1, 1)
    // loses its part along u, which leaves (0, 0, 1).
    const std::string placement = "<drwg:Position x='120' y='80'/><drwg:Plane origin='1 2 3' u='0 2 0' v='0 1 1'/>";
    ImportSheets(Sheet("Assembly",
                       View("viewType='MAIN' name='x' scale='3'", placement, "<line x1='1' y1='2' x2='30' y2='40'/>") +
                           View("viewType='BACKGROUND'", "", "<rect x='10' y='10' width='400' height='277'/>")) +
                 Sheet("Parts", View("viewType='FRONT' name='Flange' scale='2.5e-1' angle='0.5'", placement,
                                     "<circle cx='5' cy='6' r='700'/>")));

    EXPECT_THAT(SheetNames(), ElementsAre("Sheet.1", "Assembly", "Parts", "Symbols"));
    EXPECT_EQ(NameOf(Drawing()->GetCurrentSheet()), "Sheet.1");
    EXPECT_EQ(Only("line").view, "Main View");
    EXPECT_THAT(Only("line").Point("to"), IsAt(30, 40));
    // The file gives this view a position, a scale of 3 and the name x. The main view takes none
    // of them.
    EXPECT_TRUE(Drawing()->GetSheets()[1]->GetMainView()->GetViewToSheetMatrix().IsIdentity());
    EXPECT_EQ(Only("polyline").view, "Background View");
    EXPECT_EQ(Only("circle").view, "Flange");
    EXPECT_THAT(Only("circle").Point("centre"), IsAt(5, 6));
    EXPECT_DOUBLE_EQ(Only("circle").Number("radius"), 700);

    const KOVISheet_var parts = Drawing()->GetSheets()[2];
    // The main and background views come first in the sheet, so the imported front view is at
    // index 2.
    const KOVIView_var front = parts->GetViews().at(2);
    EXPECT_EQ(parts->GetCurrentView(), parts->GetMainView());
    EXPECT_EQ(front->GetViewType(), KOVDrwViewType::Front);
    EXPECT_EQ(front->GetViewToSheetMatrix(), KOVMathTransformation2D::Placement({120, 80}, 0.5, 0.25));
    EXPECT_EQ(front->GetPlane(), (KOVMathPlane{{1, 2, 3}, {0, 1, 0}, {0, 0, 1}}));
    // Three views share 100 in whole steps of 33, and a closing 100 makes up the remainder.
    EXPECT_THAT(panel->values, ElementsAre(33, 66, 99, 100));
    EXPECT_THAT(MessageKeys(), IsEmpty());

    // One undo takes back both imported sheets; Symbols was there before and stays.
    Play("undo");
    EXPECT_THAT(SheetNames(), ElementsAre("Sheet.1", "Symbols"));
}

TEST_F(Interchange, UnusableValuesFallBackAndUnnamedViewsAreNamedByTheirType)
{
    // Zero, negative, infinite and NaN values are unusable, as is 1e999, which is too large for a
    // double. Scale 1, angle 0 and the origin stand in for them, which makes the matrix the
    // identity.
    ImportSheets(
        Sheet("S", View("viewType='SECTION CUT' scale='0' angle='nan'") +
                       View("viewType='SECTION CUT' scale='-2' angle='1e999'", "<drwg:Position x='inf' y='1'/>") +
                       View("viewType='TOP' scale='inf'", "<drwg:Title/>")));

    std::vector<std::string> names;
    for (const KOVIView_var& view : Drawing()->GetSheets().at(1)->GetViews()) {
        names.push_back(NameOf(view));
        EXPECT_TRUE(view->GetViewToSheetMatrix().IsIdentity()) << names.back();
    }
    // The first two names belong to the sheet's main and background views. The second view of a
    // type gets a number to keep the names distinct.
    EXPECT_THAT(names, ElementsAre(_, _, "Section cut", "Section cut 2", "Top view"));
    EXPECT_THAT(TakeFailedChecks(), ElementsAre(HasSubstr("Unknown node element on view type")));
    EXPECT_THAT(MessageKeys(), IsEmpty());
}

TEST_F(Interchange, AScriptCantGiveAViewTheNameThatAnImportedViewWasGiven)
{
    Play("view first 300 200");
    ImportSheets(Sheet("S", View("viewType='TOP'")));
    // The import gave this name, not the script, and the script is still refused it. A new name is
    // accepted afterwards, so the import doesn't block further views.
    EXPECT_THROW(Play("view \"Top view\" 100 100"), replay::Refusal);
    Play("view second 100 100");
    EXPECT_THROW(Play("view first 100 100"), replay::Refusal);
}

TEST_F(Interchange, AFaultyViewStopsTheImportAndKeepsWhatCameBefore)
{
    // A case holds the views of sheet B, the failed checks to expect and the reason in the
    // message. The first type is refused for its lower case, since SECTION is in the list.
    const std::tuple<std::string, Matcher<std::vector<std::string>>, std::string> cases[] = {
        {View("viewType='section'"), ElementsAre(HasSubstr("Invalid view type")),
         "view 1 of the sheet B has the type section, which is none of MAIN, BACKGROUND, FRONT, LEFT, RIGHT, TOP, "
         "BOTTOM, REAR, AUXILIARY, ISOMETRIC, SECTION, SECTION CUT, DETAIL and UNFOLDED"},
        {View("viewType='MAIN'", "", "<line x2='5'/>") + "<drwg:View viewType='MAIN'/>",
         ElementsAre(HasSubstr("No SVG node under DrawingViewType")),
         "view 2 of the sheet B has no drwg:View2DGeometry"},
        {View("viewType='MAIN'", "", "<path d='M0 0L'/>"), IsEmpty(),
         "the geometry of view 1 of the sheet B can't be drawn"}};
    for (const auto& [views, checks, reason] : cases) {
        SCOPED_TRACE(views);
        Restart();
        ImportSheets(Sheet("A", View("viewType='MAIN'", "", "<circle r='5'/>")) + Sheet("B", views) + Sheet("C", ""));
        // B is present although one of its views failed. C comes after the fault and isn't read.
        EXPECT_THAT(SheetNames(), ElementsAre("Sheet.1", "A", "B"));
        EXPECT_THAT(MessageKeys(), ElementsAre("ErrorMsg"));
        EXPECT_EQ(KOVLog::Get().messages.at(0).text,
                  "a.kelvo could not be imported in full: " + reason +
                      ". Any sheets that were read before the fault have been kept.");
        EXPECT_THAT(TakeFailedChecks(), checks);
    }
}

TEST_F(Interchange, WhatIsNotADrawingImportsNothingAndSaysWhy)
{
    const std::pair<std::string, std::string> cases[] = {
        {"", "it is empty"},
        {" \n ", "it is empty"},
        {"\x89PNG\r\n\x1a\n\x01\xff", "it is not well-formed XML"},
        {"<drwg:Drawing><a>", "it is not well-formed XML"},
        {"<drwg:Drawing>\n<a></b>\n</drwg:Drawing>", "it is not well-formed XML at line 2"},
        {"<Drawing><a/></Drawing>", "its root element is Drawing, where drwg:Drawing was expected"},
        {"<drwg:Drawing/>", "it holds no sheet"}};
    for (const auto& [content, reason] : cases) {
        SCOPED_TRACE(content);
        Restart();
        Import("a.kelvo", content);
        EXPECT_THAT(SheetNames(), ElementsAre("Sheet.1"));
        EXPECT_THAT(MessageKeys(), ElementsAre("ErrorMsg"));
        // The full stop is part of the comparison: where the reason names no line, it shows that
        // the message names none either.
        EXPECT_THAT(KOVLog::Get().messages.at(0).text,
                    StartsWith("a.kelvo could not be imported in full: " + reason + "."));
        EXPECT_EQ(TakeFailedChecks().size(), 1u);
    }
}

TEST_F(Interchange, EachFailedCheckNamesTheLineThatMakesIt)
{
    std::set<std::string> places;
    // Both elements are spelled as std::string because a braced list in a range loop needs a
    // single type.
    for (const std::string& view : {View("viewType='section'"), std::string("<drwg:View viewType='MAIN'/>")}) {
        Restart();
        ImportSheets(Sheet("A", view));
        const std::vector<std::string> checks = TakeFailedChecks();
        ASSERT_EQ(checks.size(), 1u);
        const std::size_t file = checks[0].find("KOVDrwKelvoImportServices.cpp:");
        ASSERT_NE(file, std::string::npos) << checks[0];
        // The text kept starts at the source file's name. Two different faults have to leave two
        // different entries in the set.
        places.insert(checks[0].substr(file));
    }
    EXPECT_EQ(places.size(), 2u);
}

} // namespace
