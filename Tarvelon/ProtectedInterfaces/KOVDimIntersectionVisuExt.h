#pragma once

#include "visualisation/GeoVisu.h"

/// The base of an intersection agent's preview.
class KOV_EXPORT KOVDimIntersectionVisuExt : public KOVExtIVisu
{
    KOV_CLASS(KOVDimIntersectionVisuExt, KOVExtIVisu);
};
