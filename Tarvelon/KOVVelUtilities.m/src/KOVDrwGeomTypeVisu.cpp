/*
 * Shows an icon for the agent's geometry type at its position. Without an agent there is no
 * representation at all, while a missing position gives an empty bag. The bag is not pickable, so
 * the icon can't be picked itself.
 */
#include "KOVPointerFeedback.h"
#include "drawing/Recognition.h"
#include "system/Dictionary.h"
#include "visualisation/GeoVisu.h"

/// Shows the kind of the geometry under the pointer, for the host's geometry-type agent.
class KOVDrwGeomTypeVisu : public KOVExtIVisu
{
    KOV_DATA_EXTENSION(KOVDrwGeomTypeVisu, KOVExtIVisu, "KOVDrwGeomTypeAgent");

    KOVHandle<KOVRep> BuildRep() override
    {
        const auto* agent = KOVSysDynamicCast<KOVDrwGeomTypeAgent>(GetImpl());
        if (!agent)
            return {};
        const auto bag = KOVMake<KOV2DBagRep>();
        if (agent->GetPosition())
            bag->AddChild(KOVBuildGeomTypeIcon(agent->GetGeomType(), *agent->GetPosition()));
        bag->SetPickable(false);
        return bag;
    }
};

KOV_TIE(KOVI2DGeoVisu, KOVDrwGeomTypeVisu);
