#pragma once

#include "dialog/Controls.h"
#include "dialog/Lists.h"

/// The panel of paste special: the formats in which the clipboard can be pasted, and whether to paste or to link.
class KOVCCPDrwPanSpecial : public KOVFrmDialog
{
    KOV_CLASS(KOVCCPDrwPanSpecial, KOVFrmDialog);
    KOV_RESOURCES("KOVCCPDrwPanSpecial", KOVFrmDialog);

    /// "Paste" starts checked, "PasteLink" unchecked and disabled.
    explicit KOVCCPDrwPanSpecial(KOVDialog* parent);

    KOVDlgSelectorList* GetFormatList() const { return _formats; }
    KOVDlgRadioButton* GetPasteButton() const { return _paste; }
    KOVDlgRadioButton* GetPasteLinkButton() const { return _pasteLink; }

private:
    KOVDlgSelectorList* _formats = nullptr;
    KOVDlgRadioButton* _paste = nullptr;
    KOVDlgRadioButton* _pasteLink = nullptr;
};
