#pragma once

#include "KOV2DTextDialogWindow.h"
#include "drawing/Text.h"
#include "frame/Agent.h"

/// Where a range of the edited text is made current, besides the panel's own record.
enum class KOVTextRangeTargets : unsigned long
{
    None = 0,
    Text = 1,
    Editor = 2,
    Both = Text | Editor
};
KOV_FLAGS(KOVTextRangeTargets);

/// The balloon's panel. Each key typed in its editor changes the text at once; Autofit gives the text the largest
/// standard size at which it fits a fixed frame.
class KOV_EXPORT KOVDrwTextDialogWindow : public KOV2DTextDialogWindow
{
public:
    KOV_RESOURCES("KOVDrwTextDialogWindow", KOVDialog);

    KOVDrwTextDialogWindow(KOVDialog* parent, const KOVString& name);
    ~KOVDrwTextDialogWindow() override;

    void Build() override {}
    void SetText(KOVISpecObject* annotation) override;
    void ResetText() override;
    void Build(PanelType type) override;

    /// Takes editor positions, and keeps them within the text.
    void SetCurrentSubstring(int start, int end, KOVTextRangeTargets targets);
    void AddTextModifyCallback();
    void RemoveTextModifyCallback();

    void OnSelectionChange(KOVCommand*, KOVNotification*, void*);
    void OnTextChange(KOVNotification* notification);
    void OnClose(KOVCommand*, KOVNotification* notification, void*);
    void OnCancel(KOVCommand*, KOVNotification* notification, void*);

    void FitInAnnotation();
    void FitInAnnotationCallBack(KOVCommand*, KOVNotification*, void*) { FitInAnnotation(); }
    /// Leaves both as they are when the text is not shown.
    void GetBoxForText(const KOVIDrwText_var& text, double& height, double& width) const;
    void SetSentivityToFitCheckButton();

    KOVDlgEditor* GetDlgEditor() const { return _editor; }
    const KOVIDrwText_var& GetTextElem() const { return _text; }
    int GetStartPos() const { return _range.first; }
    const int& GetEndPos() const { return _range.last; }
    /// While it is set, as other tools do to edit a link of the text, the panel takes no notice of its editor.
    const bool& GetEditOfAttributeLink() const { return _editingLink; }
    void SetEditOfAttributeLink(bool editing) { _editingLink = editing; }

private:
    bool IsBound() const { return _editor && _text && _subString; }
    void OnTextInput(const KOVUnicodeString& newText);
    bool Delete(KOVTextRange characters);
    void RestoreEditor();
    void RefuseWithBell();
    bool FitsWithin(double diameter) const;
    bool TryFontSize(double size, double diameter);

    KOVOwned<KOVDlgEditor> _editor;
    KOVOwned<KOVDlgCheckButton> _autofit;
    KOVUnicodeString _initialString;
    KOVIDrwText_var _text;
    KOVIDrwSubString_var _subString;
    bool _editingLink = false;
    KOVTextRange _range;
    KOVCallback _subscription = 0;
};
