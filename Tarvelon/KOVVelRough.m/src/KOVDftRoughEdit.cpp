#include "KOVDftRoughCmd.h"
#include "KOVVelUtilities.m/src/KOVDrwMigration.h"
#include "commands/EditAdapters.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Answers a double click on a roughness symbol: the roughness command edits it.
class KOVDftRoughEdit : public KOVHuxEditAdapter
{
    KOV_DATA_EXTENSION(KOVDftRoughEdit, KOVHuxEditAdapter, "DftRough");

    KOVCommand* CreateEditCommand(KOVPathElement* /*path*/) override
    {
        const KOVIDftRough_var roughness = this;
        return KOV_CHECK_HANDLE(roughness) ? new KOVDftRoughCmd(roughness.Get(), true) : nullptr;
    }
};

/// Answers a double click on a roughness symbol of an older drawing: it is remade as a current one, which the
/// roughness command then edits.
class KOVRoughnessEdit : public KOVHuxEditAdapter
{
    KOV_DATA_EXTENSION(KOVRoughnessEdit, KOVHuxEditAdapter, "DrwRough");

    KOVCommand* CreateEditCommand(KOVPathElement* /*path*/) override
    {
        const KOVIDrwAnnotationComponent_var component = this;
        if (!KOV_CHECK_HANDLE(component))
            return nullptr;
        const KOVIDrwMigrate_var migration = component;
        if (!KOV_CHECK_HANDLE(migration))
            return nullptr;
        const KOVIDftRough_var roughness = KOVDrwMigrateToCurrent<KOVIDftRough>(migration);
        return KOV_CHECK_HANDLE(roughness) ? new KOVDftRoughCmd(roughness.Get(), true) : nullptr;
    }
};

KOV_BOA(KOVIEdit, KOVDftRoughEdit);
KOV_BOA(KOVIEdit, KOVRoughnessEdit);
