#pragma once

#include "drawing/DimensionSkeleton.h"

#include <span>

/// The extension lines of one dimension, as its handles see them.
class KOV_EXPORT KOVDimensionSkeleton
{
public:
    KOVDimensionSkeleton(const KOVIDrwDimDimension_var& dimension, const KOVDrwCoordConverter& converter);
    KOVDimensionSkeleton(const KOVDimensionSkeleton&) = delete;
    KOVDimensionSkeleton& operator=(const KOVDimensionSkeleton&) = delete;

    /// None for a slope, one for a radius or a chamfer, otherwise two.
    std::span<KOVExtensionLineSkeleton> GetLeaders() { return _leaders; }
    /// Null when it has no line of that number.
    KOVExtensionLineSkeleton* GetLeader(int number);

    /// Nothing unless it is the type of a real dimension.
    std::optional<KOVDrwDimType> GetDimType() const;
    bool IsHalfDimension() const { return _halfDimension; }
    bool IsFunnelShapeAllowed() const { return _funnelShapeAllowed; }

    /// Reads the lines again. Fails without a dimension, and when there is no line.
    KOVResult Update(const KOVIDrwDimDimension_var& dimension, const KOVDrwCoordConverter& converter);
    /// Tells each line of the funnel that the dimension now draws on it.
    KOVResult SetFunnelData(const KOVIDrwDimDimension_var& dimension);

    /// The line whose anchor the user is choosing, or null.
    KOVExtensionLineSkeleton* GetLastModifiedLdr() const { return _lastModifiedLeader; }
    void SetLastModifiedLdr(KOVExtensionLineSkeleton* leader) { _lastModifiedLeader = leader; }

private:
    std::vector<KOVExtensionLineSkeleton> _leaders;
    bool _halfDimension = false;
    bool _funnelShapeAllowed = true;
    KOVDrwDimType _dimType = KOVDrwDimType::Undecided;
    KOVExtensionLineSkeleton* _lastModifiedLeader = nullptr;
};
