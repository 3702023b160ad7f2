#pragma once

#include "drawing/DimensionSystem.h"

KOV_HANDLE(KOVISpecObject);
KOV_HANDLE(KOVIView);

// An empty handle is a dimension of no family, and counts as a length.

bool IsDistanceLengthDim(const KOVIDrwDimDimension_var& dimension);
bool IsAngleDim(const KOVIDrwDimDimension_var& dimension);
bool IsRadiusDim(const KOVIDrwDimDimension_var& dimension);
bool IsDiameterDim(const KOVIDrwDimDimension_var& dimension);
bool IsChamferDim(const KOVIDrwDimDimension_var& dimension);
/// Angle for an angle, otherwise Length.
KOVDimClass IsLengthOrAngleDim(const KOVIDrwDimDimension_var& dimension);
/// Length for all that is measured along a straight line between two extension lines.
KOVDimClass IsLengthOrAngleOrRadiusDim(const KOVIDrwDimDimension_var& dimension);
/// A radius through the centre, a fillet, or a diameter through the centre that has one symbol.
bool IsCtrOneSymbolDim(const KOVIDrwDimDimension_var& dimension);
/// A distance, an angle that is not reflex or a cylinder's diameter, between two elements and not cumulated.
bool CanBeHalfDim(const KOVIDrwDimDimension_var& dimension);

/// The part that the pick code of a dimension's representation stands for.
KOVDimPickCode DecodeAnndSelection(int subElement);

/// A point of an element to which an extension line can be attached.
struct KOVAnnAnchor
{
    enum class Associativity
    {
        Centre,
        Extremity,
        Tangency,
    };

    KOVMathPoint2D point;
    Associativity associativity = Associativity::Extremity;
};
using KOVAnnAssociativity = KOVAnnAnchor::Associativity;

namespace KOVDrwDimServices {

/// Whether the switch of that name is on: an environment variable that is set.
bool CheckVariableActivation(const char* name);

/// From the 3D specification of a thread: its designation replaces the prefix, when it has one; the description, and
/// whether dimensions show it. Fails for anything but a KOVIThreadSpecification, and leaves all three as they were.
KOVResult GetThreadKeyOrDescriptionFrom3DSpec(const KOVISpecObject_var& specification, KOVUnicodeString& prefix,
                                              KOVUnicodeString& description, bool& showDescription);

/// Empty for a dimension that stands alone.
KOVIDrwDimSystem_var DimensionInASystem(const KOVIDrwDimDimension_var& dimension);

/// The candidates, centre first, of one of the `selectionCount` elements of a dimension of that type. Tangencies need
/// the measuring direction. Those of an element that is linked to 3D come as if its view had no breaks.
std::vector<KOVAnnAnchor> GetListOfAnchorPoint(const KOVAnnSelection& selection, KOVDrwDimType type, int selectionCount,
                                               std::optional<KOVMathVector2D> direction);

/// The start and the end of the selected curve; nothing for a point or a closed curve.
std::optional<std::array<KOVMathPoint2D, 2>> GetCurvesExtremitiesForPartialDim(const KOVAnnSelection& selection);
bool IsInvertPartialDimPossible(const KOVIDrwDimDimension_var& dimension);
/// Makes a length measure the rest of its circle or closed curve, or the other side of its one limit. False, and no
/// change, when there is no such rest.
bool InvertPartialDim(const KOVIDrwDimDimension_var& dimension);

struct PossibleModes
{
    std::vector<KOVDrwDimMeasuringMode> measuringModes;
    /// Empty unless it is a curvilinear length.
    std::vector<KOVDrwDimRepresentationMode> representations;
};
/// Nothing for an empty handle.
std::optional<PossibleModes> GetListOfPossibleMeasureModesAndRepModes(const KOVIDrwDimDimension_var& dimension);

} // namespace KOVDrwDimServices

namespace KOVHuxDimensionToolbox {

enum class ViewCheck
{
    /// The user has been told why.
    Refused,
    Associative,
    /// The view is out of date, so its generated geometry can only be dimensioned as it is drawn.
    NonAssociative,
};

/// Refuses a locked view, and one that is out of date when the repository's "DimForce2D" is 0.
ViewCheck CheckViewForDim(const KOVIView_var& view, const KOVString& repository);
/// Whether the view is up to date; if it is not, the user is told.
bool NotifyIfViewIsNotUpToDate(const KOVIView_var& view);

} // namespace KOVHuxDimensionToolbox

namespace KOVAnnDrivingDimServices {

/// Whether it is a plain size, distance or angle of sketched geometry. Its KOVICst holds the driving value.
bool CanDrive(const KOVIDrwDimDimension_var& dimension);

} // namespace KOVAnnDrivingDimServices

/// Where the parts of a dimension are drawn, in its view. The optional ones are absent for an empty handle.
namespace KOVDrwDimDimensionGraphicServices {

struct DimLine
{
    KOVDimPoints points{};
    KOVDimLineShape shape = KOVDimLineShape::None;
};

/// Left and right on the base line, then the corners above them.
std::optional<std::array<KOVMathPoint2D, 4>> GetTextBox(const KOVIDrwDimDimension_var& dimension);
DimLine GetDimLinePoints(const KOVIDrwDimDimension_var& dimension);
/// With the direction of the line there.
std::optional<KOVMathLine2D> GetDimLineMiddlePoint(const KOVIDrwDimDimension_var& dimension);
/// From the dimension line outwards; nothing without a leader.
std::optional<std::array<KOVMathPoint2D, 2>> GetMainLeaderPartExtremities(const KOVIDrwDimDimension_var& dimension);
/// The knee of a dimension line or a leader in two parts; otherwise nothing.
std::optional<KOVMathPoint2D> GetStartPointOfSecondaryPart(const KOVIDrwDimDimension_var& dimension);
std::optional<KOVMathPoint2D> GetValuePositionOnCarrierSubPart(const KOVIDrwDimDimension_var& dimension);

/// In millimetres of the sheet.
std::optional<KOVDimSides> GetExtLineVisualOverruns(const KOVIDrwDimDimension_var& dimension);
void SetExtLineVisualOverruns(const KOVIDrwDimDimension_var& dimension, KOVDimSides overruns);
std::optional<KOVDimSides> GetExtLineVisualBlankings(const KOVIDrwDimDimension_var& dimension);
void SetExtLineVisualBlankings(const KOVIDrwDimDimension_var& dimension, KOVDimSides blankings);

} // namespace KOVDrwDimDimensionGraphicServices
