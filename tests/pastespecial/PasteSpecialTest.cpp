/*
 * Replays the paste special command as a user would drive it, and checks which formats it lists,
 * what it pastes or links, and how it obtains a 3D reference. Scripts given to Play set the
 * clipboard, open windows and press controls; the helpers then read the result from three sides:
 * the live dialog controls, the records of the working form, and the replay's report. Two panels
 * share the stored reference: choosing 3D specifications in the first opens the second, whose
 * choice goes into the drawing before the paste itself. Order matters in the scripts, since a
 * press goes to whichever panel is then in front.
 */
#include "support/DrawingTest.h"

#include "dialog/Controls.h"
#include "dialog/Lists.h"
#include "dialog/User.h"
#include "drawing/Clipboard.h"
#include "drawing/DrawingServices.h"
#include "files/Documents.h"
#include "visualisation/Viewer.h"

using namespace testing;

namespace {

/// A paste or link as the drawing recorded it: its format, whether it links, and the name of its 3D reference.
struct Pasted
{
    std::string format;
    bool link = false;
    std::string reference;

    // Compares all three fields, so an expectation written as Pasted{"Text"} also demands that the
    // record is no link and has no reference.
    bool operator==(const Pasted&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Pasted; without it a failed match would not print the fields in readable form.
void PrintTo(const Pasted& pasted, std::ostream* out)
{
    *out << pasted.format << (pasted.link ? " linked" : " pasted") << " with '" << pasted.reference << "'";
}

class PasteSpecialTest : public DrawingTest
{
protected:
    void SetUp() override { user->folder = ProjectPath("tests/pastespecial/data").string(); }

    // Reads the records from the working form in the order it holds them. A record without a
    // reference gives an empty name, so that it can be compared like the others.
    std::vector<Pasted> AllPasted() const
    {
        std::vector<Pasted> all;
        for (const KOVPasteRecord& record :
             KOVICutAndPastable_var(KOVDftEditorToolbox::GetActiveWorkingForm())->GetPasted()) {
            const KOVHandle<KOVDocument> reference = record.reference;
            all.push_back({record.format->GetName(), record.link, reference ? reference->displayName() : ""});
        }
        return all;
    }

    // The name of the reference stored in the drawing at this moment, whether or not anything was
    // pasted with it; empty when there is none.
    static std::string Reference()
    {
        const KOVHandle<KOVDocument> document = KOVIDrawingServices_var(KOVDftEditorToolbox::GetActiveWorkingForm())
                                                    ->GetNamedObject(KOVIDrawingServices::Reference3DName);
        return document ? document->displayName() : "";
    }

    template <class Control>
    static Control& Shown(const std::string& path)
    {
        // The cast gives null both when nothing is found at the path and when the control there is
        // of another type, so either case ends in the exception below.
        auto* control = dynamic_cast<Control*>(KOVDlgUser::Find(path));
        if (!control)
            throw std::runtime_error("no " + path + " is shown");
        return *control;
    }

    static std::vector<std::string> Lines(const std::string& path)
    {
        // Takes the text of column 0, line by line from the top, so the index of a name in the
        // result is the number that a script passes to "enter".
        auto& list = Shown<KOVDlgMultiList>(path);
        std::vector<std::string> lines;
        for (int line = 0; line < list.GetLineCount(); ++line)
            lines.push_back(list.GetColumnItem(0, line).text);
        return lines;
    }

    // Returns null when no window has the name, and also when the first one that has it is no
    // KOVDlgDialog.
    static KOVDlgDialog* FindWindow(const std::string& name)
    {
        for (KOVDlgWindow* window : KOVDlgUser::GetWindows()) {
            if (window->GetName() == name)
                return dynamic_cast<KOVDlgDialog*>(window);
        }
        return nullptr;
    }
    static bool IsShown(const std::string& window) { return FindWindow(window) != nullptr; }
    /// The report's list of what was pasted, without its spacing.
    std::string ReportedPasted() const
    {
        // With spaces and newlines gone, the key can be sought in one exact spelling. The cut runs
        // from the key to the first closing bracket, that bracket included, which suits a list
        // whose entries hold no list of their own. A report without the key gives an empty string.
        std::string report = replay::Report(*user);
        std::erase_if(report, [](char character) { return character == ' ' || character == '\n'; });
        const std::size_t from = report.find("\"pasted\":");
        return from == std::string::npos ? "" : report.substr(from, report.find(']', from) + 1 - from);
    }
    // The window must be shown, since the result of FindWindow is used without a test; check
    // IsShown with an ASSERT first where that is in doubt.
    static bool CanConfirm(const std::string& window) { return FindWindow(window)->GetOKSensitivity(); }
};

TEST_F(PasteSpecialTest, TheFormatsThatBothOfferAreListedAndOKPastesTheSelectedOne)
{
    Play("clipboard Text KOVPrtCont KOVRA_SPEC\n start KOVDrwPasteSpecialCom");
    EXPECT_THAT(Lines("DrwFormatList"), ElementsAre("Unformatted text", "3D specifications"));
    EXPECT_EQ(Shown<KOVDlgMultiList>("DrwFormatList").GetSelect(), 0);
    EXPECT_TRUE(Shown<KOVDlgRadioButton>("Paste").IsChecked());
    // The clipboard line lacks the word "link", which is what makes linking available in the later
    // tests.
    EXPECT_FALSE(Shown<KOVDlgRadioButton>("PasteLink").GetSensitivity());
    EXPECT_EQ(Prompt(), "Choose the format in which to paste");

    Play("press ok");
    EXPECT_EQ(user->Editor().GetViewer().GetCursor(), KOVCursor::Busy);
    EXPECT_FALSE(IsRunning());
    EXPECT_FALSE(IsShown("PasteSpecial"));
    EXPECT_THAT(AllPasted(), ElementsAre(Pasted{"Text"}));
    EXPECT_THAT(UndoTitles(), ElementsAre("Paste special"));
    Play("undo");
    EXPECT_THAT(AllPasted(), IsEmpty());
}

TEST_F(PasteSpecialTest, ThreeDSpecificationsAreRefusedUntilTheDrawingHasAReference)
{
    Play(R"(clipboard Text KOVPrtCont KOVRA_SPEC
            start KOVDrwPasteSpecialCom
            enter DrwFormatList 1)");
    // An ASSERT, because CanConfirm below would otherwise go through a null window.
    ASSERT_TRUE(IsShown("Define3DReference"));
    EXPECT_THAT(Lines("listOf3DRef"), IsEmpty());
    EXPECT_FALSE(CanConfirm("Define3DReference"));

    // This cancel closes the reference panel alone. The command goes on, so the next "press ok"
    // reaches the paste special panel, where the missing reference is reported and the command
    // ends without pasting.
    Play("press cancel");
    EXPECT_FALSE(IsShown("Define3DReference"));
    EXPECT_TRUE(IsRunning());
    Play("press ok");
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVCCPDrwSpecialno3DRef"));
    EXPECT_THAT(AllPasted(), IsEmpty());
    EXPECT_FALSE(IsRunning());
}

TEST_F(PasteSpecialTest, TheDocumentOfAWindowBecomesTheReferenceOfThePastedSpecifications)
{
    Play(R"(window part Bracket
            window product Engine
            window part Bracket
            clipboard Text KOVRA_SPEC
            start KOVDrwPasteSpecialCom
            enter DrwFormatList 1)");
    // Windows are listed in the order they were opened, and two documents of the same name keep a
    // line each.
    EXPECT_THAT(Lines("listOf3DRef"), ElementsAre("Bracket", "Engine", "Bracket"));
    Play("enter listOf3DRef 0");
    // Choosing a line stores the reference at once, before OK is pressed in either panel.
    EXPECT_EQ(Reference(), "Bracket");
    EXPECT_TRUE(CanConfirm("Define3DReference"));
    // The first OK closes the reference panel, the second pastes.
    Play("press ok\n press ok");
    EXPECT_THAT(AllPasted(), ElementsAre(Pasted{"KOVRA_SPEC", false, "Bracket"}));
    EXPECT_EQ(ReportedPasted(), R"("pasted":[{"format":"KOVRA_SPEC","link":false,"reference":"Bracket"}])");
    EXPECT_THROW(Play("window drawing Bracket"), replay::Refusal);

    // Cancelling the panel later keeps the reference that the drawing had before it opened.
    Play(R"(start KOVDrwPasteSpecialCom
            enter DrwFormatList 1
            press cancel
            press ok)");
    EXPECT_THAT(AllPasted(),
                ElementsAre(Pasted{"KOVRA_SPEC", false, "Bracket"}, Pasted{"KOVRA_SPEC", false, "Bracket"}));

    // So does cancelling after another choice; OK on the same line twice stores it once.
    Play(R"(start KOVDrwPasteSpecialCom
            enter DrwFormatList 1
            enter listOf3DRef 1)");
    // The new choice replaces Bracket straight away, so the cancel that follows has to put the
    // earlier reference back rather than merely drop a pending one.
    EXPECT_EQ(Reference(), "Engine");
    Play("press cancel");
    EXPECT_EQ(Reference(), "Bracket");
    Play("escape");
}

TEST_F(PasteSpecialTest, TheReferencePanelOpensOnceAndClosesWithPasteSpecialKeepingItsChoice)
{
    Play(R"(window part Bracket
            clipboard Text KOVRA_SPEC
            start KOVDrwPasteSpecialCom
            enter DrwFormatList 1
            enter DrwFormatList 0
            enter DrwFormatList 1
            enter listOf3DRef 0)");
    // A function rather than a value, because the windows are read twice: while both panels are
    // open and after the escape.
    const auto windows = [] {
        std::vector<std::string> names;
        for (const KOVDlgWindow* window : KOVDlgUser::GetWindows())
            names.push_back(window->GetName());
        return names;
    };
    EXPECT_THAT(windows(), UnorderedElementsAre("PasteSpecial", "Define3DReference"));
    Play("escape");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(windows(), IsEmpty());
    // Escape ends the whole command and keeps the choice, unlike cancelling the reference panel,
    // which restores what was stored before it opened.
    EXPECT_EQ(Reference(), "Bracket");
}

TEST_F(PasteSpecialTest, CancellingTheReferencePanelForgetsWhatItStored)
{
    Play(R"(window product Engine
            clipboard KOVRA_SPEC
            start KOVDrwPasteSpecialCom
            enter DrwFormatList 0
            enter listOf3DRef 0
            press close)");
    // Closing the window counts as cancelling it. The drawing had no reference before the panel
    // opened, so going back to that state leaves none.
    EXPECT_EQ(Reference(), "");
    EXPECT_TRUE(IsRunning());
    Play("press ok");
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVCCPDrwSpecialno3DRef"));
}

TEST_F(PasteSpecialTest, AClipboardThatOffersALinkCanBeLinkedOrPasted)
{
    Play("clipboard Text link\n start KOVDrwPasteSpecialCom");
    EXPECT_TRUE(Shown<KOVDlgRadioButton>("PasteLink").GetSensitivity());
    Play("enter PasteLink on");
    EXPECT_THAT(Lines("DrwFormatList"), ElementsAre("Unformatted text"));
    Play("enter Paste on");
    EXPECT_THAT(Lines("DrwFormatList"), ElementsAre("Unformatted text"));
    Play("enter PasteLink on\n press ok");
    EXPECT_THAT(AllPasted(), ElementsAre(Pasted{"Text", true}));

    // Back in paste mode after linking, the list is the paste list, and OK pastes.
    Play(R"(clipboard Text KOVRA_SPEC link
            start KOVDrwPasteSpecialCom
            enter PasteLink on
            enter Paste on)");
    EXPECT_THAT(Lines("DrwFormatList"), ElementsAre("Unformatted text", "3D specifications"));
    // Activating a line does what OK does.
    Play("enter DrwFormatList 0\n press DrwFormatList");
    EXPECT_FALSE(IsRunning());
    EXPECT_THAT(AllPasted(), ElementsAre(Pasted{"Text", true}, Pasted{"Text", false}));
    // The report leaves out the "reference" key for a paste that has none, where AllPasted gives
    // an empty name.
    EXPECT_EQ(ReportedPasted(), R"("pasted":[{"format":"Text","link":true},{"format":"Text","link":false}])");
}

TEST_F(PasteSpecialTest, WhatFitsNothingWaitsHiddenAndSpecificationsAloneStillNeedAReference)
{
    // Part content is never listed, for a paste or a link, nor is a format that the drawing does not take.
    Play("clipboard KOVPrtCont link\n start KOVDrwPasteSpecialCom");
    // With nothing to list, the command keeps running without a window, so the script must escape
    // before it sets another clipboard and starts again.
    EXPECT_FALSE(IsShown("PasteSpecial"));
    EXPECT_TRUE(IsRunning());
    Play("escape\n clipboard Picture\n start KOVDrwPasteSpecialCom");
    EXPECT_FALSE(IsShown("PasteSpecial"));
    Play("escape\n clipboard KOVRA_SPEC KOVPrtCont link\n start KOVDrwPasteSpecialCom");
    EXPECT_THAT(Lines("DrwFormatList"), ElementsAre("3D specifications"));
    // The single line is selected from the start and is never entered, so no reference was chosen
    // before OK, and the paste is refused.
    Play("press ok");
    EXPECT_THAT(MessageKeys(), ElementsAre("KOVCCPDrwSpecialno3DRef"));
    EXPECT_THAT(AllPasted(), IsEmpty());
}

TEST_F(PasteSpecialTest, ABrowsedPartOrProductIsListedLastSelectedAndStored)
{
    Play(R"(window part Bracket
            clipboard KOVRA_SPEC
            start KOVDrwPasteSpecialCom
            enter DrwFormatList 0
            press browserPushBtn)");
    ASSERT_TRUE(KOVDlgUser::IsFileBoxOpen());
    Play("file gear.KOVProduct");
    EXPECT_FALSE(KOVDlgUser::IsFileBoxOpen());
    EXPECT_THAT(Lines("listOf3DRef"), ElementsAre("Bracket", "gear.KOVProduct"));
    EXPECT_EQ(Shown<KOVDlgMultiList>("listOf3DRef").GetSelect(), 1);
    EXPECT_EQ(Reference(), "gear.KOVProduct");

    // The name alone does not decide: notes.KOVPart.txt merely contains a part's ending, while
    // shaft.KOVPart has the right one and is refused as well. A refused file closes the box and
    // leaves the list as it was.
    for (const char* ignored : {"notes.txt", "shaft.KOVPart", "notes.KOVPart.txt"}) {
        Play("press browserPushBtn");
        Play(std::string("file ") + ignored);
        EXPECT_FALSE(KOVDlgUser::IsFileBoxOpen()) << ignored;
        EXPECT_THAT(Lines("listOf3DRef"), ElementsAre("Bracket", "gear.KOVProduct")) << ignored;
    }
    // Choosing Bracket again after files that were refused stores Bracket, not the document of a refused file.
    Play("enter listOf3DRef 0");
    EXPECT_EQ(Reference(), "Bracket");

    // Pressing the button twice still takes one cancel to close the file box. That cancel leaves
    // the reference panel open, which is why two OKs follow.
    Play("press browserPushBtn\n press browserPushBtn\n press cancel");
    EXPECT_FALSE(KOVDlgUser::IsFileBoxOpen());
    Play("press ok\n press ok");
    EXPECT_THAT(AllPasted(), ElementsAre(Pasted{"KOVRA_SPEC", false, "Bracket"}));
}

} // namespace
