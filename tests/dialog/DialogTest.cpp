/*
 * Drives dialog controls through KOVDlgUser, as a user would, and checks what the controls and a
 * listening command are told. The KOVDlgUser calls find a control by name or path and return an
 * optional text, empty when the input was accepted and otherwise the reason for refusing it, which
 * is why success is written as EXPECT_FALSE. Callbacks append to the fixture's list heard, so one
 * comparison covers both which notifications came and their order. Tests of the menu, the option
 * bar and the passed-on OK start the Listener first, because it provides them.
 */
#include "dialog/FileBox.h"
#include "dialog/Memorising.h"
#include "dialog/Menus.h"
#include "dialog/MessageBoxes.h"
#include "dialog/OptionAgents.h"
#include "dialog/Units.h"
#include "dialog/User.h"
#include "frame/Editor.h"
#include "frame/StateCommand.h"
#include "system/Log.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

namespace {

class BareEditor : public KOVFrmEditor
{};

/// Tells `heard` of its panel's OK, of its option bar and of its menu's items.
class Listener : public KOVStateCommand
{
public:
    Listener(KOVDlgDialog* panel, std::vector<std::string>& heard)
        : KOVStateCommand("Listener"), _panel(panel), _heard(heard)
    {}

    void BuildGraph() override
    {
        // A panel that passes its OK on sends it to GetFather, so the command has to become the
        // father before the button is pressed.
        _panel->SetFather(this);
        _ok->AcceptOnNotify(_panel, _panel->GetDiaOKNotification());
        _bar->AddChoice("Left");
        // AddChoice returns the new choice's index. An unavailable choice keeps its place, so
        // Right is still reported as 2.
        _bar->SetChoiceAvailable(_bar->AddChoice("Centre"), false);
        _bar->AddChoice("Right");
        AddSDOElement(_bar);

        KOVDialogState* state = GetInitialState("Listen");
        // The elements need one common type for the braces to form a range, hence the cast.
        for (KOVDialogAgent* agent : {_ok.Get(), _menu.Get(), static_cast<KOVDialogAgent*>(_bar)})
            state->AddDialogAgent(agent);
        // Both transitions lead back to the same state, so the command goes on listening after
        // each input.
        AddTransition(state, state, IsLastModifiedAgentCondition(_ok),
                      KOVDiaAction([this] { _heard.emplace_back("ok"); }));
        AddTransition(state, state, IsLastModifiedAgentCondition(_bar),
                      KOVDiaAction([this] { _heard.push_back(std::to_string(*_bar->GetCurrentChoice())); }));
    }

    void* SendCommandSpecificObject(const char*, KOVNotification* notification) override
    {
        auto* sizes = new KOVDlgSubMenu(KOVSysDynamicCast<KOVContext>(notification)->GetContextualMenu(), "Size");
        for (const char* name : {"Large", "Small", "", "Bold"}) {
            if (!*name) {
                // The separator splits the radio items into groups: Large and Small take the check
                // from each other, and Bold stands apart.
                new KOVDlgSeparatorItem(sizes, "Rule");
                continue;
            }
            auto* item = new KOVDlgRadioItem(sizes, name);
            // Small is set after Large and so ends up as the checked one of the two. Choosing
            // Large later reports Small off, then Large on.
            item->SetState(true);
            AddAnalyseNotificationCB(item, item->GetRadIModifyNotification(),
                                     [this, item](KOVCommand*, KOVNotification*) {
                                         _heard.push_back(item->GetName() + (item->IsChecked() ? " on" : " off"));
                                     });
        }
        return nullptr;
    }

private:
    KOVDlgDialog* _panel;
    // Refers to the fixture's list, which has to outlive the command.
    std::vector<std::string>& _heard;
    KOVOwned<KOVDialogAgent> _ok = new KOVDialogAgent("ok", AgentBehavior::NoUndo | AgentBehavior::Repeat);
    KOVOwned<KOVDialogAgent> _menu = new KOVDrwContextualMenuAgent("menu");
    KOVOwned<KOVICmdSwitchAgent> _bar = KOVSktAgentFactory::CreateSwitchAgent("Side", "SideResource");
};

class Dialogs : public testing::Test
{
protected:
    Dialogs()
    {
        // Settings and log are global, so they are cleared to keep one test's values out of the
        // next. The members, editor and panel among them, are already built when this body runs.
        KOVSettingRepository::ResetAll();
        KOVLog::Get() = {};
        panel->SetVisibility(true);
    }

    ~Dialogs() override
    {
        // No test deletes the panel, so the weak reference checks that nothing keeps it alive once
        // the editor is closed. Closing here, in the body, means that heard still exists while the
        // command is being ended.
        const KOVWeak<KOVDialog> unowned = panel;
        KOVTransaction::Run([this] { editor->Close(); });
        EXPECT_FALSE(unowned);
    }

