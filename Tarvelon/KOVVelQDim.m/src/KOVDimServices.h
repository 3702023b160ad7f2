#pragma once

#include "drawing/Dimension.h"

#include <algorithm>

/// Small services of the dimension manipulator and its commands.
namespace KOVDimServices {

inline constexpr const char* Catalog = "KOVDimAgent";

template <class Value>
constexpr bool IsAmong(Value value, std::initializer_list<Value> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

/// Whether a drag turns the dimension line about the centre of a circle.
constexpr bool TurnsAboutCentre(KOVDrwDimType type)
{
    return IsAmong(type, {KOVDrwDimType::RadiusCenter, KOVDrwDimType::DiameterCenter, KOVDrwDimType::Fillet});
}

/// A text of that catalog.
KOVUnicodeString Text(const KOVString& key);

/// Whether "KOV_RUQ_LA" is set now: measuring modes and curvilinear representations are then chosen apart.
bool IsMeasureModeVariant();

/// Tells the standard of a drawing that a manipulation is over; fails for any other document.
KOVResult NotifyDrawingStandard(const KOVBaseUnknown_var& document);

/// Whether it is an angle whose first extension line lies on its second element.
bool IsSwappedAngleSector(const KOVIDrwDimDimension_var& dimension);

} // namespace KOVDimServices
