#include "KOVDatFeatureCmd.h"
#include "KOVDftBalloonCmd.h"
#include "KOVDrwDatumTargetCmd.h"
#include "KOVTextDialogWindow.h"
#include "KOVVelUtilities.m/src/KOVDrwMigration.h"
#include "commands/EditAdapters.h"
#include "frame/Editor.h"
#include "system/Dictionary.h"
#include "system/Environment.h"

namespace {

/// Whether old balloons are edited as they are, as the environment said when the library was loaded.
const bool KeepOldBalloons = KOVGetEnv("DRW_OLD_BALLOON") != nullptr;

/// The current kind that an older annotation becomes, in its place; the annotation itself when it is of the current
/// kind, or can't be remade.
template <class Current>
KOVHandle<Current> Migrated(const KOVHandle<Current>& annotation)
{
    const KOVHandle<Current> current = KOVDrwMigrateToCurrent<Current>(annotation);
    return current ? current : annotation;
}

} // namespace

/// Answers a double click on a plain text, a balloon, a datum target or a datum feature: it starts the command that
/// edits it or, for a plain text, opens the text's panel. A balloon or a datum target of an older kind is first remade
/// as the current kind.
class KOVDrwAnnotationEdit : public KOVHuxEditAdapter
{
    KOV_DATA_EXTENSION(KOVDrwAnnotationEdit, KOVHuxEditAdapter, "DrwSimpleText");

    KOVCommand* CreateEditCommand(KOVPathElement* /*path*/) override
    {
        const KOVIDrwSimpleText_var text = this;
        const KOVIDftCoordDimension_var coordinates = this;
        const KOVIDftDatumFeature_var feature = this;
        const KOVIDftBalloon_var balloon = this;
        const KOVIDftDatumTarget_var target = GetImpl();

        if (balloon)
            return new KOVDftBalloonCmd((KeepOldBalloons ? balloon : Migrated(balloon)).Get());
        if (target)
            return new KOVDrwDatumTargetCmd(Migrated(target).Get());
        if (feature)
            return new KOVDatFeatureCmd(feature.Get());
        if (!text || coordinates || !KOVFrmLayout::GetCurrentLayout())
            return nullptr;

        auto* panel = new KOVTextDialogWindow(KOVMainWindow(), "ModifyText", 0);
        panel->Build(KOV2DTextDialogWindow::SimpleTextModification);
        panel->SetText(KOVISpecObject_var(text).Get());
        panel->SetVisibility(true);
        return panel;
    }
};

KOV_BOA(KOVIEdit, KOVDrwAnnotationEdit, "DftBalloon", "DftDatumTarget", "DftDatumFeature");
