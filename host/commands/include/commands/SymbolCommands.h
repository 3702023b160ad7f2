#pragma once

#include "commands/AnnotationCommand.h"
#include "drawing/Text.h"

class KOV2DPointIndication;
class KOVDlgDialog;
class KOVDlgEditor;
class KOVDlgIconBox;

/// The base of the commands of framed symbols with a leader. To create one, the user picks the leader's anchor, an
/// element or a place, clicks the symbol's centre, and types its text in a panel; to edit one, only the panel opens.
/// Each key reaches the symbol at once; OK or a click keeps it, Cancel or closing the panel takes the run back.
class KOV2DBaseSymbolCmd : public KOV2DBaseCmd
{
    KOV_HOST_CLASS(KOV2DBaseSymbolCmd, KOV2DBaseCmd);

    ~KOV2DBaseSymbolCmd() override;

    void BuildGraph() override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;
    /// Its catalog, then its bases'.
    const char* GetResourceFilename(int level) const override
    {
        return level <= 0 ? _catalog.c_str() : KOV2DBaseCmd::GetResourceFilename(level - 1);
    }

protected:
    /// Without an annotation it creates one. The catalog gives the undo title and the panel's texts; the style kind is
    /// that of the annotation, such as "Tolerance".
    KOV2DBaseSymbolCmd(const KOVString& name, const KOVString& catalog, const KOVString& styleKind,
                       KOVISpecObject_var annotation);

    /// Makes the annotation in the pick view, with one leader to `anchor` and no text.
    virtual KOVISpecObject_var CreateSymbol(KOVIDftAnnotationFactory& factory, KOVMathPoint2D anchor,
                                            KOVMathPoint2D position) = 0;

    /// Adds what the panel offers beside its text field.
    virtual void AddControls(KOVDlgDialog& /*panel*/) {}
    /// Called each time the panel opens, after the text field has taken the annotation's text.
    virtual void ShowText(const KOVUnicodeString& /*text*/) {}
    KOVDlgEditor& GetTextField() const { return *_editor; }

    void GetStyleTypeList(KOVListValKOVUnicodeString& types) override { types.Append(_styleKind); }
    /// A leader goes onto a hot point that was picked, and otherwise onto the nearest place of the element.
    void ProcessAssocMode(const KOVAssProjectingMode& mode) override;

private:
    bool PickAnchor(void*);
    bool PlaceSymbol(void*);
    bool ShowPanel(void*);
    bool HidePanel(void*);
    bool Answered(void*);

    const KOVString _catalog;
    const KOVString _styleKind;
    KOVMathPoint2D _anchor;
    KOVOwned<KOV2DPointIndication> _anchorIndication;
    KOVOwned<KOVAgentSet> _anchorAgents;
    KOVOwned<KOV2DPointIndication> _placeIndication;
    KOVOwned<KOV2DPointIndication> _keepIndication;
    KOVOwned<KOVDialogAgent> _okAgent;
    KOVOwned<KOVDialogAgent> _cancelAgent;
    KOVOwned<KOVDlgDialog> _panel;
    KOVOwned<KOVDlgEditor> _editor;
};

/// The host's geometric tolerance command. A path to a tolerance edits it.
class KOV2DBaseGDTCmd : public KOV2DBaseSymbolCmd
{
    KOV_HOST_CLASS(KOV2DBaseGDTCmd, KOV2DBaseSymbolCmd);

protected:
    KOV2DBaseGDTCmd(const KOVString& name, KOVPathElement* path);

    KOVISpecObject_var CreateSymbol(KOVIDftAnnotationFactory& factory, KOVMathPoint2D anchor,
                                    KOVMathPoint2D position) override;
    /// A box of the characteristics, whose choice becomes the first compartment of the text.
    void AddControls(KOVDlgDialog& panel) override;
    /// The box shows the characteristic of the text, if it has one.
    void ShowText(const KOVUnicodeString& text) override;

private:
    void ChooseCharacteristic();
    /// The characters of the characteristics, in the box's order.
    std::vector<KOVUnicodeString> _characteristics;
    KOVOwned<KOVDlgIconBox> _characteristicBox;
    /// The base holds its own reference to what it edits.
    KOVHandle<KOVPathElement> _path;
};

/// The host's welding symbol command. A symbol given is edited.
class KOV2DBaseWeldingCmd : public KOV2DBaseSymbolCmd
{
    KOV_HOST_CLASS(KOV2DBaseWeldingCmd, KOV2DBaseSymbolCmd);

protected:
    KOV2DBaseWeldingCmd(const KOVString& name, KOVIDftWelding* symbol);

    KOVISpecObject_var CreateSymbol(KOVIDftAnnotationFactory& factory, KOVMathPoint2D anchor,
                                    KOVMathPoint2D position) override;
};
