/*
 * Remembers which type, half-dimension and partial-curve choices go with a selection, and groups
 * types into kinds for the property toolbar. Reading and saving build their selection-dependent
 * keys through the same helpers, so a choice saved for one selection is not found for two. A
 * stored favourite is only a suggestion: it is checked against the types on offer and can be
 * overruled by the geometry selected.
 */
#include "KOVDrwQDimUIServices.h"

#include "drawing/DressUp.h"
#include "drawing/PropertyToolbar.h"
#include "system/Check.h"
#include "system/Settings.h"
#include "visualisation/PathObject.h"

using enum KOVDrwDimType;

namespace {

using Selections = KOVDrwQDimUIServices::Selections;
using Types = KOVDrwQDimUIServices::Types;

constexpr const char* RadiusOnCircleKey = "DimRadiusOnCircle";
constexpr const char* PartialCurveKey = "DimPartialCurve";

bool Contains(const Types& types, KOVDrwDimType type)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

/// Null unless there is a first selection too.
KOVSettingRepository* GetRepository(const KOVString& name, const Selections& selections)
{
    return !selections.empty() && selections.front() ? KOVSettingRepository::GetRepository(name) : nullptr;
}

// A second entry that is null counts as absent, so the favourite is then filed under the key for
// one selection.
const KOVAnnSelection* GetSecond(const Selections& selections)
{
    return selections.size() > 1 ? selections[1] : nullptr;
}

KOVString GetFavoriteKey(const KOVString& prefix, const Selections& selections)
{
    return prefix + (GetSecond(selections) ? "DimFavoriteTypeFor2Sel" : "DimFavoriteType");
}

const char* GetHalfDimKey(const Selections& selections)
{
    return KOVDrwQDimUIServices::IsHalfDimFromAxis(selections) ? "CreateHalfDimFromAxis" : "CreateHalfDim";
}

// Compares directions only; whether the lines meet within their ends is not tested.
bool AreCrossingLines(const KOVAnnSelection& first, const KOVAnnSelection& second)
{
    const std::optional<KOVMathLine2D> a = first.Get2DGeometry().AsLine();
    const std::optional<KOVMathLine2D> b = second.Get2DGeometry().AsLine();
    return a && b && !a->direction.IsParallel(b->direction);
}

// The centre type is also the answer when neither type is offered, which is why ReadFavoriteType
// tests its choice against the list again at the end.
KOVDrwDimType GetRadiusOrDiameter(bool radius, const Types& types)
{
    const KOVDrwDimType throughCentre = radius ? RadiusCenter : DiameterCenter;
    const KOVDrwDimType tangent = radius ? RadiusTangent : DiameterTangent;
    return !Contains(types, throughCentre) && Contains(types, tangent) ? tangent : throughCentre;
}

std::string_view GetKind(KOVDrwDimType type)
{
    switch (type) {
    case Angle:
    case AngleWithDirection:
        return KOVDimKind::Angle;
    case RadiusCenter:
    case RadiusTangent:
    case RadiusCylinder:
    case RadiusEdge:
    case Fillet:
        return KOVDimKind::Radius;
    case DiameterCenter:
    case DiameterTangent:
    case DiameterCylinder:
    case DiameterEdge:
        return KOVDimKind::Diameter;
    case Chamfer:
        return KOVDimKind::Chamfer;
    // Types not named above land here, DiameterCone and Undecided among them.
    default:
        return KOVDimKind::DistanceLength;
    }
}

} // namespace

KOVResult KOVDrwQDimUIServices::ReadFavoriteType(const KOVString& repository, const KOVString& keyPrefix,
                                                 const Selections& selections, const Types& types, KOVDrwDimType& type,
                                                 bool newSelection, bool canBeLinear, bool& partialCurve)
{
    const KOVSettingRepository* settings = GetRepository(repository, selections);
    if (!settings)
        return E_INVALIDARG;
    const auto read = [settings](const KOVString& key, int value) {
        settings->ReadSetting(key, value);
        return value;
    };

    const KOVAnnSelection* second = GetSecond(selections);
    const KOVAnn2DType shape = selections.front()->Get2DType();
    // A favourite that is not on offer for this selection leaves the caller's type as the starting
    // choice.
    const auto favorite = KOVDrwDimType(read(GetFavoriteKey(keyPrefix, selections), -1));
    KOVDrwDimType chosen = Contains(types, favorite) ? favorite : type;

    if (second) {
        // A distance between two crossing lines is kept; other choices give way to the angle where
        // it is offered.
        if (chosen != Distance && Contains(types, Angle) && AreCrossingLines(*selections.front(), *second))
            chosen = Angle;
    } else if (shape == KOVAnn2DType::Circle) {
        // A circular length survives on a lone circle only for a new selection or where a linear
        // one is possible. A type that does not stay is replaced by the stored radius setting:
        // DiameterCenter, with that setting at 1 and both centre types on offer, becomes
        // RadiusCenter.
        const bool stays = (chosen == Length && Contains(types, Length)) || chosen == Fillet ||
                           (chosen == CircularLength && (newSelection || canBeLinear));
        if (!stays)
            chosen = GetRadiusOrDiameter(read(RadiusOnCircleKey, 0) != 0, types);
    }
    // The flag is set even when S_FALSE is returned below; for other types the caller's value is
    // left as it was.
    if (chosen == CurvilinearLength || chosen == CircularLength || (chosen == Length && shape == KOVAnn2DType::Line))
        partialCurve = read(PartialCurveKey, 0) != 0;

    if (chosen == type || !Contains(types, chosen))
        return S_FALSE;
    type = chosen;
    return S_OK;
}

