/*
 * Asks the source once for its four property interfaces, any of which may be missing, and offers
 * each target the families that both sides have. No leaf is refused here, so targets leave the set
 * only when KOVPaintTargets finds them not editable.
 */
#include "KOVDrwPainterPropertiesAdapt.h"
#include "KOVPainterTargets.h"
#include "drawing/DimensionSystem.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Paints the colour, lettering, dimension and leader properties of an annotation, a dimension, a leader, an arrow or
/// a detail: each family where both elements have it.
class KOVEDrwDimensionPainterProperties : public KOVDrwPainterPropertiesAdapt
{
    KOV_CODE_EXTENSION(KOVEDrwDimensionPainterProperties, KOVDrwPainterPropertiesAdapt, "DrwAnnotationComponent");

    KOVResult ApplyPropertiesTo(KOVSO* targets) override;
};

KOV_BOA(KOVIDrwPainterProperties, KOVEDrwDimensionPainterProperties, "DrwDetail", "DftArrow", "DrwLeader",
        "KOVAnnCalloutTextProxy");

KOVResult KOVEDrwDimensionPainterProperties::ApplyPropertiesTo(KOVSO* targets)
{
    if (!KOV_CHECK_POINTER(targets))
        return E_UNEXPECTED;
    KOVIVisProperties_var visual = GetImpl();
    KOVIDrwTextProperties_var text = GetImpl();
    KOVIDrwDimDimension_var dimension = GetImpl();
    KOVIDrwEltWithLeader_var withLeaders = GetImpl();

    KOVPaintTargets(*targets, [&](const KOVBaseUnknown_var& leaf) {
        if (KOVIVisProperties_var target = leaf; visual && target)
            ApplyVisPropertiesFromTo(visual, target);
        // Goes before the dimension settings: the text copy puts the target's kind texts back, and
        // ApplyDimPropertiesFromTo then replaces them if the kinds match.
        if (KOVIDrwTextProperties_var target = leaf; text && target)
            ApplyTextPropertiesFromTo(text, target);
        if (dimension) {
            if (KOVIDrwDimDimension_var target = leaf) {
                ApplyDimPropertiesFromTo(dimension, target);
            } else if (const KOVIDrwDimSystem_var system = leaf) {
                const std::vector<KOVIDrwDimDimension_var> members = system->GetDimensions();
                for (auto member = members.rbegin(); member != members.rend(); ++member) {
                    // A handle of its own, since the members are const and
                    // ApplyDimPropertiesFromTo takes a non-const reference.
                    KOVIDrwDimDimension_var each = *member;
                    if (KOV_CHECK_HANDLE(each))
                        ApplyDimPropertiesFromTo(dimension, each);
                }
            }
        }
        if (KOVIDrwEltWithLeader_var target = leaf; withLeaders && target)
            ApplyEltWithLeadPropertiesFromTo(withLeaders, target);
        // What could take nothing is painted all the same.
        return true;
    });
    return S_OK;
}
