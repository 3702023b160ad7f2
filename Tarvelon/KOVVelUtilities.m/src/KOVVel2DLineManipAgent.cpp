#include "KOVVel2DLineManipAgent.h"

#include "system/Check.h"
#include "visualisation/GeoVisu.h"

KOV2DRep* KOVVel2DLineManipAgent::GetElementRep()
{
    const KOVI2DGeoVisu_var visu = GetElement();
    if (!KOV_CHECK_POINTER(GetElement()) || !KOV_CHECK(visu))
        return nullptr;
    return visu->GiveRep().Get();
}
