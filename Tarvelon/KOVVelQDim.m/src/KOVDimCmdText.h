#pragma once

#include "dialog/Dialog.h"
#include "frame/Agent.h"

class KOVDlgCombo;

/// The editor of the text before or after a dimension's value. It offers the last five texts of that place.
class KOVDimCmdText : public KOVFrmDialog
{
    KOV_CLASS(KOVDimCmdText, KOVFrmDialog);
    KOV_RESOURCES("KOVDimCmdText", KOVFrmDialog);

    /// The key is "DimTextBeforeEditor" or "DimTextAfterEditor".
    KOVDimCmdText(KOVDialog* parent, const KOVString& editorKey, const KOVUnicodeString& text);

    /// A text that the history does not hold yet goes to its head.
    KOVUnicodeString GetTextAndUpdateHistory(const KOVString& editorKey);

private:
    std::vector<KOVUnicodeString> LoadHistory(const KOVString& editorKey) const;

    KOVDlgCombo* _combo;
};
