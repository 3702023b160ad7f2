#pragma once

#include "drawing/Dimension.h"
#include "drawing/Leader.h"
#include "drawing/PainterProperties.h"
#include "drawing/TextProperties.h"
#include "visualisation/GeoVisu.h"

/// The copies of one element's properties onto another that the painter's extensions share, each for one family of
/// properties. Sibling libraries derive their own painter extensions from it.
class KOV_EXPORT KOVDrwPainterPropertiesAdapt : public KOVIDrwPainterProperties
{
    KOV_CLASS(KOVDrwPainterPropertiesAdapt, KOVBaseUnknown);

    ~KOVDrwPainterPropertiesAdapt() override;

    /// S_OK when at least one kind of geometry took the colour and lines, S_FALSE when none did, E_UNEXPECTED without
    /// both elements.
    static KOVResult ApplyVisPropertiesFromTo(KOVIVisProperties_var& source, KOVIVisProperties_var& target);

protected:
    KOVDrwPainterPropertiesAdapt();

    /// The texts that a dimension's kind writes around its number stay as they were.
    KOVResult ApplyTextPropertiesFromTo(KOVIDrwTextProperties_var& source, KOVIDrwTextProperties_var& target);
    /// Format, texts and tolerance of the value, then the dimension and extension lines; the kind's own texts only
    /// between dimensions of one kind.
    KOVResult ApplyDimPropertiesFromTo(KOVIDrwDimDimension_var& source, KOVIDrwDimDimension_var& target);
    /// Every leader of the target ends as the source's first. S_FALSE when the source has no leader.
    KOVResult ApplyEltWithLeadPropertiesFromTo(KOVIDrwEltWithLeader_var& source, KOVIDrwEltWithLeader_var& target);
};
