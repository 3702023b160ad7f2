#pragma once

#include "system/Object.h"
#include "visualisation/GraphicAttributes.h"

class KOVNotification;
class KOVRep;

KOV_HANDLE(KOVI2DGeoVisu);
KOV_HANDLE(KOVIVisProperties);

/// How an element, or an agent's preview, is shown.
class KOVI2DGeoVisu : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVI2DGeoVisu);

    /// A new representation of the object as it is now; it may be empty.
    virtual KOVHandle<KOVRep> BuildRep() = 0;
    /// The representation in use, built if there is none.
    virtual KOVHandle<KOVRep> GiveRep() = 0;
    /// Answers whether the representation in use was adapted to the change, and so need not be built again.
    virtual bool ModifyRep(const KOVNotification& change) = 0;
};

/// The base of `KOVI2DGeoVisu`'s implementations: it keeps what `BuildRep` gave.
class KOVExtIVisu : public KOVI2DGeoVisu
{
    KOV_HOST_CLASS(KOVExtIVisu, KOVBaseUnknown);

    KOVHandle<KOVRep> GiveRep() override;
    bool ModifyRep(const KOVNotification& change) override;

    /// The next `GiveRep` builds a new representation.
    void DropRep() { _rep = nullptr; }

private:
    KOVHandle<KOVRep> _rep;
};

enum class KOVVisPropertyType : int
{
    Color = 0,
    LineType = 3,
    Width = 4,
    Symbol = 5,
    Pick = 8,
    Show = 9,
    /// Colour, line type, width and symbol; never show or pick.
    All = 11
};

/// Which of an element's geometry a property is about.
enum class KOVVisGeomType : int
{
    Global = 0,
    Line = 3,
    Point = 4,
    Area = 5
};

/// Visual properties on their way to or from an element. What is unset is not written.
struct KOVVisPropertiesValues
{
    std::optional<KOVColor> color;
    std::optional<KOVLineType> lineType;
    /// A thickness index.
    std::optional<int> width;
    std::optional<KOVSymbol> symbol;
    std::optional<bool> shown;
    std::optional<bool> pickable;

    void SetColor(KOVColor value) { color = value; }
    void SetLineType(KOVLineType value) { lineType = value; }
    void SetWidth(int value) { width = value; }

    /// Only the values that are of that type.
    KOVVisPropertiesValues Only(KOVVisPropertyType type) const;
    /// Takes the values that `other` sets.
    void Merge(const KOVVisPropertiesValues& other);
    /// Gives the representation the values that are set, but for the symbol.
    void ApplyTo(KOVRep& rep) const;

    bool operator==(const KOVVisPropertiesValues&) const = default;
};

/// The colour, lines and visibility of an element.
class KOVIVisProperties : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIVisProperties);

    virtual bool IsGeomTypeDefined(KOVVisGeomType geometry) const = 0;
    /// These two fail for a kind of geometry that the element does not have.
    virtual std::optional<KOVVisPropertiesValues> GetPropertiesAtt(KOVVisPropertyType type,
                                                                   KOVVisGeomType geometry) const = 0;
    virtual KOVResult SetPropertiesAtt(const KOVVisPropertiesValues& values, KOVVisPropertyType type,
                                       KOVVisGeomType geometry) = 0;
    /// Only what was chosen for the element, none of its defaults.
    virtual KOVVisPropertiesValues GetOwnProperties() const { return {}; }
};
