#pragma once

#include "drawing/DimensionTypes.h"
#include "geometry/Math.h"
#include "system/Notification.h"

// The interfaces of a dimension, its lines and its value are faces of one object. Coordinates are those of its view.
// Every change is undoable, and is measured and drawn at once.

class KOVRep;
KOV_HANDLE(KOVIDrwDimDimension);
KOV_HANDLE(KOVIDrwDimDimensionMdl);
KOV_HANDLE(KOVIDrwDimDimensionLine);
KOV_HANDLE(KOVIDrwDimDimensionLineLinear);
KOV_HANDLE(KOVIDrwDimExtensionLine);
KOV_HANDLE(KOVIDrwDimExtensionLineLinear);
KOV_HANDLE(KOVIDrwDimValue);
KOV_HANDLE(KOVIDftDimCumulate);
KOV_HANDLE(KOVIDftDimChamfer);

using KOVDimPoints = std::array<KOVMathPoint2D, 3>;

/// The stretch of line on which the value stands, in reading order.
struct KOVDimValueCarrier
{
    KOVMathPoint2D from;
    KOVMathPoint2D to;
    /// Of a circular carrier.
    std::optional<KOVMathPoint2D> centre;
};

/// Where a dimension line is cut short: it is left out beyond the point, towards its first end (side 1) or its second.
struct KOVDimClipping
{
    int side = 1;
    KOVMathPoint2D at;

    bool operator==(const KOVDimClipping&) const = default;
};

/// A gap in extension line 1 or 2, between the points of the line nearest to the two given.
struct KOVDimInterruption
{
    int line = 1;
    KOVMathPoint2D from;
    KOVMathPoint2D to;

    bool operator==(const KOVDimInterruption&) const = default;
};

/// A dimension; its late type is "DrwDimension".
class KOVIDrwDimDimension : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimDimension);

    virtual KOVDrwDimType GetDimType() const = 0;
    virtual KOVIDrwDimDimensionLine_var GetDimensionLine() = 0;
    virtual KOVIDrwDimExtensionLine_var GetExtensionLine() = 0;
    virtual KOVIDrwDimValue_var GetValue() = 0;

    /// The two points that are measured between, then the apex of an angle, the centre of an arc, or their middle.
    virtual KOVDimPoints GetMeasuredPoints() const = 0;

    /// KOVDimNoSector unless it is an angle.
    virtual int GetAngleSector() const = 0;
    /// Ignored unless it is an angle and the sector exists.
    virtual void SetAngleSector(int sector) = 0;

    /// A half dimension starts at an axis of symmetry, its first element, and shows twice what it measures.
    virtual bool IsHalfDimension() const = 0;
    /// Ignored unless CanBeHalfDim.
    virtual void SetHalfDimension(bool half) = 0;

    /// Brings a part to the point. An angle that is alone changes to the opposite sector when the point lies there;
    /// one that moves `inGroup` does not. False, and no change, when it has no such part.
    virtual bool Move(KOVMathPoint2D point, KOVDimMove part, bool inGroup = false) = 0;
    /// Brings the knee of a dimension line in two parts level with the point.
    virtual bool MoveSecondaryPart(KOVMathPoint2D point) = 0;
    /// Between the two no KOVDrwDimensionNotification is sent; the end sends one.
    virtual void BeginMove() = 0;
    virtual void EndMove() = 0;

    /// The middle of the value's base line.
    virtual KOVMathPoint2D GetValuePosition() const = 0;
    virtual KOVMathPoint2D GetDefaultValuePosition() const = 0;
    virtual void RestoreValuePosition() = 0;
    virtual KOVDimValueCarrier GetValueCarrier() const = 0;

    /// Fails for a side other than 1 and 2, for a point that falls at or beyond an end of the dimension line, and when
    /// it changes nothing.
    virtual KOVResult Clip(KOVMathPoint2D at, int side) = 0;
    /// Fails for a dimension that is not clipped.
    virtual KOVResult RemoveClipping() = 0;
    virtual std::optional<KOVDimClipping> GetClipping() const = 0;
};

/// Along what a dimension measures, and how its line runs.
struct KOVDimOrientation
{
    KOVDrwDimMeasuringMode measuringMode = KOVDrwDimMeasuringMode::OnElement;
    KOVDrwDimRepresentationMode representation = KOVDrwDimRepresentationMode::Linear;
    /// The user-defined direction makes `angle` degrees with this line, or with the view's x axis.
    KOVBaseUnknown_var reference;
    double angle = 0;

    bool operator==(const KOVDimOrientation&) const = default;
};

/// What a dimension measures.
class KOVIDrwDimDimensionMdl : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimDimensionMdl);

    virtual KOVDimOrientation GetOrientation() const = 0;
    /// False, and no change, when the geometry can't be measured that way. Except on a curvilinear length, the mode
    /// and the representation are one choice: the mode decides when it changes, otherwise the representation.
    virtual bool SetOrientation(const KOVDimOrientation& orientation) = 0;
    /// As SetOrientation, keeping the rest.
    virtual bool SetMeasuringMode(KOVDrwDimMeasuringMode mode) = 0;

    /// Turns a radius into the matching diameter, or back. False for any other dimension.
    virtual bool SwitchRadiusDiameter() = 0;

    /// The direction in which the value reads, then the one across it, upwards.
    virtual std::array<KOVMathVector2D, 2> GetValueAxes() const = 0;
    /// The elements that it measures.
    virtual std::vector<KOVBaseUnknown_var> GetMeasuredElements() const = 0;

    /// Measures other elements, each picked at its point, as the factory would make a dimension of this type on them,
    /// keeping its line's place and its options. Fails, and changes nothing, when its type can't measure them.
    virtual KOVResult Reroute(const std::vector<KOVBaseUnknown_var>& parents,
                              const std::vector<KOVMathPoint2D>& picks) = 0;
    virtual bool CanBeRerouted() const = 0;
};

