#pragma once

#include "drawing/Description.h"
#include "model/Feature.h"

namespace host {

class View;

/// What a view holds. A kind of element says how it is drawn and how it is described; colour, lines, visibility and
/// picking are handled here. Its late type comes from KOV_ELEMENT.
class Element : public Feature,
                public KOVIDrwEltInView,
                public KOVIVisProperties,
                public KOVIDrwProperties,
                public KOVIDescribed
{
    KOV_HOST_CLASS(Element, Feature);

    /// Null only in the constructor and once the drawing is closed.
    View* OwningView() const;
    /// A length on paper, in the view's units.
    double OnPaper(double millimetres) const;

    bool IsPickable() const { return _pickable; }
    void SetPickable(bool pickable);

    KOVIView_var GetView() const override;
    void Refresh() override { Touch(); }
    bool IsGeomTypeDefined(KOVVisGeomType geometry) const override;
    std::optional<KOVVisPropertiesValues> GetPropertiesAtt(KOVVisPropertyType type,
                                                           KOVVisGeomType geometry) const override;
    KOVResult SetPropertiesAtt(const KOVVisPropertiesValues& values, KOVVisPropertyType type,
                               KOVVisGeomType geometry) override;
    KOVVisPropertiesValues GetOwnProperties() const override { return *_visProperties; }
    KOVHandle<KOVRep> BuildRep() override { return RenewRep({}); }

protected:
    Element() = default;

    /// Fills an empty bag, in the view's coordinates. The bag is the same for as long as the element lives.
    virtual void Draw(KOV2DBagRep& /*bag*/) const {}
    /// How it looks where nothing else was chosen: thin, and above the geometry.
    virtual KOVGraphicAttributeSet DefaultAttributes() const;

    /// What was chosen for it.
    const KOVVisPropertiesValues& VisProperties() const { return *_visProperties; }
    KOVHandle<KOVRep> RenewRep(const KOVHandle<KOVRep>& inUse) override;
    /// Gives a representation the element's attributes and modes.
    KOVHandle<KOVRep> Dress(KOVHandle<KOVRep> rep) const;

private:
    Journaled<KOVVisPropertiesValues> _visProperties{*this};
    bool _pickable = true;
};

} // namespace host

/// The first line of a model class that has a late type.
#define KOV_ELEMENT(Class, Base, lateType) KOV_META_CLASS(Class, Base, Implementation, lateType, "Host")
