#pragma once

/// What a dimension measures. The values are stored in settings.
enum class KOVDrwDimType
{
    Distance = 0,
    /// The gap between two concentric circles.
    DistanceOffset = 1,
    /// Of a line, or the overall extent of a curve.
    Length = 2,
    CurvilinearLength = 3,
    Angle = 4,
    RadiusCenter = 5,
    RadiusTangent = 6,
    /// Half the distance between the two outlines of a cylinder.
    RadiusCylinder = 7,
    /// Half the length of a circular edge that is seen as a line.
    RadiusEdge = 8,
    DiameterCenter = 9,
    DiameterTangent = 10,
    DiameterCylinder = 11,
    DiameterEdge = 12,
    DiameterCone = 13,
    Chamfer = 14,
    /// Has no extension line.
    Slope = 15,
    Undecided = 20,
    AngleWithDirection = 21,
    CircularLength = 22,
    Fillet = 23,
    DistanceMin = 26,
};

/// What a chamfer's value says: its setback along the first base line, and the other one or its angle.
enum class KOVDftChamferFormat
{
    /// "10"
    Length = 1,
    /// "10 x 5"
    LengthLength = 2,
    /// "10 x 26.57°"
    LengthAngle = 3,
    /// "26.57° x 10"
    AngleLength = 4
};

/// How many extension lines, and symbols, a chamfer has.
enum class KOVDftChamferRepresentation
{
    OneSymbol = 2,
    TwoSymbols = 3
};

/// How the dimensions of one run of a command belong together.
enum class KOVDrwDimMode
{
    Independent = 0,
    Cumulated = 1,
    /// Never a system, and no coordinate dimension.
    Separate = 2,
    Chained = 3,
    Stacked = 4,
};

constexpr bool IsSystemMode(KOVDrwDimMode mode)
{
    return mode == KOVDrwDimMode::Cumulated || mode == KOVDrwDimMode::Chained || mode == KOVDrwDimMode::Stacked;
}

enum class KOVDimSystemType
{
    Chained = 1,
    Stacked = 2,
    Cumulated = 3,
};

/// The direction along which a length is measured. Without 3D data, Projected and TrueLength measure as OnElement does.
enum class KOVDrwDimMeasuringMode
{
    Projected = 0,
    Horizontal = 1,
    Vertical = 2,
    OnElement = 3,
    UserDefined = 4,
    TrueLength = 5,
};

/// How the dimension line of a curvilinear length runs. That of any other dimension follows its measuring mode.
enum class KOVDrwDimRepresentationMode
{
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Linear = 3,
    Isometric = 5,
    /// At a constant distance from the curve.
    Parallel = 6,
    /// A shifted copy of the curve.
    Offset = 7,
};

enum class KOVDrwDimPartToMove
{
    None = 0,
    DimensionLine = 1,
    Value = 2,
    /// The level part that carries the value of a dimension line in two parts.
    SecondaryPart = 3,
    Leader = 4,
    /// The level part of a leader in two parts.
    LeaderShoulder = 5,
};

/// What `KOVIDrwDimDimension::Move` brings to the point.
enum class KOVDimMove
{
    LineAndValue = 0,
    /// Along the dimension line.
    Value = 1,
    Line = 2,
    /// The leader turns and stretches.
    LeaderEnd = 7,
    /// The leader turns and keeps its length.
    LeaderDirection = 77,
};

/// The part of a dimension that a pick has hit.
enum class KOVDimPickCode
{
    Value = 0,
    DimensionLine = 2,
    /// The dimension line where it runs on beyond its first or second end.
    FirstProlongation = 31,
    SecondProlongation = 32,
    /// An extension line, or the symbol that points at it.
    FirstExtensionLine = 41,
    SecondExtensionLine = 42,
    /// The secondary part of the dimension line, or the main part of the leader.
    SecondaryPart = 200,
    LeaderShoulder = 202,
};

/// What carries the value.
enum class KOVDimLineRepresentation
{
    Regular = 0,
    TwoParts = 1,
    LeaderOnePart = 2,
    LeaderTwoParts = 3,
};

enum class KOVDimLineShape
{
    None = 0,
    Straight = 1,
    Circular = 2,
    Free = 3,
};

enum class KOVDimSymbolOrientation
{
    Automatic = 0,
    BothInside = 1,
    BothOutside = 2,
    SecondOutside = 3,
    FirstOutside = 4,
};

enum class KOVDimSymbol
{
    FilledArrow,
    OpenArrow,
    Slash,
    Dot,
};

/// Of a diameter through the centre.
enum class KOVDimSymbolCount
{
    One = 1,
    Two = 2,
};

enum class KOVDimExtendToCenter
{
    /// Extended, except for a fillet.
    Standard = 0,
    TillCenter = 1,
    NotTillCenter = 2,
};

enum class KOVDimForeshorteningBehavior
{
    Fixed = 1,
    Movable = 2,
};

enum class KOVExtensionLineForm
{
    /// The dimension line ends on the geometry itself.
    None = 0,
    Linear = 1,
    Circular = 2,
};

/// Where the values of cumulated dimensions stand.
enum class KOVDimCumulTextReference
{
    DimensionLine = 1,
    /// In line with their extension line, from which they can't be dragged away.
    ExtensionLine = 2,
};

/// What `IsLengthOrAngleDim` and `IsLengthOrAngleOrRadiusDim` answer.
enum class KOVDimClass
{
    Length = 0,
    Angle = 1,
    /// A radius or diameter whose line runs through the centre.
    Radius = 2,
    /// A length whose dimension line follows the curve.
    Curve = 3,
};

/// Angle sectors 0 to 3 follow each other counter-clockwise around the apex; 4 to 7 are their reflex complements.
inline constexpr int KOVDimSectorCount = 8;
inline constexpr int KOVDimFirstReflexSector = 4;
inline constexpr int KOVDimNoSector = -1;

/// A measure of the first and of the second extension line, in millimetres on the sheet.
struct KOVDimSides
{
    double first = 0;
    double second = 0;

    constexpr double& operator[](int side) { return side == 0 ? first : second; }
    constexpr double operator[](int side) const { return side == 0 ? first : second; }
    bool operator==(const KOVDimSides&) const = default;
};

/// A jog that sets the end of an extension line aside, to make room for the value. Sizes are millimetres on the sheet.
struct FunnelData
{
    enum class Kind
    {
        Outward = 0,
        Inward = 1,
    };
    enum class Side
    {
        First = 0,
        Second = 1,
        Both = 2,
    };

    Kind kind = Kind::Outward;
    Side side = Side::Both;
    /// From the dimension line down to the jog.
    double height = 2;
    /// Of the jog with the dimension line, in degrees.
    double angle = 45;
    double width = 3;

    constexpr double OutwardShift() const { return kind == Kind::Outward ? width : -width; }
    constexpr bool Covers(int line) const { return side == Side::Both || static_cast<int>(side) == line; }
    bool operator==(const FunnelData&) const = default;
};

/// Which way the value reads, and where it stands.
struct KOVDimValueLayout
{
    enum class Reference
    {
        DimensionLine = 0,
        Sheet = 1,
    };
    enum class Orientation
    {
        Parallel = 0,
        Perpendicular = 1,
        FixedAngle = 2,
    };

    Reference reference = Reference::DimensionLine;
    Orientation orientation = Orientation::Parallel;
    /// From the reference, in degrees, for FixedAngle.
    double angle = 0;
    /// From the default position along the dimension line, in the view's units.
    double shift = 0;
    /// From the line that carries the value, in millimetres on the sheet.
    double gap = 1;

    bool operator==(const KOVDimValueLayout&) const = default;
};
