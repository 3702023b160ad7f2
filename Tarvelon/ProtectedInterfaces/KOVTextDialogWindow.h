#pragma once

#include "KOV2DTextDialogWindow.h"
#include "drawing/SimpleText.h"
#include "frame/Agent.h"

class KOVTextLineSegments;

/// The panel of two kinds of annotation. For a datum feature it is a two-character editor whose every key becomes the
/// label. For a plain text it is an editor of many lines with a box of drafting symbols, each line being one line of
/// the text; every key reaches the text at once, and Cancel puts its lines back as they were.
class KOV_EXPORT KOVTextDialogWindow : public KOV2DTextDialogWindow
{
public:
    KOV_RESOURCES("KOVTextDialogWindow", KOVDrwMemDialog);

    KOVTextDialogWindow(KOVDialog* parent, const KOVString& name, int option);
    ~KOVTextDialogWindow() override;

    void Build() override {}
    /// DatumFeatureCreation, DatumFeatureModification or SimpleTextModification; any other builds nothing.
    void Build(PanelType type) override;
    void SetText(KOVISpecObject* annotation) override;
    void ResetText() override {}

    void AcceptCB(KOVCommand*, KOVNotification* notification, void*);
    void CancelCB(KOVCommand*, KOVNotification* notification, void*);
    /// Gives the text back the lines that it had when it was bound, once.
    void SetOldText();
    void AddSymbolInText(KOVCommand*, KOVNotification*, void*);

    void GetParamWysiwyg(int& count, int* counts, int (*rows)[KOVDrwMaxLineSegments]) const;
    void SetParamWysiwyg(int count, const int* counts, const int (*rows)[KOVDrwMaxLineSegments]);

    KOVIDrwAnnotationComponent_var GetSimpleText() const { return _annotation; }
    KOVIView_var GetView() const { return _view; }
    KOVDlgEditor* GetEditorPtr() const { return _editor; }

private:
    void OnDatumFeatureInput(const KOVUnicodeString& text);
    void OnSimpleTextInput(const KOVUnicodeString& text);
    /// Passes a change confined to one segment on to the older edition of the text, when it has one.
    void UpdateOlderEdition(const KOVIDrwSimpleText_var& text, const KOVTextLineSegments& earlier,
                            const KOVTextLineSegments& now, const std::vector<KOVUnicodeString>& lines);
    /// The text's container, when it can cut lines into segments.
    KOVIContainer_var ContainerOf(const KOVIDrwSimpleText_var& text) const;
    void Close(KOVNotification* notification);

    std::vector<KOVUnicodeString> _oldLines;
    /// Whether the lines were read, and can be given back.
    bool _restorable = false;
    KOVIDrwAnnotationComponent_var _annotation;
    KOVIView_var _view;
    KOVOwned<KOVDrwMemEditor> _editor;
    KOVOwned<KOVDrwMemIconBox> _symbolBox;
    std::optional<PanelType> _type;
    bool _symbolBoxArmed = false;
    std::unique_ptr<KOVTextLineSegments> _segments;
};
