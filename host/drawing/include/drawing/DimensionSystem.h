#pragma once

#include "drawing/Dimension.h"

#include <vector>

class KOVAnnSelection;
KOV_HANDLE(KOVIDrwDimSystem);
KOV_HANDLE(KOVIDrwDimSystemMdl);
KOV_HANDLE(KOVIDrwDimSystemPro);
KOV_HANDLE(KOVIDrwDimLineUp);
KOV_HANDLE(KOVIDrwChainedDimSystem);
KOV_HANDLE(KOVIDrwStackedDimSystem);
KOV_HANDLE(KOVIDrwCumulatedDimSystem);
KOV_HANDLE(KOVIDftElementInSystem);

/// Distances or angles that are placed together; its late type is "DrwDimSystem". It is the father of its dimensions,
/// stands before them in pick paths, and takes them with it when it is deleted.
class KOVIDrwDimSystem : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimSystem);

    virtual KOVDimSystemType GetSystemType() const = 0;
    /// In the order in which they were added.
    virtual std::vector<KOVIDrwDimDimension_var> GetDimensions() const = 0;
};

class KOVIDrwDimSystemMdl : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimSystemMdl);

    /// Dimensions one more element, from the last one of a chain or else from the common origin, and lines it up. An
    /// angle turns the way the first one does, or the other way when `complementary`. A failure answers nothing and
    /// leaves its reason as the last error: "Error_DimSysAngle" for a line that misses the apex.
    virtual KOVIDrwDimDimension_var AddDimension(const KOVAnnSelection& selection, bool complementary = false,
                                                 bool associative = true) = 0;
    /// Sets its dimensions free. The empty system stays until it is deleted.
    virtual void Explode() = 0;

    /// Moves every dimension line by `offset.y`: away from the apex of angles; otherwise the way from the base
    /// dimension's first measured point to the first point of its line or, when these are within GetDrwTolerance(1),
    /// to the left of the line. The value of an only dimension moves along its line by `offset.x` when asked.
    virtual void Move(KOVMathVector2D offset, KOVDimMove part = KOVDimMove::Line) = 0;
    /// As for a dimension, on each of them. An end without a beginning is harmless.
    virtual void BeginMove() = 0;
    virtual void EndMove() = 0;
};

class KOVIDrwDimSystemPro : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimSystemPro);

    /// Whether the system itself gives funnels to dimensions whose values would overlap.
    virtual bool HasAutomaticFunnels() const = 0;
};

class KOVIDrwDimLineUp : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimLineUp);

    /// The one on which the others are lined up: the shortest of a stack, otherwise the first. Empty when it has none.
    virtual KOVIDrwDimDimension_var GetBaseDimension() const = 0;
    /// Lines the dimensions up on the base one, and puts the values back in their places.
    virtual void LineUp() = 0;
    /// The same, with the base dimension's line brought through the point.
    virtual void LineUp(KOVMathPoint2D point) = 0;
};

class KOVIDrwChainedDimSystem : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwChainedDimSystem);
};

class KOVIDrwCumulatedDimSystem : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwCumulatedDimSystem);
};

class KOVIDrwStackedDimSystem : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwStackedDimSystem);

    /// Whether dragging one dimension line drags them all, as it does at first.
    virtual bool KeepsSpacing() const = 0;
    virtual void SetKeepsSpacing(bool keeps) = 0;
};

/// A face of every dimension.
class KOVIDftElementInSystem : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftElementInSystem);

    /// Empty for a dimension that stands alone.
    virtual KOVIDrwDimSystem_var GetSystem() const = 0;
};

/// Lines up dimensions, whether or not they form a system. Those that are not parallel to the first, or do not share
/// its apex, stay where they are.
class KOVHuxLineUpEngine
{
public:
    /// The bits of a style.
    enum Style : unsigned
    {
        /// The first dimension, or the shortest of a stack, is the reference unless a point is given.
        OnFirstDimension = 0x1,
        /// Values go back to their default positions.
        RestoreValues = 0x2,
        /// The values of a stack stand above that of its base.
        AlignStackedValues = 0x4,
        /// Cumulated values that were dragged away go back to their extension lines.
        AlignCumulatedValues = 0x8,
        /// Cumulated values that would overlap are parted by funnels.
        AutomaticFunnels = 0x10,
    };

    explicit KOVHuxLineUpEngine(unsigned style = 0) : _style(style) {}

    void SetStyle(unsigned style) { _style = style; }

    void SetDimensions(std::vector<KOVIDrwDimDimension_var> dimensions) { _dimensions = std::move(dimensions); }
    /// A point of the dimensions' view.
    void SetReference(KOVMathPoint2D point) { _reference = point; }
    /// Stacks the lines, shortest innermost, that many millimetres of the sheet apart: lengths, then angles.
    void SetOffsets(double betweenLengths, double betweenAngles) { _offsets = {betweenLengths, betweenAngles}; }
    /// False when there is no dimension, or no reference.
    bool Align();

private:
    unsigned _style;
    std::vector<KOVIDrwDimDimension_var> _dimensions;
    std::optional<KOVMathPoint2D> _reference;
    KOVDimSides _offsets;
};
