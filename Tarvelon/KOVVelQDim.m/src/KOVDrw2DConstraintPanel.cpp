#include "commands/ConstraintPanel.h"
#include "system/Dictionary.h"

namespace {

/// The constraint panel of a drawing. It offers the geometric constraints only: there, dimensions do for the others.
class KOVDrw2DConstraintPanel final : public KOVCom2DConstraintPanel
{
    KOV_CLASS(KOVDrw2DConstraintPanel, KOVCom2DConstraintPanel);

protected:
    bool AnalyseCst(const KOVBaseUnknown_var& first, const KOVBaseUnknown_var& second,
                    const KOVBaseUnknown_var& third) override
    {
        if (!KOVCom2DConstraintPanel::AnalyseCst(first, second, third))
            return false;
        for (const char* kind : {"Distance", "Length", "Angle", "Radius", "MajorRadius", "MinorRadius",
                                 "EquidistantPoint", "CurvilinearDistance", "Equal"})
            _proposedKinds.RemoveValue(kind);
        return !_proposedKinds.IsEmpty();
    }
};

} // namespace

KOV_COMMAND(KOVDrw2DConstraintPanel);
