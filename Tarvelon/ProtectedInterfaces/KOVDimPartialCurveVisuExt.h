#pragma once

#include "visualisation/GeoVisu.h"

/// The base of a partial-curve agent's preview.
class KOV_EXPORT KOVDimPartialCurveVisuExt : public KOVExtIVisu
{
    KOV_CLASS(KOVDimPartialCurveVisuExt, KOVExtIVisu);
};
