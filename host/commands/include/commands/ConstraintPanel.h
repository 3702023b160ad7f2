#pragma once

#include "dialog/Dialog.h"
#include "system/List.h"

class KOVDlgCheckButton;

/// A command that is a panel. It has a check button, named like the kind, for each constraint that the one to three
/// selected elements of a view can have; OK stores those that are checked.
class KOVCom2DConstraintPanel : public KOVDlgDialog
{
    KOV_HOST_CLASS(KOVCom2DConstraintPanel, KOVDlgDialog);

    KOVCom2DConstraintPanel();

    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    const char* GetResourceFilename(int level) const override;

protected:
    /// Fills `_proposedKinds`, and answers whether there are any. The handles after the last element are empty.
    virtual bool AnalyseCst(const KOVBaseUnknown_var& first, const KOVBaseUnknown_var& second,
                            const KOVBaseUnknown_var& third);

    KOVListValKOVUnicodeString _proposedKinds;

private:
    void CreateConstraints();

    std::vector<KOVBaseUnknown_var> _elements;
    std::vector<KOVDlgCheckButton*> _choices;
};
