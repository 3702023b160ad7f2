/*
 * Resolves the source's pattern and that pattern's container once, then makes a fresh copy of the
 * pattern in that container for each area fill among the targets. Failing to resolve either ends
 * the method before any target is touched.
 */
#include "KOVPainterTargets.h"
#include "drawing/AreaFill.h"
#include "drawing/Model.h"
#include "drawing/PainterProperties.h"
#include "drawing/Pattern.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Paints an area fill's pattern onto other area fills, each of which gets a pattern of its own.
class KOVEDrwAreaFillPainterProperties : public KOVIDrwPainterProperties
{
    KOV_CODE_EXTENSION(KOVEDrwAreaFillPainterProperties, KOVBaseUnknown, "DrwAreaFill");

    KOVResult ApplyPropertiesTo(KOVSO* targets) override;
};

KOV_BOA(KOVIDrwPainterProperties, KOVEDrwAreaFillPainterProperties);

KOVResult KOVEDrwAreaFillPainterProperties::ApplyPropertiesTo(KOVSO* targets)
{
    if (!KOV_CHECK_POINTER(targets))
        return E_UNEXPECTED;
    const KOVIDrwAreaFill_var source = GetImpl();
    if (!KOV_CHECK_HANDLE(source))
        return E_UNEXPECTED;
    const KOVIDrwPattern_var pattern = source->GetPattern();
    if (!KOV_CHECK_HANDLE(pattern))
        return E_UNEXPECTED;
    const KOVIDrwFactory_var container = KOVAnnViewContAccessTool::GetDrwCont(pattern);
    if (!KOV_CHECK_HANDLE(container))
        return E_UNEXPECTED;

    KOVPaintTargets(*targets, [&](const KOVBaseUnknown_var& leaf) {
        const KOVIDrwAreaFill_var target = leaf;
        // Other elements are refused and leave the set.
        if (!target)
            return false;
        KOVBaseUnknown* const made = InstanciateForCopy(pattern, "", container, KOVISpecObject::ClassName());
        // The handle is built before Release gives up the reference that came with `made`; in the
        // reverse order the copy could be gone before the handle held it.
        const KOVIDrwPattern_var copy = made;
        if (made)
            made->Release();
        // When no copy could be made the target keeps its pattern, yet it stays in the set.
        if (KOV_CHECK_HANDLE(copy)) {
            target->SetPattern(copy);
            KOVRokVisuEventsToolbox::DispatchModify(target);
        }
        return true;
    });
    return S_OK;
}
