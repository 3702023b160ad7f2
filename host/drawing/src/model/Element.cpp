/*
 * Gives the elements of a view their look and turns it into a representation. Choices are kept in
 * two places: an undoable set of visual properties, and a pickable flag that undo does not
 * restore. GetPropertiesAtt lays the choices over the defaults, and Dress applies the same layers
 * to the bag that RenewRep has redrawn.
 */
#include "model/Element.h"

#include "model/View.h"

namespace host {

View* Element::OwningView() const
{
    for (Feature* above = Father(); above; above = above->Father()) {
        if (auto* view = dynamic_cast<View*>(above))
            return view;
    }
    return nullptr;
}

// At a scale of 0.5, 10 mm on paper are 20 units in the view; outside a view the length stays as
// it is.
double Element::OnPaper(double millimetres) const
{
    const View* view = OwningView();
    return view ? millimetres / view->Scale() : millimetres;
}

void Element::SetPickable(bool pickable)
{
    if (std::exchange(_pickable, pickable) != pickable)
        Touch();
}

KOVIView_var Element::GetView() const
{
    return OwningView();
}

bool Element::IsGeomTypeDefined(KOVVisGeomType geometry) const
{
    return geometry == KOVVisGeomType::Global || geometry == KOVVisGeomType::Line;
}

std::optional<KOVVisPropertiesValues> Element::GetPropertiesAtt(KOVVisPropertyType type, KOVVisGeomType geometry) const
{
    if (!IsGeomTypeDefined(geometry))
        return std::nullopt;
    const KOVGraphicAttributeSet usual = DefaultAttributes();
    KOVVisPropertiesValues values{.color = usual.color.value_or(KOVColors::Black),
                                  .lineType = usual.lineType.value_or(KOVLineType::Solid),
                                  .width = usual.thickness.value_or(KOVThickness::Thin),
                                  .shown = true,
                                  .pickable = _pickable};
    values.Merge(*_visProperties);
    return values.Only(type);
}

KOVResult Element::SetPropertiesAtt(const KOVVisPropertiesValues& values, KOVVisPropertyType type,
                                    KOVVisGeomType geometry)
{
    if (!IsGeomTypeDefined(geometry))
        return E_INVALIDARG;
    KOVVisPropertiesValues merged = *_visProperties;
    merged.Merge(values.Only(type));
    // Picking is taken out of the set before the comparison, so a change of it alone touches the
    // element but makes no undo record. Values without it keep the present flag.
    SetPickable(std::exchange(merged.pickable, std::nullopt).value_or(_pickable));
    if (merged != *_visProperties)
        _visProperties.Edit() = merged;
    return S_OK;
}

KOVGraphicAttributeSet Element::DefaultAttributes() const
{
    return {.thickness = KOVThickness::Thin, .priority = KOVPriority::Annotation};
}

KOVHandle<KOVRep> Element::RenewRep(const KOVHandle<KOVRep>& inUse)
{
    const KOVHandle<KOV2DBagRep> bag = inUse ? KOVHandle<KOV2DBagRep>(inUse) : KOVMake<KOV2DBagRep>();
    bag->Empty();
    Draw(*bag);
    return Dress(bag);
}

KOVHandle<KOVRep> Element::Dress(KOVHandle<KOVRep> rep) const
{
    rep->SetGraphicAttributeSet(DefaultAttributes());
    // A bag in use may still be hidden by an earlier choice, so it is reset before the choices are
    // applied.
    rep->SetShown(true);
    _visProperties->ApplyTo(*rep);
    rep->SetPickable(_pickable);
    return rep;
}

} // namespace host
