/*
 * Edits a text live: what is typed in the panel goes straight into the text, and Cancel requests
 * an undo unless the panel was answered with OK.
 */
#include "commands/TextCommand.h"

#include "dialog/Controls.h"
#include "drawing/Text.h"

KOVDrwTextCmd::KOVDrwTextCmd(KOVIDrwText_var text, KOVCommandMode mode)
    : KOVStateCommand(ClassName(), AgentBehavior::None, mode), _text(std::move(text))
{}

void KOVDrwTextCmd::BuildGraph()
{
    // Without a live text there is no panel and no answer agent, which is why Cancel tests the
    // agent first.
    if (!_text.IsAlive())
        return;
    _panel = new KOVDlgDialog(nullptr, "TextEditor");
    _panel->SetFather(this);
    _panel->SetTitle(FindResource("Title").value_or(""));
    auto* editor = new KOVDlgEditor(_panel, "Text", KOVDlgEditor::Kind::MultiLine);
    editor->LoadText(_text->GetString());
    // Holds its own handle to the text, not the command.
    editor->SetInputCallback([text = _text](const KOVUnicodeString& typed) { text->SetString(typed); });
    _panel->SetVisibility(true);

    _answerAgent = new KOVDialogAgent("Answer");
    // The close box sends its own notification, not the Cancel button's, so it is listed too.
    for (const char* answer : {KOVDlgDialog::GetDiaOKNotification(), KOVDlgDialog::GetDiaCANCELNotification(),
                               KOVDlgDialog::GetWindCloseNotification()})
        _answerAgent->AcceptOnNotify(_panel, answer);

    KOVDialogState* edit = GetInitialState("Edit");
    edit->AddDialogAgent(_answerAgent);
    // All three answers end the command alike; Cancel tells them apart.
    AddTransition(edit, EndOfCommand, IsOutputSet(_answerAgent));
}

KOVStatusChangeRC KOVDrwTextCmd::Cancel(KOVCommand* from, KOVNotification* notification)
{
    if (!_answerAgent || !_answerAgent->WasValuedBy(KOVDlgDialog::GetDiaOKNotification()))
        ExecuteUndoAtEnd();
    return KOVStateCommand::Cancel(from, notification);
}
