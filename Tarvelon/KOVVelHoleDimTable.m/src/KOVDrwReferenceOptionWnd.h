/*
 * Declares a small window that holds the first row's label as text and hands it out as an index,
 * under the naming that was passed to Build.
 */
#pragma once

#include "dialog/Controls.h"
#include "drawing/LabelIndex.h"
#include "frame/Agent.h"

/// Asks for the label of a table's first row.
class KOVDrwReferenceOptionWnd : public KOVFrmDialog
{
    KOV_CLASS(KOVDrwReferenceOptionWnd, KOVFrmDialog);
    KOV_RESOURCES("KOVDrwReferenceOptionWnd", KOVFrmDialog);

    explicit KOVDrwReferenceOptionWnd(KOVDialog* parent);

    void Build(KOVReferenceType naming);
    void SetFirstIndex(int index);
    int GetFirstIndex() const;

private:
    bool VerifyLabel(const KOVUnicodeString& text) const;

    KOVDlgEditor* _editor = nullptr;
    KOVReferenceType _naming = KOVReferenceType::None;
};
