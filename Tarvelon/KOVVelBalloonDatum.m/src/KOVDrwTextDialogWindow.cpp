#include "KOVDrwTextDialogWindow.h"

#include "KOVTextInput.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/Standard.h"
#include "drawing/TextRep.h"
#include "frame/Editor.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Environment.h"

#include <algorithm>
#include <cstdio>

namespace {

using Form = KOVIDrwSubString::Form;
using Targets = KOVTextRangeTargets;

constexpr const char* TitleCatalog = "KOVTextDialogWindow";
constexpr int EditorWidth = 10;

std::optional<KOVDrwFrame> FrameOf(const KOVIDrwAnnotationComponent_var& text)
{
    return text ? text->GetFrame() : std::nullopt;
}

} // namespace

KOVDrwTextDialogWindow::KOVDrwTextDialogWindow(KOVDialog* parent, const KOVString& name)
    : KOV2DTextDialogWindow(parent, name, false)
{}

KOVDrwTextDialogWindow::~KOVDrwTextDialogWindow()
{
    RemoveTextModifyCallback();
}

void KOVDrwTextDialogWindow::Build(PanelType type)
{
    using Self = KOVDrwTextDialogWindow;
    _editor = new KOVDlgEditor(this, "EnterField");
    _editor->SetVisibleTextWidth(EditorWidth);
    _editor->SetVisibleTextHeight(1);
    _editor->SetInputCallback([panel = KOVWeak(this)](const KOVUnicodeString& text) {
        if (panel)
            panel->OnTextInput(text);
    });
    AddAnalyseNotificationCB(_editor, _editor->GetEditSelectionChangeNotification(), &Self::OnSelectionChange);

    _autofit = new KOVDlgCheckButton(this, "Autofit");
    AddAnalyseNotificationCB(_autofit, _autofit->GetChkBModifyNotification(), &Self::FitInAnnotationCallBack);

    AddAnalyseNotificationCB(this, GetDiaOKNotification(), &Self::OnClose);
    AddAnalyseNotificationCB(this, GetDiaCANCELNotification(), &Self::OnCancel);
    AddAnalyseNotificationCB(this, GetWindCloseNotification(), &Self::OnCancel);

    const KOVString prefix = type == BalloonModification ? "BalloonModification." : "BalloonCreation.";
    SetTitle(KOVMsgCatalog::BuildMessage(TitleCatalog, prefix + "Title"));
    SetLongHelp(KOVMsgCatalog::BuildMessage(TitleCatalog, prefix + "Help"));
}

void KOVDrwTextDialogWindow::SetText(KOVISpecObject* annotation)
{
    ResetText();
    const KOVIDrwText_var text = annotation;
    const KOVIDrwSubString_var subString = annotation;
    if (!KOV_CHECK_POINTER(annotation) || !KOV_CHECK_HANDLE(text) || !KOV_CHECK_HANDLE(subString))
        return;

    // The editor is filled first, so that this is not taken for the user's input.
    const KOVUnicodeString shown = text->GetString();
    if (_editor)
        _editor->SetText(shown);
    _text = text;
    _subString = subString;
    _initialString = text->GetSavedString();
    SetCurrentSubstring(0, KOVText::GetLengthInChar(shown), Targets::Both);
    AddTextModifyCallback();
    SetSentivityToFitCheckButton();
}

void KOVDrwTextDialogWindow::ResetText()
{
    RemoveTextModifyCallback();
    _subString = nullptr;
    _text = nullptr;
}

void KOVDrwTextDialogWindow::SetCurrentSubstring(int start, int end, KOVTextRangeTargets targets)
{
    const int length = _text ? KOVText::GetLengthInChar(_text->GetString()) : std::numeric_limits<int>::max();
    _range.first = std::clamp(start, 0, length);
    _range.last = std::clamp(end, _range.first, length);
    if (HasAny(targets, Targets::Text) && _subString)
        _subString->SetCurrentRange(_range, Form::Positions);
    if (HasAny(targets, Targets::Editor) && _editor)
        _editor->SetSelection(_range.first, _range.last);
}

void KOVDrwTextDialogWindow::AddTextModifyCallback()
{
    RemoveTextModifyCallback();
    if (const KOVIModelEvents_var events = _text) {
        _subscription = events->GetCallbackManager().AddCallback(
            this, KOVDrwTextNotifUpdate::ClassName(), [this](KOVNotification* update, void*) { OnTextChange(update); });
    }
}

void KOVDrwTextDialogWindow::RemoveTextModifyCallback()
{
    if (const KOVIModelEvents_var events = _text; events && _subscription)
        events->GetCallbackManager().RemoveCallback(std::exchange(_subscription, 0));
}

void KOVDrwTextDialogWindow::OnSelectionChange(KOVCommand*, KOVNotification*, void*)
{
    if (!_editingLink && _editor)
        SetCurrentSubstring(_editor->GetSelection().start, _editor->GetSelection().end, Targets::Text);
}

void KOVDrwTextDialogWindow::OnTextInput(const KOVUnicodeString& newText)
{
    if (!IsBound() || _editingLink)
        return;
    const auto [start, end] = _editor->GetSelection();
    const KOVTextInput input = KOVTextInput::Deduce(newText, {start, end}, _text->GetString(), _range);

    switch (input.kind) {
    case KOVTextInput::Kind::Nothing:
        return;
    case KOVTextInput::Kind::Deletion:
        if (!Delete(*input.range))
            return RefuseWithBell();
        break;
    case KOVTextInput::Kind::Replacement:
        if (input.newPart.find('\t') != KOVUnicodeString::npos)
            return RestoreEditor();
        if (input.range)
            _subString->SetCurrentRange(*input.range, Form::Positions);
        _subString->ReplaceCurrentRange(input.newPart);
        break;
    }
    FitInAnnotation();
    KOVRokVisuEventsToolbox::DispatchModify(_text);
    SetCurrentSubstring(input.selection.first, input.selection.last, Targets::Both);
}