    void StartListener()
    {
        KOVTransaction::Run([this] { editor->GetEngine().Start(new Listener(panel, heard)); });
    }

    KOVHandle<BareEditor> editor = KOVMake<BareEditor>();
    KOVDrwMemDialog* panel = new KOVDrwMemDialog(nullptr, "Panel");
    std::vector<std::string> heard;
};

TEST_F(Dialogs, OKReachesTheCommandOnceWhenThePanelPassesItOn)
{
    StartListener();
    panel->AddAnalyseNotificationCB(panel, panel->GetDiaOKNotification(), [this](KOVCommand*, KOVNotification* ok) {
        heard.emplace_back("panel");
        panel->SendNotification(panel->GetFather(), ok);
    });
    EXPECT_FALSE(KOVDlgUser::Press("ok"));
    EXPECT_THAT(heard, ElementsAre("panel", "ok"));

    panel->SetOKSensitivity(false);
    // The refusal names the buttons that can still be pressed.
    EXPECT_THAT(KOVDlgUser::Press("ok"), Optional(HasSubstr("insensitive; expected cancel or close")));
}

TEST_F(Dialogs, HiddenAndInsensitiveControlsRefuse)
{
    auto* frame = new KOVDlgFrame(panel, "Frame");
    auto* first = new KOVDlgCheckButton(frame, "Check");
    auto* second = new KOVDlgCheckButton(panel, "Check");

    // Controls of the same name are numbered from 1: Check[1] is the one in the frame, Check[2]
    // the one directly on the panel. What is set on the frame below reaches the first alone.
    EXPECT_FALSE(KOVDlgUser::Enter("Check[2]", "on"));
    EXPECT_TRUE(second->IsChecked());
    frame->SetSensitivity(false);
    EXPECT_THAT(KOVDlgUser::Press("Frame/Check"), Optional(HasSubstr("Check is insensitive; expected Check[2]")));
    frame->SetVisibility(false);
    EXPECT_THAT(KOVDlgUser::Enter("Check[1]", "on"), Optional(HasSubstr("hidden")));
    panel->SetVisibility(false);
    EXPECT_THAT(KOVDlgUser::Press("Check"), Optional(HasSubstr("there is no button")));
    EXPECT_FALSE(first->IsChecked());
}

TEST_F(Dialogs, AnEditorIsTypedKeyByKey)
{
    auto* field = new KOVDlgEditor(panel, "Field");
    field->SetText("old");
    field->SetMaxTextLength(3);
    field->SetVerifyCallback([](const KOVUnicodeString& text) { return text.find('x') == text.npos; });
    field->SetInputCallback(
        [&](const KOVUnicodeString& text) { heard.push_back(text + std::to_string(field->GetSelection().start)); });

    // The first key replaces the old text, x is turned down by the verify callback and c by the
    // limit of three, so three notifications come. The caret counts characters, not bytes: it is 1
    // after Ø.
    KOVDlgUser::Enter("Field", "Øxabc");
    KOVDlgUser::SelectText("Field", 2, 2);
    // With the caret at 2 in Øab, the backspace removes a and leaves the caret at 1.
    KOVDlgUser::Type("Field", "\b");
    EXPECT_THAT(heard, ElementsAre("Ø1", "Øa2", "Øab3", "Øb1"));

    // The program's own writes: SetText is heard even when it asks not to notify, SetLine never.
    field->SetText("new", false);
    field->SetLine("line");
    EXPECT_THAT(heard, ElementsAre("Ø1", "Øa2", "Øab3", "Øb1", "new0"));
}

TEST_F(Dialogs, ASpinnerHoldsMetresWithinItsRange)
{
    KOVSaveSetting(KOVDraftingOptions, "LengthUnit", "in");
    auto* spinner = new KOVDlgSpinner(panel, "Length");
    KOVPemFrameToolbox::SetLengthUnitToDlgControl(*spinner);
    // Range and step are in millimetres: 254 is the 10 inches named in the refusal. One step down
    // from there is 254 - 10 = 244, read back in metres as 0.244.
    KOVPemFrameToolbox::SetLengthMinMaxStep(*spinner, 0, 254, 10);

    EXPECT_FALSE(KOVDlgUser::Enter("Length", "10"));
    EXPECT_THAT(KOVDlgUser::Enter("Length", "-1"), Optional(HasSubstr("from 0 to 10")));
    EXPECT_FALSE(KOVDlgUser::Enter("Length", "down"));
    EXPECT_NEAR(spinner->GetValue(), 0.244, 1e-12);
}

TEST_F(Dialogs, ListsTakeATextOrANumber)
{
    auto* combo = new KOVDlgCombo(panel, "Combo");
    auto* box = new KOVDlgIconBox(panel, "Box");
    auto* list = new KOVDlgSelectorList(panel, "List");
    for (const char* text : {"a", "0", "c"}) {
        combo->SetLine(text);
        new KOVDlgPushButton(box, text);
        list->AppendLine(text);
    }
    for (const auto& [value, line] : {std::pair("0", 1), {"2", 2}, {"a", 0}}) {
        for (const char* control : {"Combo", "Box", "List"})
            EXPECT_FALSE(KOVDlgUser::Enter(control, value));
        EXPECT_THAT((std::array{combo->GetSelect(), box->GetSelect(), list->GetSelect()}), testing::Each(line));
    }
    EXPECT_TRUE(KOVDlgUser::Enter("Combo", "3"));
    KOVDlgUser::Press("Box/c");
    EXPECT_EQ(box->GetSelect(), 2);
}

TEST_F(Dialogs, ARadioGroupNotifiesTheUncheckedItemFirst)
{
    StartListener();
    EXPECT_FALSE(KOVDlgUser::ChooseMenuItem("Size/Large"));
    EXPECT_THAT(heard, ElementsAre("Small off", "Large on"));
    EXPECT_THAT(KOVDlgUser::ChooseMenuItem("Size"), Optional(HasSubstr("expected Large, Small or Bold")));
}

TEST_F(Dialogs, AnOptionBarValuesItsAgentWhileItIsOnThePalette)
{
    StartListener();
    EXPECT_FALSE(KOVDlgUser::ChooseOption("Side", "Right"));
    EXPECT_THAT(KOVDlgUser::ChooseOption("Side", "Centre"), Optional(HasSubstr("expected Left or Right")));
    EXPECT_THAT(heard, ElementsAre("2"));

    // Ending the command takes its bar off the palette, so even an available choice is refused
    // afterwards.
    KOVTransaction::Run([this] { editor->GetEngine().End(KOVCancelType::Escape); });
    EXPECT_TRUE(KOVDlgUser::ChooseOption("Side", "Left"));
}

TEST_F(Dialogs, MemorisedValuesComeBackSilentlyUnlessAsked)
{
    auto* field = new KOVDrwMemEditor(new KOVDlgFrame(panel, "Frame"), "Field");
    auto* check = new KOVDrwMemCheckButton(panel, "Check");
    field->SetText("kept");
    check->SetState(true);
    // Apply memorises the values, so it comes after they are set. The callback is attached later
    // still, so the first writes can't be heard.
    panel->Apply();
    field->SetInputCallback([this](const KOVUnicodeString& text) { heard.push_back(text); });

    for (const bool notify : {false, true}) {
        field->LoadText("other");
        check->SetState(false);
        panel->Display(false, notify);
        EXPECT_EQ(field->GetText(), "kept");
        EXPECT_TRUE(check->IsChecked());
    }
    // Both rounds restore the text, but only the one that asks for notification is heard. LoadText
    // stays silent in both.
    EXPECT_THAT(heard, ElementsAre("kept"));
    EXPECT_FALSE((new KOVDrwMemEditor(new KOVDrwMemDialog(nullptr, "Other"), "Field"))->RestoreValue());
}

TEST_F(Dialogs, AQuestionTakesThePreparedAnswerOnce)
{
    KOVDlgUser::PrepareAnswer(false);
    // The prepared no serves the first question alone, and the second gets yes. Both are logged.
    for (const auto answer : {KOVDlgNotify::Answer::No, KOVDlgNotify::Answer::Yes})
        EXPECT_EQ(KOVDlgNotify::Show("Box", KOVDlgNotify::Kind::Question, "Go on?"), answer);
    EXPECT_EQ(KOVLog::Get().messages.size(), 2u);
}

TEST_F(Dialogs, TheFileBoxIsAnsweredOnlyWhileShown)
{
    const KOVOwned<KOVIWepDialogBox> box = KOVFileMenuMethods::CreateCurrentDocEnvDialogBox(KOVMainWindow(), "Box");
    panel->AddAnalyseNotificationCB(box, box->GetDiaOKNotification(),
                                    [&](KOVCommand*, KOVNotification*) { heard.push_back(box->GetFileName()); });
    // The box exists but is hidden, so this answer is refused and its name does not reach the
    // callback.
    EXPECT_TRUE(KOVDlgUser::AnswerFileBox("early.svg"));
    box->SetVisibility(true);
    EXPECT_FALSE(KOVDlgUser::AnswerFileBox("plate.svg"));
    EXPECT_THAT(heard, ElementsAre("plate.svg"));
}

} // namespace
