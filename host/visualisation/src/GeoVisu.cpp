/*
 * Builds a representation on first demand and keeps it, and works on sets of optional visual
 * properties, which can be narrowed to one kind, merged and applied to a representation. An unset
 * property stands for no change: Merge skips it, and ApplyTo keeps the representation's own shown
 * and pickable state.
 */
#include "visualisation/GeoVisu.h"

#include "visualisation/Representation.h"

KOVHandle<KOVRep> KOVExtIVisu::GiveRep()
{
    // A null result from BuildRep is not remembered as built: the next call tries again.
    if (!_rep)
        _rep = BuildRep();
    return _rep;
}

bool KOVExtIVisu::ModifyRep(const KOVNotification&)
{
    return false;
}

KOVVisPropertiesValues KOVVisPropertiesValues::Only(KOVVisPropertyType type) const
{
    switch (type) {
    case KOVVisPropertyType::Color:
        return {.color = color};
    case KOVVisPropertyType::LineType:
        return {.lineType = lineType};
    case KOVVisPropertyType::Width:
        return {.width = width};
    case KOVVisPropertyType::Symbol:
        return {.symbol = symbol};
    case KOVVisPropertyType::Pick:
        return {.pickable = pickable};
    case KOVVisPropertyType::Show:
        return {.shown = shown};
    // Visibility and pickability stay unset here, so merging the result leaves both as they were.
    case KOVVisPropertyType::All:
        return {color, lineType, width, symbol};
    }
    return {};
}

void KOVVisPropertiesValues::Merge(const KOVVisPropertiesValues& other)
{
    // A value can be replaced this way but not cleared, since an unset one is passed over.
    const auto take = [](auto& value, const auto& newValue) {
        if (newValue)
            value = newValue;
    };
    take(color, other.color);
    take(lineType, other.lineType);
    take(width, other.width);
    take(symbol, other.symbol);
    take(shown, other.shown);
    take(pickable, other.pickable);
}

void KOVVisPropertiesValues::ApplyTo(KOVRep& rep) const
{
    rep.SetGraphicAttributeSet(KOVGraphicAttributeSet{color, lineType, width}.Over(rep.GetGraphicAttributeSet()));
    rep.SetShown(shown.value_or(rep.IsShown()));
    rep.SetPickable(pickable.value_or(rep.IsPickable()));
}
