#pragma once

#include "drawing/Pattern.h"
#include "system/List.h"
#include "visualisation/GeoVisu.h"

struct KOVDrwDimChoice;
KOV_HANDLE(KOVIDrwPropTBManager);

enum class KOVDrwTbWorkMode
{
    /// What the user chooses goes to the current objects at once.
    Edit = 0,
    /// It is only kept for the elements to come.
    Create = 1
};

/// The text properties that the toolbar offers.
struct KOVDrwTextChoice
{
    std::optional<KOVUnicodeString> fontName;
    std::optional<double> fontSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
};

/// A face of the editor: the toolbar in which the user chooses the properties of new elements.
class KOVIDrwPropTBManager : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwPropTBManager);

    /// The kinds of element whose properties it offers, such as "CenterLine".
    virtual KOVListValKOVString GetElementKinds() const = 0;
    virtual void SetElementKinds(const KOVListValKOVString& kinds) = 0;
    /// An empty kind offers none.
    void SetElementKind(const KOVString& kind)
    {
        SetElementKinds(kind.empty() ? KOVListValKOVString() : KOVListValKOVString{kind});
    }

    virtual KOVDrwTbWorkMode GetWorkMode() const = 0;
    /// Leaving the Edit mode forgets the current objects.
    virtual void SetWorkMode(KOVDrwTbWorkMode mode) = 0;
    /// Whether its values apply to new elements; every copy asks this first.
    virtual bool IsActive() const = 0;
    virtual void SetActive(bool active) = 0;

    /// What the user has left alone is unset.
    virtual KOVVisPropertiesValues GetVisProperties(KOVVisPropertyType type) const = 0;
    /// What the user does by choosing in the toolbar.
    virtual void ChooseVisProperties(const KOVVisPropertiesValues& values) = 0;
    virtual KOVResult ApplyVisProperties(const KOVBaseUnknown_var& element, KOVVisGeomType geometry,
                                         KOVVisPropertyType type) = 0;

    /// The pattern of new area fills: a hatching unless the user chose another, or none.
    virtual std::optional<KOVDrwPatternKind> GetPatternKind() const = 0;
    virtual void ChoosePattern(std::optional<KOVDrwPatternKind> kind, const KOVDrwPatternProperties& properties) = 0;
    virtual KOVResult ApplyPatternProperties(const KOVIDrwPattern_var& pattern) = 0;

    /// What it shows: those of the current object that it last read, or else what the user has chosen.
    virtual KOVDrwTextChoice GetTextProperties() const = 0;
    virtual void ChooseTextProperties(const KOVDrwTextChoice& choice) = 0;
    /// What the user has chosen. Fails for an element without KOVIDrwTextProperties.
    virtual KOVResult ApplyTextProperties(const KOVBaseUnknown_var& element) = 0;
    /// Reads the text properties of the latest current object anew.
    virtual void Update() = 0;
    /// The current style of the first kind that it offers; nothing while that is the default one.
    virtual std::optional<KOVUnicodeString> GetStyleName() const = 0;
    /// The name of the standard of the drawing being edited; nothing while there is none.
    virtual std::optional<KOVUnicodeString> GetStandardName() const = 0;

    /// The step to which values are rounded, in the current length unit; 0 until the user has chosen one.
    virtual double GetPrecision() const = 0;
    virtual void SetPrecision(double precision) = 0;

    virtual KOVDrwDimChoice GetDimProperties() const = 0;
    virtual void ChooseDimProperties(const KOVDrwDimChoice& choice) = 0;
    /// What the user has chosen, the precision included. Fails for anything but a dimension.
    virtual KOVResult ApplyDimProperties(const KOVBaseUnknown_var& element) = 0;

    virtual void AddCurrentObject(const KOVBaseUnknown_var& element) = 0;
    virtual void RemoveCurrentObject(const KOVBaseUnknown_var& element) = 0;
    /// Forgets the current objects.
    virtual void Reset() = 0;
};
