#pragma once

#include "drawing/AnnSelection.h"
#include "drawing/Dimension.h"

class KOVDimensionSkeleton;
class KOVExtensionLineSkeleton;

/// Tells the manipulators of a proposed dimension to which points of its selections the extension lines may be
/// attached, and writes the user's choice back into a selection. It listens for as long as it lives.
class KOVDimAmbiguity : public KOVEventSubscriber
{
    KOV_CLASS(KOVDimAmbiguity, KOVEventSubscriber);

    using Selections = std::vector<KOVAnnSelection*>;

    KOVDimAmbiguity();

    /// Keeps copies of the one or two selections. Call it before the dimension's manipulator is built.
    KOVResult SetSelections(const Selections& selections, const KOVIDrwDimDimension_var& dimension);
    /// Makes the line's chosen anchor the ambiguity point of the selection that the line starts from.
    KOVResult ApplyUserChoice(const Selections& selections, const KOVExtensionLineSkeleton* line);

    std::optional<KOVAnn2DType> GetFirstGeometryType() const { return GetGeometryType(0); }
    std::optional<KOVAnn2DType> GetSecondGeometryType() const { return GetGeometryType(1); }
    /// Unspecified for anything but a circle or an ellipse.
    static KOVAnnInfo IsCenterPoint(const KOVBaseUnknown_var& geometry, KOVMathPoint2D point);

private:
    void OnAmbiguityInfoRequest(KOVNotification* notification, KOVDimensionSkeleton* skeleton);
    std::optional<KOVAnn2DType> GetGeometryType(size_t line) const;
    bool UsesDirection(size_t line) const;

    KOVIDrwDimDimension_var _dimension;
    /// In the order of the extension lines.
    std::vector<std::unique_ptr<KOVAnnSelection>> _selections;
    KOVDrwDimRepresentationMode _dimLineMode = KOVDrwDimRepresentationMode::None;
};
