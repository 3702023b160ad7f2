/*
 * Opens the panels for the funnel, the value orientation and the inserted text, and acts on what
 * they report. Each panel is held in a field of its own, which also keeps a second one of its kind
 * from opening. The funnel and orientation panels share FollowPanel, which decides from the
 * panel's state whether to keep it, and their reports then go on to the father. The text editor is
 * handled apart: OK stores the text and then closes it the way Cancel does.
 */
#include "FunnelModifWnd.h"
#include "KOVDimAgentExt.h"
#include "KOVDimCmdText.h"
#include "KOVDimNotifications.h"
#include "KOVDimensionSkeleton.h"
#include "ValueModifWnd.h"
#include "system/Check.h"

void KOVDimAgentExt::ModifyFunnel()
{
    if (_funnelWindow)
        return;
    _funnelWindow = new FunnelModifWnd(this, nullptr, "FunnelModifWndTitle");
    _funnelWindow->SetVisibility(true);
    Listen<KOVDimAgentFunnelModeNotif>(_funnelWindow, &KOVDimAgentExt::UpdateFunnelModification);
}

void KOVDimAgentExt::UpdateFunnelModification(KOVCommand*, KOVNotification* notification)
{
    if (!FollowPanel(_funnelWindow))
        return;
    // The skeleton takes the new funnel before the handles are refreshed, so that they can follow
    // the new shape.
    if (_skeleton)
        _skeleton->SetFunnelData(GetDimension());
    RefreshHandles();
    SendNotification(GetFather(), notification);
}

void KOVDimAgentExt::DeleteFunnel()
{
    const KOVIDrwDimDimension_var dimension = GetDimension();
    // An empty optional removes the funnel. The menu offers this item only when there are a
    // skeleton and linear extension lines, and both are used here without a test.
    KOVIDrwDimExtensionLineLinear_var(dimension->GetExtensionLine())->SetFunnel(std::nullopt);
    _skeleton->SetFunnelData(dimension);
    EndChange();
}

void KOVDimAgentExt::AdjustValueOrientation()
{
    if (_valueWindow)
        return;
    _valueWindow = new ValueModifWnd(this, nullptr, "ValueModifWndTitle");
    _valueWindow->SetVisibility(true);
    Listen<KOVDimAgentValueOrientationNotif>(_valueWindow, &KOVDimAgentExt::UpdateValueModification);
}

void KOVDimAgentExt::UpdateValueModification(KOVCommand*, KOVNotification* notification)
{
    if (FollowPanel(_valueWindow))
        SendNotification(GetFather(), notification);
}

/// Closes a panel that the user has finished with. False, and safe mode, when it reports without having been answered.
bool KOVDimAgentExt::FollowPanel(KOVOwned<KOVDimModifWnd>& panel)
{
    using enum KOVDimModifWnd::State;
    // The state is copied first, because the panel may be released before the result is worked out
    // from it.
    const KOVDimModifWnd::State state = panel->GetState();
    // An applied panel stays open and can report again, so it alone keeps its callback.
    if (state != Applied)
        RemoveAnalyseNotificationCB(panel);
    if (state == Open)
        ActivateSafeMode();
    else if (state != Applied)
        panel = nullptr;
    return state != Open;
}

void KOVDimAgentExt::EditText(const KOVUnicodeString& editorName)
{
    // Any name other than these two is refused, since the code below treats whatever is not
    // TextBeforeName as the text after.
    if (!KOV_CHECK(!_textEditor) || !KOV_CHECK(editorName == TextBeforeName || editorName == TextAfterName))
        return;
    const KOVIDrwDimValueComponent_var face = GetDimensionFaceComponent();
    if (!KOV_CHECK_HANDLE(face))
        return;

    const KOVDimTexts texts = face->GetTexts();
    _textEditor = new KOVDimCmdText(nullptr, editorName, editorName == TextBeforeName ? texts.before : texts.after);
    _textEditor->SetFather(this);
    _textEditor->SetVisibility(true);
    Listen<KOVDimCmdText::KOVDlgDiaOKNotification>(_textEditor, [this, editorName] { StoreInsertedText(editorName); });
    Listen<KOVDimCmdText::KOVDlgDiaCANCELNotification>(_textEditor, &KOVDimAgentExt::CancelInsertedText);
    Listen<KOVDimCmdText::KOVDlgWindCloseNotification>(_textEditor, &KOVDimAgentExt::CancelInsertedText);
}

void KOVDimAgentExt::StoreInsertedText(const KOVUnicodeString& editorName)
{
    const KOVIDrwDimValueComponent_var face = GetDimensionFaceComponent();
    if (!KOV_CHECK_POINTER(_textEditor) || !KOV_CHECK_HANDLE(face))
        return;
    // Both texts are read afresh and only the edited one is replaced, so the other is written back
    // unchanged.
    KOVDimTexts texts = face->GetTexts();
    (editorName == TextBeforeName ? texts.before : texts.after) = _textEditor->GetTextAndUpdateHistory(editorName);
    face->SetTexts(texts);
    EndChange();
    // No undo step is recorded while the dimension is still being created.
    if (!_creation)
        RecordUndoStep("InsertText.Undo");
    // Comes after the text has been taken, since it releases the editor.
    CancelInsertedText();
}

void KOVDimAgentExt::CancelInsertedText()
{
    if (!KOV_CHECK_POINTER(_textEditor))
        return;
    RemoveAnalyseNotificationCB(_textEditor);
    _textEditor = nullptr;
    AgentInEndPreactivate();
}