class KOVIDrwDimDimensionLine : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimDimensionLine);

    /// Its two ends, then the apex of an angle, the centre of an arc, or their middle. A radius starts at the centre.
    virtual KOVDimPoints GetPoints() const = 0;

    virtual KOVDimLineRepresentation GetRepresentation() const = 0;
    virtual void SetRepresentation(KOVDimLineRepresentation representation) = 0;
    /// Changes how the line runs; see KOVIDrwDimDimensionMdl::SetOrientation.
    virtual bool SetLineOrientation(KOVDrwDimRepresentationMode mode, KOVBaseUnknown_var reference = {},
                                    double angle = 0) = 0;

    /// Puts the line that many millimetres of the sheet from the geometry, on the side where it is. Angles, and radii
    /// and diameters through the centre, stay.
    virtual void SetDistanceToGeometry(double distance) = 0;
    /// Whether the line moves with the geometry, or stays where it is in the view.
    virtual bool FollowsGeometry() const = 0;
    virtual void SetFollowsGeometry(bool follows) = 0;

    virtual KOVDimSymbol GetSymbol() const = 0;
    virtual void SetSymbol(KOVDimSymbol symbol) = 0;
    virtual KOVDimSymbolOrientation GetSymbolOrientation() const = 0;
    virtual void SetSymbolOrientation(KOVDimSymbolOrientation orientation) = 0;
    virtual KOVDimSymbolCount GetSymbolCount() const = 0;
    virtual void SetSymbolCount(KOVDimSymbolCount count) = 0;
    /// Never Standard: what the standard gives is answered instead.
    virtual KOVDimExtendToCenter GetExtendToCenter() const = 0;
    virtual void SetExtendToCenter(KOVDimExtendToCenter mode) = 0;

    /// In degrees, from the direction of the dimension line at its middle.
    virtual double GetLeaderAngle() const = 0;
    virtual void SetLeaderAngle(double degrees) = 0;
    /// Where the leader leaves the dimension line, its knee, and the end of its shoulder.
    virtual KOVDimPoints GetLeaderPoints() const = 0;
};

/// The zigzag by which a long radius reaches a false centre.
struct KOVDimForeshortening
{
    KOVMathPoint2D point;
    KOVDimForeshorteningBehavior behavior = KOVDimForeshorteningBehavior::Movable;

    bool operator==(const KOVDimForeshortening&) const = default;
};

class KOVIDrwDimDimensionLineLinear : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimDimensionLineLinear);

    virtual std::optional<KOVDimForeshortening> GetForeshortening() const = 0;
    /// Ignored unless it is a radius through the centre.
    virtual void SetForeshortening(std::optional<KOVDimForeshortening> foreshortening) = 0;
};

/// Both extension lines of a dimension.
class KOVIDrwDimExtensionLine : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimExtensionLine);

    /// How far they run past the dimension line.
    virtual KOVDimSides GetOverruns() const = 0;
    virtual void SetOverruns(KOVDimSides overruns) = 0;
    /// How far from the geometry they start.
    virtual KOVDimSides GetBlankings() const = 0;
    virtual void SetBlankings(KOVDimSides blankings) = 0;
    /// Fails for a line other than 1 and 2, two points that are alike, and a gap that would take nothing of the line
    /// away: beyond its ends, or where it is already interrupted.
    virtual KOVResult AddInterruption(const KOVDimInterruption& interruption) = 0;
    virtual std::vector<KOVDimInterruption> GetInterruptions() const = 0;
    /// Of one line, or of both for line 0. Fails when there were none.
    virtual KOVResult RemoveInterruptions(int line) = 0;
};

class KOVIDrwDimExtensionLineLinear : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimExtensionLineLinear);

    virtual std::optional<FunnelData> GetFunnel() const = 0;
    /// Only straight extension lines of a straight dimension line show it.
    virtual void SetFunnel(std::optional<FunnelData> funnel) = 0;
};

class KOVIDftDimCumulate : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftDimCumulate);

    /// Whether it is drawn from a common origin, with a symbol at its second end only.
    virtual bool IsCumulated() const = 0;
};

/// What a chamfer dimension shows. Every dimension offers it; it has a say only in a chamfer.
class KOVIDftDimChamfer : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftDimChamfer);

    virtual KOVDftChamferFormat GetValueFormat() const = 0;
    virtual void SetValueFormat(KOVDftChamferFormat format) = 0;
    virtual KOVDftChamferRepresentation GetChamferRepresentation() const = 0;
    virtual void SetChamferRepresentation(KOVDftChamferRepresentation representation) = 0;

    /// The setbacks from the corner where the base lines meet, along the first then the second; with one base line,
    /// the extent of the chamfer along it and across it. In the view's units; zeros for another dimension.
    virtual std::array<double, 2> GetLengths() const = 0;
    /// Between the chamfer and its first base line, in radians, at most a quarter turn.
    virtual double GetAngle() const = 0;
};

/// Published by the current layout's callback manager whenever a dimension has changed.
class KOVDrwDimensionNotification : public KOVNotification
{
    KOV_HOST_CLASS(KOVDrwDimensionNotification, KOVNotification);

    KOVDrwDimensionNotification(KOVBaseUnknown* dimension, KOVRep* rep) : _dimension(dimension), _rep(rep) {}

    /// Compare it with IsEqual.
    KOVBaseUnknown* GetDimension() const { return _dimension; }
    KOVRep* GetRep() const { return _rep; }

private:
    KOVBaseUnknown* _dimension;
    KOVRep* _rep;
};
