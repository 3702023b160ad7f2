#pragma once

#include "dialog/Controls.h"
#include "dialog/Lists.h"
#include "frame/Agent.h"

class KOVDrwDlgTree;

/// The feature panel: the list of what the analyses propose, and a quick choice to check all or none of it.
class KOVFeatureDimCmdPanel : public KOVFrmDialog
{
    KOV_CLASS(KOVFeatureDimCmdPanel, KOVFrmDialog);
    KOV_RESOURCES("KOVFeatureDimCmdPanel", KOVFrmDialog);

    KOVFeatureDimCmdPanel();
    ~KOVFeatureDimCmdPanel() override;

    void Build();
    /// With a reference for the caller; null before Build.
    KOVHandle<KOVDrwDlgTree> GetTree() const;

private:
    void OnComboSelect(KOVCommand*, KOVNotification*, void*);

    KOVDrwDlgTree* _tree = nullptr;
    KOVDlgLabel* _spacer = nullptr;
    KOVDlgLabel* _label = nullptr;
    KOVDlgCombo* _combo = nullptr;
};
