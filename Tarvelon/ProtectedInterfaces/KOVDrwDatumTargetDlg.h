#pragma once

#include "KOV2DTextDialogWindow.h"
#include "drawing/Standard.h"
#include "drawing/Text.h"
#include "frame/Agent.h"

/// The datum target's panel: a box of the contact areas that the target offers, and ten-character editors for the
/// size above and the name below. Every choice and every key is written into the target at once. The box and the upper
/// editor are remembered; when the panel is reset, the box takes the style's contact area and the lower editor the
/// drawing's next free name.
class KOV_EXPORT KOVDrwDatumTargetDlg : public KOV2DTextDialogWindow
{
public:
    KOV_RESOURCES("KOV2DBaseDatumTargetCmd", KOVDrwMemDialog);

    /// The contact areas' buttons are drawn with the engineering symbols of that standard.
    KOVDrwDatumTargetDlg(KOVDialog* parent, const KOVString& name, KOVIDftStandard* standard);
    ~KOVDrwDatumTargetDlg() override;

    void Build() override {}
    /// DatumTargetCreation or DatumTargetModification; any other builds nothing.
    void Build(PanelType type) override;
    void SetText(KOVISpecObject* annotation) override;
    void ResetText() override {}
    void ResetWidgets() override;

    /// Line 1 is the upper text, 2 the lower one.
    KOVResult DatTgtInsert(const KOVUnicodeString& text, int line);
    void ModifyEditorField(KOVCommand*, KOVNotification*, void*);
    void ModifyDownField(KOVCommand*, KOVNotification*, void*);
    void ModifyTypeOfAreaOfContact(KOVCommand*, KOVNotification*, void*);
    void AcceptCB(KOVCommand*, KOVNotification* notification, void*);
    void CancelCB(KOVCommand*, KOVNotification* notification, void*);

private:
    /// Adds a button for each contact area that the target offers.
    bool FillIconBox();
    /// The button of a contact area's code; nothing when the box has none.
    std::optional<int> ButtonOf(int code) const;

    KOVIDftDatumTarget_var _target;
    KOVOwned<KOVDrwMemEditor> _upperEditor;
    KOVOwned<KOVDlgEditor> _lowerEditor;
    std::optional<PanelType> _type;
    KOVOwned<KOVDrwMemIconBox> _iconBox;
    KOVIDftStandard_var _standard;
    /// The contact area of each button, in order.
    std::vector<int> _codes;
};
