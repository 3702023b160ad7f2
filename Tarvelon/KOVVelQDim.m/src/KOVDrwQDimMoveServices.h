#pragma once

#include "drawing/Dimension.h"

class KOVCommand;
class KOVDrwCoordConverter;

/// The geometry and the snap decisions shared by all that moves a dimension. Points are in the dimension's view.
namespace KOVDrwQDimMoveServices {

/// What follows the pointer when the manipulator chooses by itself.
struct PartsToMove
{
    bool whole = false;
    bool value = false;
    bool secondaryPart = false;
    bool leader = false;
};

/// On the sheet.
struct HandlePositions
{
    KOVMathPoint2D left;
    KOVMathPoint2D right;
    KOVMathPoint2D top;
    KOVMathPoint2D middle;
    KOVMathPoint2D secondary;
    /// Along the value's base line.
    KOVMathVector2D offset{0, 1};
    KOVMathVector2D lineNormal{0, 1};
    KOVMathVector2D valueAxis{1, 0};
    KOVMathVector2D lineDirection{1, 1};
};

/// Nothing for a number that is no sector.
std::optional<int> GetComplementaryAngleSector(int sector);
/// These two fail, and change nothing, without a dimension or a sector.
KOVResult InvertAngleSector(const KOVIDrwDimDimension_var& dimension);
KOVResult RotateAngleSector(const KOVIDrwDimDimension_var& dimension);
/// Takes the next sector when the point lies outside the present one; S_FALSE when it stays.
KOVResult UpdateAngleSectorFromPosition(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D point);

/// Chooses horizontal, vertical or on-element by the band that holds the point; S_FALSE when the mode stays.
KOVResult ComputeMeasuringModeFromPosition(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D point,
                                           KOVDrwDimMeasuringMode& mode);

/// Of a dimension or a dimension system.
std::optional<PartsToMove> GetPartsToMove(const KOVBaseUnknown_var& element);
std::optional<HandlePositions> ComputeHandlePositions(const KOVIDrwDimDimension_var& dimension,
                                                      const KOVDrwCoordConverter& converter, double handleOffset);
/// The middle of the value's base line; on the sheet when there is a converter.
std::optional<KOVMathPoint2D> GetTextBoxCenter(const KOVIDrwDimDimension_var& dimension,
                                               const KOVDrwCoordConverter* converter = nullptr);

/// Stretches a leader in two parts until its shoulder is level with the point.
KOVResult MoveValueAlongDimensionLine(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D point);
/// S_FALSE when the value is at its default position already.
KOVResult RestoreValuePosition(const KOVIDrwDimDimension_var& dimension);

// A snap status is S_OK to snap, S_FALSE not to, and a failure for a dimension that has no such snap. The integers are
// the settings "DimSnap", "DimSnapOnGrid", "DimSnapValue" and "RotSnapAuto". Shift reverses the first of them; it is
// read from the gesture when both its command and its notification are given, and otherwise from `shiftHeld`.

KOVResult GetSnapOnGridStatus(int snap, int snapOnGrid, const KOVIDrwDimDimension_var& dimension, KOVCommand* command,
                              KOVNotification* notification, bool shiftHeld = false);
KOVResult GetSnapValueStatus(int snap, int snapValue, const KOVIDrwDimDimension_var& dimension, KOVCommand* command,
                             KOVNotification* notification, bool shiftHeld = false);
KOVResult GetAutoSnapRotationStatus(int autoSnap, const KOVIDrwDimDimension_var& dimension, KOVCommand* command,
                                    KOVNotification* notification, bool shiftHeld = false);
/// Whether the value is within a tenth, or within `half`, of the dimension's size from its default position.
KOVResult GetValuePositionSnapStatus(const KOVIDrwDimDimension_var& dimension, bool half);

KOVResult SnapDimensionOnGrid(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D& point);
/// Turns the leader to the multiple of the step, in degrees, that is nearest to the point. A zero step leaves it alone.
KOVResult SnapLeaderAngle(const KOVIDrwDimDimension_var& dimension, KOVMathPoint2D point, double step);

} // namespace KOVDrwQDimMoveServices
