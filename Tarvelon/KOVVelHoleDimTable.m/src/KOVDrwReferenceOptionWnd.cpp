/*
 * Converts between the label the user types and the index of the first row, by the naming given to
 * Build, which must run first because it creates the editor.
 */
#include "KOVDrwReferenceOptionWnd.h"

#include "system/Check.h"

KOVDrwReferenceOptionWnd::KOVDrwReferenceOptionWnd(KOVDialog* parent)
    : KOVFrmDialog(parent, ClassName(), KOVDlgButtons::Close)
{}

void KOVDrwReferenceOptionWnd::Build(KOVReferenceType naming)
{
    _naming = naming;
    auto* label = new KOVDlgLabel(this, "FirstRefLabel");
    _editor = new KOVDlgEditor(this, "FirstRefEditor");
    Arrange({{label, _editor}});
    _editor->SetVerifyCallback([this](const KOVUnicodeString& text) { return VerifyLabel(text); });
}

void KOVDrwReferenceOptionWnd::SetFirstIndex(int index)
{
    if (KOV_CHECK_POINTER(_editor))
        _editor->SetText(KOVAnnLabelIndexToolbox::IndexToLabel(index, _naming));
}

int KOVDrwReferenceOptionWnd::GetFirstIndex() const
{
    if (!KOV_CHECK_POINTER(_editor))
        return 1;
    // A text that is no label under this naming counts as index 1, as does a missing editor.
    return KOVAnnLabelIndexToolbox::LabelToIndex(_editor->GetText(), _naming).value_or(1);
}

bool KOVDrwReferenceOptionWnd::VerifyLabel(const KOVUnicodeString& text) const
{
    return KOVAnnLabelIndexToolbox::IsValidLabel(text, _naming);
}
