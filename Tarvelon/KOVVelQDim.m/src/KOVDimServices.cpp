/*
 * Wraps the message catalog, the environment and the drawing interfaces in small stateless
 * functions for the dimension manipulator and its commands.
 */
#include "KOVDimServices.h"

#include "drawing/OptionalFaces.h"
#include "drawing/Views.h"
#include "system/Catalog.h"
#include "system/Check.h"
#include "system/Environment.h"

KOVUnicodeString KOVDimServices::Text(const KOVString& key)
{
    return KOVMsgCatalog::BuildMessage(Catalog, key);
}

bool KOVDimServices::IsMeasureModeVariant()
{
    // Only the presence of the variable counts, not its value. It is asked for at each call, so
    // nothing is remembered here between two calls.
    return KOVGetEnv("KOV_RUQ_LA") != nullptr;
}

KOVResult KOVDimServices::NotifyDrawingStandard(const KOVBaseUnknown_var& document)
{
    const KOVIAnnotationStandard_var standard = KOVIDrawing_var(document);
    if (!standard)
        return E_FAIL;
    standard->EndManipulation();
    return S_OK;
}

bool KOVDimServices::IsSwappedAngleSector(const KOVIDrwDimDimension_var& dimension)
{
    if (!KOV_CHECK_HANDLE(dimension) || dimension->GetDimType() != KOVDrwDimType::Angle)
        return false;
    // Of the sectors 0 to 3 these are 1 and 3, and of the reflex ones 4 and 6. Sector 2, for
    // example, answers false.
    return IsAmong(dimension->GetAngleSector(), {1, 3, 4, 6});
}
