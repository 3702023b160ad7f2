/*
 * Fits a general dimension interruption command to drawings by naming its resources and settings
 * repository, and by converting points between the views of two objects. The base class supplies
 * the rest of the behavior, and no state is added here.
 */
#include "commands/DimensionInterruption.h"
#include "system/Dictionary.h"
#include "system/Settings.h"

/// Interrupts the extension lines of drawing dimensions, remembering the choice of lines in the drafting session.
class KOVVelDimensionInterruptionCmd : public KOVHuxDimensionInterruptionCmd
{
    KOV_CLASS(KOVVelDimensionInterruptionCmd, KOVStateCommand);

    explicit KOVVelDimensionInterruptionCmd(const KOVString* text)
        : KOVHuxDimensionInterruptionCmd("KOVDrwInterruptionDimCmd", text)
    {}

    const char* GetResourceFilename(int level) const override
    {
        // Level 0 is this class's own; higher levels go to the base with one taken off, so level 2
        // here is level 1 there.
        return level <= 0 ? ResourceName : KOVHuxDimensionInterruptionCmd::GetResourceFilename(level - 1);
    }
    const char* GetResourceClass(int level) const override
    {
        return level <= 0 ? ResourceName : KOVHuxDimensionInterruptionCmd::GetResourceClass(level - 1);
    }
    bool IsOtherResourceFile(int level) const override
    {
        // Levels 0 and 1 answer false. From 2 on, KOVDialogAgent is asked directly, counting from
        // 0 again.
        return level > 1 && KOVDialogAgent::IsOtherResourceFile(level - 2);
    }

protected:
    KOVString GetRepositoryName() override { return KOVDraftingSession; }

    KOVResult ConvertPointBetweenObjectViews(KOVMathPoint2D point, const KOVBaseUnknown_var& source,
                                             const KOVBaseUnknown_var& target, KOVMathPoint2D& converted) override
    {
        KOVDrwCoordConverter from;
        KOVDrwCoordConverter to;
        if (Failed(GetConverterFromObjInView(source, from)) || Failed(GetConverterFromObjInView(target, to)))
            return E_FAIL;
        // The sheet is the common ground between the two views: the point leaves the source's view
        // for the sheet, then enters the target's. On failure, converted is left untouched.
        converted = to.SheetToView(from.ViewToSheet(point));
        return S_OK;
    }

    KOVDialogAgent* CreateDimensionFilterAgent() override { return nullptr; }

private:
    static constexpr const char* ResourceName = "KOVDrwInterruptionDimCmd";
};

KOV_COMMAND_WITH_TEXT(KOVVelDimensionInterruptionCmd, KOVHuxDimensionInterruptionCmd::OneLine,
                      KOVHuxDimensionInterruptionCmd::BothLines);
