#pragma once

#include "visualisation/GeoVisu.h"

/// The preview of an area's boundary while it is being picked: a mark wherever two of the curves meet.
class KOV_EXPORT KOVAreaFillSelectionVisuExt : public KOVExtIVisu
{
public:
    KOVHandle<KOVRep> BuildRep() override;
    bool ModifyRep(const KOVNotification& change) override;
};
