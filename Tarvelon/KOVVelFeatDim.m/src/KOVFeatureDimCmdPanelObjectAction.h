#pragma once

#include "dialog/Controls.h"
#include "frame/Agent.h"

/// Asks whether two elements selected before the feature command starts are dimensioned one by one or as a pair.
class KOVFeatureDimCmdPanelObjectAction : public KOVFrmDialog
{
    KOV_CLASS(KOVFeatureDimCmdPanelObjectAction, KOVFrmDialog);
    KOV_RESOURCES("KOVFeatureDimCmdPanelObjectAction", KOVFrmDialog);

    /// The feature command's own modes: 2 one by one, 3 in pairs; any other is kept as it is.
    explicit KOVFeatureDimCmdPanelObjectAction(const int* mode);
    ~KOVFeatureDimCmdPanelObjectAction() override;

    void Build();
    /// That of the checked button, else the one kept; the answer is kept.
    int GetMode();
    /// Checks the button of mode 2 or 3, without a notification.
    void SetMode(const int* mode);

private:
    int _mode;
    KOVDlgLabel* _label = nullptr;
    KOVDlgFrame* _frame = nullptr;
    KOVDlgRadioButton* _multi = nullptr;
    KOVDlgRadioButton* _chain = nullptr;
};