bool KOVDrwTextDialogWindow::Delete(KOVTextRange characters)
{
    _subString->SetCurrentRange(characters, Form::Characters);
    if (_subString->GetCurrentRange(Form::Characters) != characters)
        return false;
    _subString->ReplaceCurrentRange({});
    return true;
}

void KOVDrwTextDialogWindow::RestoreEditor()
{
    _editor->SetText(_text->GetString());
    const KOVTextRange current = _subString->GetCurrentRange(Form::Positions);
    SetCurrentSubstring(current.first, current.last, Targets::Editor);
}

void KOVDrwTextDialogWindow::RefuseWithBell()
{
    _editingLink = true;
    RestoreEditor();
    std::fputc('\a', stderr);
    _editingLink = false;
}

void KOVDrwTextDialogWindow::OnTextChange(KOVNotification* notification)
{
    const auto* update = KOVSysDynamicCast<KOVDrwTextNotifUpdate>(notification);
    if (!update || !IsBound())
        return;
    const KOVUnicodeString text = _text->GetString();
    const int growth = KOVText::GetLengthInChar(text) - KOVText::GetLengthInChar(_editor->GetText());
    const auto [first, last] = _subString->GetCurrentRange(Form::Positions);

    using enum KOVDrwTextNotifUpdate::Origin;
    switch (update->GetNotifOrigin()) {
    case StringReplaced:
        _editor->SetText(text);
        SetCurrentSubstring(first, first, Targets::Both);
        break;
    case SymbolInserted:
        _editor->SetText(text);
        SetCurrentSubstring(first + 1, first + 1, Targets::Both);
        break;
    case RangeChanged:
        SetCurrentSubstring(first, last, Targets::Editor);
        break;
    case PropertiesChanged:
        SetSentivityToFitCheckButton();
        FitInAnnotation();
        SetCurrentSubstring(first, last, Targets::None);
        break;
    case LinkChanged:
        _editingLink = true;
        _editor->SetText(text);
        // The text too: the next key replaces its range, which would otherwise still be the old one.
        SetCurrentSubstring(last + growth, last + growth, Targets::Both);
        break;
    default:
        SetCurrentSubstring(first, last, Targets::None);
    }
    _editingLink = false;
}

void KOVDrwTextDialogWindow::SetSentivityToFitCheckButton()
{
    if (const std::optional<KOVDrwFrame> frame = FrameOf(_text); frame && _autofit)
        _autofit->SetSensitivity(KOVIsFixedFrame(frame->kind));
}

void KOVDrwTextDialogWindow::FitInAnnotation()
{
    const KOVIDrwTextProperties_var properties = _text;
    const std::optional<KOVDrwFrame> frame = FrameOf(_text);
    if (!_autofit || !_autofit->IsChecked() || !properties || !frame || !KOVIsFixedFrame(frame->kind))
        return;

    const double diameter = 2 * frame->size;
    const std::vector<double> sizes = KOVDrwInitFromStdServices::GetStdFontSizeList();
    const auto fits = [&](double size) { return TryFontSize(size, diameter); };
    if (!FitsWithin(diameter)) {
        auto size = sizes.rbegin();
        while (size != sizes.rend() && !fits(*size))
            ++size;
    } else if (const auto tooLarge = std::ranges::find_if_not(sizes, fits); tooLarge != sizes.end()) {
        TryFontSize(tooLarge == sizes.begin() ? *tooLarge : *std::prev(tooLarge), diameter);
    }

    if (const KOVIDrwPropTBManager_var toolbar = KOVFrmEditor::GetCurrentEditor())
        toolbar->Update();
}

bool KOVDrwTextDialogWindow::TryFontSize(double size, double diameter)
{
    KOVIDrwTextProperties_var(_text)->SetFontSize(size);
    KOVRokVisuEventsToolbox::DispatchModify(_text);
    return FitsWithin(diameter);
}

bool KOVDrwTextDialogWindow::FitsWithin(double diameter) const
{
    double height = 0;
    double width = 0;
    GetBoxForText(_text, height, width);
    return std::hypot(width, height) <= diameter;
}

void KOVDrwTextDialogWindow::GetBoxForText(const KOVIDrwText_var& text, double& height, double& width) const
{
    const KOVI2DGeoVisu_var visu = text;
    if (const KOVHandle<KOVDrwCpxText2DBagRep> rep = visu ? visu->GiveRep() : nullptr) {
        height = rep->GetTextBox().Height();
        width = rep->GetTextBox().Width();
    }
}

void KOVDrwTextDialogWindow::OnClose(KOVCommand*, KOVNotification* notification, void*)
{
    // A replayed recording fills the editor without typing in it.
    if (KOVGetEnv("PVN_QLT_IN") && _editor && _text) {
        _text->SetString(KOVUnicodeString(_editor->GetText()));
        FitInAnnotation();
    }
    SendNotification(GetFather(), notification);
}

void KOVDrwTextDialogWindow::OnCancel(KOVCommand*, KOVNotification* notification, void*)
{
    if (_text)
        _text->SetSavedString(_initialString);
    SendNotification(GetFather(), notification);
}