KOVResult KOVDrwQDimUIServices::SaveFavoriteType(const KOVString& repository, const KOVString& keyPrefix,
                                                 const Selections& selections, const Types& types, KOVDrwDimType type,
                                                 bool partialCurve)
{
    if (types.empty())
        return S_OK;
    KOVSettingRepository* settings = GetRepository(repository, selections);
    if (!settings)
        return E_INVALIDARG;

    settings->WriteSetting(PartialCurveKey, partialCurve ? 1 : 0);
    // Types other than these four leave the last radius or diameter choice in place for the next
    // circle.
    if (type == DiameterCenter || type == DiameterTangent)
        settings->WriteSetting(RadiusOnCircleKey, 0);
    else if (type == RadiusCenter || type == RadiusTangent)
        settings->WriteSetting(RadiusOnCircleKey, 1);
    // Stored as a number, so renumbering KOVDrwDimType would change what saved settings mean.
    settings->WriteSetting(GetFavoriteKey(keyPrefix, selections), static_cast<int>(type));
    settings->SaveRepository();
    return S_OK;
}

bool KOVDrwQDimUIServices::ReadHalfDimSetting(const KOVString& repository, const Selections& selections)
{
    // Taken directly and not through the local GetRepository, so an empty selection is accepted
    // too and uses the key CreateHalfDim. A failed read and a stored 0 both give false.
    const KOVSettingRepository* settings = KOVSettingRepository::GetRepository(repository);
    int half = 0;
    return KOV_CHECK_POINTER(settings) && KOV_CHECK(settings->ReadSetting(GetHalfDimKey(selections), half)) &&
           half != 0;
}

KOVResult KOVDrwQDimUIServices::SaveHalfDimSetting(const KOVString& repository, const Selections& selections, bool half)
{
    if (!KOV_CHECK_POINTER(KOVSettingRepository::GetRepository(repository)))
        return E_UNEXPECTED;
    KOVSaveSetting(repository, GetHalfDimKey(selections), half ? 1 : 0);
    return S_OK;
}

bool KOVDrwQDimUIServices::IsHalfDimFromAxis(const Selections& selections)
{
    if (selections.size() < 2 || !KOV_CHECK_POINTER(selections[0]) || !KOV_CHECK_POINTER(selections[1]))
        return false;
    const auto isOnAxis = [](const KOVAnnSelection* selection) {
        return IsAxisLinePath(KOVQuery<KOVIPathObject>(selection->GetGeometry().Get()));
    };
    // Exactly one of the first two has to be on an axis line; two axis lines or none give false,
    // and further selections are ignored.
    return isOnAxis(selections[0]) != isOnAxis(selections[1]);
}

bool KOVDrwQDimUIServices::IsAxisLinePath(const KOVIPathObject* object)
{
    const auto isAxisLine = [](const KOVIDrwAxisLine_var& element) { return element != nullptr; };
    return object && std::ranges::any_of(object->GetPath(), isAxisLine);
}

bool KOVDrwQDimUIServices::IsSameTypeFamily(KOVDrwDimType first, KOVDrwDimType second)
{
    // Fillet and RadiusEdge match, as do Length and DiameterCone, which both take the default
    // kind.
    return GetKind(first) == GetKind(second);
}

void KOVDrwQDimUIServices::SetPropTBTypeList(const KOVIDrwPropTBManager_var& manager, KOVDrwDimType type,
                                             KOVDrwDimMode mode)
{
    std::vector<KOVString> kinds;
    if (IsSystemMode(mode))
        kinds.emplace_back(KOVDimKind::System);
    kinds.emplace_back(GetKind(type));
    // GetKind has already added DistanceLength for Undecided, so it is left out here. In a system
    // mode the list then holds six kinds, with System first.
    if (type == Undecided)
        kinds.insert(kinds.end(),
                     {KOVDimKind::Angle, KOVDimKind::Radius, KOVDimKind::Diameter, KOVDimKind::Coordinate});
    if (manager)
        manager->SetElementKinds(kinds);
}
