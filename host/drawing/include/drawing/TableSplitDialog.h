#pragma once

#include "dialog/Memorising.h"
#include "drawing/Table.h"
#include "frame/Agent.h"

/// Asks how a table is to be split. Cancelling it brings back the values that were last applied.
class KOVHuxTableSplitDlg : public KOVDrwMemDialog
{
    KOV_HOST_CLASS(KOVHuxTableSplitDlg, KOVDrwMemDialog);
    KOV_RESOURCES("KOVHuxTableSplitDlg", KOVDrwMemDialog);

    KOVHuxTableSplitDlg(KOVDialog* parent, KOVString name) : KOVDrwMemDialog(parent, std::move(name)) {}

    void Build() override;
    void ResetWidgets() override;

    /// Fails before Build.
    KOVResult GetSplitOption(KOVAnnSplitOptions& options) const;

private:
    void Revert();
    void UpdateSensitivity();

    KOVDlgCombo* _limit = nullptr;
    KOVDlgSpinner* _maxRows = nullptr;
    KOVDlgSpinner* _maxHeight = nullptr;
    KOVDlgCombo* _arrangement = nullptr;
    KOVDlgSpinner* _distance = nullptr;
    KOVDlgCheckButton* _duplicateHeader = nullptr;
};
