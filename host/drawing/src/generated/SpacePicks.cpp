/*
 * Switches the picked view to its exact representation in edit mode and to the approximate one
 * otherwise; the filter itself returns false in every case.
 */
#include "drawing/SpacePicks.h"

#include "drawing/Generated.h"

bool KOVHuxChangeRepModeFilter::operator()(KOVDialogAgent* agent) const
{
    const auto* picker = KOVSysDynamicCast<KOVPathElementAgent>(agent);
    const KOVPathElement* path = picker ? picker->GetValue() : nullptr;
    if (const KOVIDrwResult_var view = path ? path->FindElement<KOVIDrwResult>() : nullptr) {
        using enum KOVIDrwResult::RepresentationMode;
        view->SetRepresentationMode(_mode == Mode::Edit ? Exact : Approximate);
    }
    return false;
}
