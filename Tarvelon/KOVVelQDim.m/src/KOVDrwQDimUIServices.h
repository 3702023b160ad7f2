#pragma once

#include "drawing/AnnSelection.h"

class KOVIPathObject;
KOV_HANDLE(KOVIDrwPropTBManager);

/// The kinds of element that dimension commands name to the property toolbar.
namespace KOVDimKind {
inline constexpr const char* DistanceLength = "DistanceLengthDimension";
inline constexpr const char* Angle = "AngleDimension";
inline constexpr const char* Radius = "RadiusDimension";
inline constexpr const char* Diameter = "DiameterDimension";
inline constexpr const char* Chamfer = "ChamferDimension";
inline constexpr const char* Coordinate = "CoordinateDimension";
inline constexpr const char* System = "DimensionsSystem";
} // namespace KOVDimKind

/// Keeps the user's choices from one dimension to the next, and tells the property toolbar what is being made.
class KOVDrwQDimUIServices
{
public:
    using Selections = std::vector<KOVAnnSelection*>;
    using Types = std::vector<KOVDrwDimType>;

    KOVDrwQDimUIServices() = delete;

    /// Replaces `type` by the one that the user last chose for such picks, if it is among `types`; S_FALSE when it
    /// stays. A circle keeps a circular length only for a new pick, or when its line can be straight. `partialCurve`
    /// is written only for a length that can be partial.
    static KOVResult ReadFavoriteType(const KOVString& repository, const KOVString& keyPrefix,
                                      const Selections& selections, const Types& types, KOVDrwDimType& type,
                                      bool newSelection, bool canBeLinear, bool& partialCurve);
    /// Writes nothing when there was no type to choose from.
    static KOVResult SaveFavoriteType(const KOVString& repository, const KOVString& keyPrefix,
                                      const Selections& selections, const Types& types, KOVDrwDimType type,
                                      bool partialCurve);

    /// Dimensions from an axis line have a setting of their own.
    static bool ReadHalfDimSetting(const KOVString& repository, const Selections& selections = {});
    static KOVResult SaveHalfDimSetting(const KOVString& repository, const Selections& selections, bool half);
    /// Whether exactly one of two selections lies on an axis line.
    static bool IsHalfDimFromAxis(const Selections& selections);
    static bool IsAxisLinePath(const KOVIPathObject* object);

    static bool IsSameTypeFamily(KOVDrwDimType first, KOVDrwDimType second);
    /// The manager may be empty.
    static void SetPropTBTypeList(const KOVIDrwPropTBManager_var& manager, KOVDrwDimType type, KOVDrwDimMode mode);
};
