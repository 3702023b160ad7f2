/*
 * Tells whether a center line or axis line rests on generated items alone; an empty list of
 * elements counts as no, and for other lines the call fails without setting the result.
 */
#include "drawing/DressUp.h"
#include "drawing/Generated.h"

KOVResult KOVDrwAxisLineServices::IsOnlyBasedOn3D(const KOVBaseUnknown_var& line, bool& onlyBasedOn3D)
{
    const KOVHandle<KOVIDrwDressUpLine> dressUp = line;
    if (!dressUp || (!KOVIDrwAxisLine_var(line) && !KOVIDrwCenterLine_var(line)))
        return E_FAIL;
    const KOVListValKOVISpecObject_var elements = dressUp->GetAssociatedElements();
    bool generated = !elements.IsEmpty();
    for (int index = 1; generated && index <= elements.Size(); ++index)
        generated = KOVIDrawItem_var(elements[index]).IsAlive();
    onlyBasedOn3D = generated;
    return S_OK;
}
