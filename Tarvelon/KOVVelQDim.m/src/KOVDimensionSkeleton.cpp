/*
 * Holds one extension line skeleton for each leader of a dimension. The constructor fixes their
 * number from the type, and Update and SetFunnelData later refresh those same leaders without
 * adding or removing one. A skeleton built from a null dimension has no leaders, and Update then
 * fails.
 */
#include "KOVDimensionSkeleton.h"

#include "KOVDimServices.h"

using KOVDimServices::IsAmong;
using enum KOVDrwDimType;

namespace {

int CountLeaders(KOVDrwDimType type)
{
    if (type == Slope)
        return 0;
    // Types that are not listed get two leaders, so a new type with one leader or none has to be
    // named here.
    return IsAmong(type, {RadiusCenter, RadiusTangent, RadiusCylinder, RadiusEdge, Chamfer, Fillet}) ? 1 : 2;
}

} // namespace

KOVDimensionSkeleton::KOVDimensionSkeleton(const KOVIDrwDimDimension_var& dimension,
                                           const KOVDrwCoordConverter& converter)
{
    if (!dimension)
        return;
    _dimType = dimension->GetDimType();
    _halfDimension = dimension->IsHalfDimension() && CanBeHalfDim(dimension);
    for (int number = 0; number < CountLeaders(_dimType); ++number)
        _leaders.emplace_back(number, dimension, converter);
    // The first leader's form decides for the whole dimension. The test for an empty list must
    // come before front(), because a slope has no leaders.
    _funnelShapeAllowed = !IsAmong(_dimType, {CurvilinearLength, Angle, CircularLength}) && !_leaders.empty() &&
                          _leaders.front().GetFormType() == KOVExtensionLineForm::Linear;
}

KOVExtensionLineSkeleton* KOVDimensionSkeleton::GetLeader(int number)
{
    return number >= 0 && number < std::ssize(_leaders) ? &_leaders[number] : nullptr;
}

std::optional<KOVDrwDimType> KOVDimensionSkeleton::GetDimType() const
{
    // The range test relies on the order of the enumerators: whatever is declared between Distance
    // and Slope counts as real.
    const bool real = (_dimType >= Distance && _dimType <= Slope) ||
                      IsAmong(_dimType, {AngleWithDirection, CircularLength, Fillet, DistanceMin});
    return real ? std::optional(_dimType) : std::nullopt;
}

KOVResult KOVDimensionSkeleton::Update(const KOVIDrwDimDimension_var& dimension, const KOVDrwCoordConverter& converter)
{
    if (!dimension || _leaders.empty())
        return E_FAIL;
    for (KOVExtensionLineSkeleton& leader : _leaders) {
        // Stops at the first failure, so the leaders before it are already updated when E_FAIL is
        // returned.
        if (!leader.Update(dimension, converter))
            return E_FAIL;
    }
    return S_OK;
}

KOVResult KOVDimensionSkeleton::SetFunnelData(const KOVIDrwDimDimension_var& dimension)
{
    if (!dimension)
        return E_FAIL;
    const KOVIDrwDimExtensionLineLinear_var lines = dimension->GetExtensionLine();
    const std::optional<FunnelData> funnel = lines ? lines->GetFunnel() : std::nullopt;
    const KOVIDftDimCumulate_var cumulate = dimension;
    const bool cumulated = cumulate && cumulate->IsCumulated();

    for (KOVExtensionLineSkeleton& leader : _leaders) {
        const int number = leader.GetLdrNumber();
        // On a cumulated dimension the funnel goes to leader 1 alone, whatever Covers would say.
        // Leader 0 then gets nullopt, which is passed on too, so that no leader keeps the data of
        // an earlier call.
        const bool covered = funnel && (cumulated ? number == 1 : funnel->Covers(number));
        leader.SetFunnelShapeData(covered ? funnel : std::nullopt);
    }
    return S_OK;
}
