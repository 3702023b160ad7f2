#pragma once

#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

inline constexpr double KOVPi = std::numbers::pi;
inline constexpr double KOVHalfPi = KOVPi / 2;
inline constexpr double KOVTwoPi = 2 * KOVPi;

/// Lengths below this, in millimetres, count as zero.
inline constexpr double KOVMathLengthTolerance = 1e-9;
/// Directions closer than this, in radians, count as parallel.
inline constexpr double KOVMathAngleTolerance = 1e-9;

constexpr double KOVToRadians(double degrees)
{
    return degrees / 180 * KOVPi;
}
/// Degrees in a radian.
inline constexpr double KOVRadianToDegree = 180 / KOVPi;
constexpr double KOVToDegrees(double radians)
{
    return radians * KOVRadianToDegree;
}

/// The same angle in [0, 2 pi).
double KOVPositiveAngle(double radians);
/// The same angle in (-pi, pi].
double KOVSignedAngle(double radians);
/// The angle of a line, which has no sense, in (-pi/2, pi/2]: a direction and its opposite give the same.
double KOVLineAngle(double radians);
/// The value as a float holds it, widened again: rounded to single precision in every build.
double KOVSinglePrecision(double value);

/// A displacement in the plane.
struct KOVMathVector2D
{
    double x = 0;
    double y = 0;

    /// The vector of that length at that angle from the x axis.
    static KOVMathVector2D Polar(double angle, double length = 1)
    {
        return {length * std::cos(angle), length * std::sin(angle)};
    }

    constexpr double Dot(KOVMathVector2D other) const { return x * other.x + y * other.y; }
    /// Positive when `other` lies to the left.
    constexpr double Cross(KOVMathVector2D other) const { return x * other.y - y * other.x; }
    constexpr double SquareNorm() const { return Dot(*this); }
    double Norm() const { return std::sqrt(SquareNorm()); }
    constexpr bool IsZero(double tolerance = KOVMathLengthTolerance) const
    {
        return SquareNorm() <= tolerance * tolerance;
    }
    /// The unit vector; the zero vector stays zero.
    KOVMathVector2D Normalized() const;
    /// Turned a quarter turn counter-clockwise.
    constexpr KOVMathVector2D Perpendicular() const { return {-y, x}; }
    KOVMathVector2D Rotated(double angle) const;

    /// From the x axis, in (-pi, pi].
    double Angle() const { return KOVMathVector2D{1, 0}.GetAngleTo(*this); }
    /// Counter-clockwise is positive, in (-pi, pi]; 0 when either vector is zero.
    double GetAngleTo(KOVMathVector2D other) const;
    /// Opposite vectors are parallel. The zero vector is parallel to all.
    bool IsParallel(KOVMathVector2D other, double angleTolerance = KOVMathAngleTolerance) const;

    constexpr KOVMathVector2D operator-() const { return {-x, -y}; }
    constexpr KOVMathVector2D operator+(KOVMathVector2D other) const { return {x + other.x, y + other.y}; }
    constexpr KOVMathVector2D operator-(KOVMathVector2D other) const { return {x - other.x, y - other.y}; }
    constexpr KOVMathVector2D operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr KOVMathVector2D operator/(double divisor) const { return {x / divisor, y / divisor}; }
    constexpr KOVMathVector2D& operator+=(KOVMathVector2D other) { return *this = *this + other; }
    constexpr KOVMathVector2D& operator-=(KOVMathVector2D other) { return *this = *this - other; }
    constexpr KOVMathVector2D& operator*=(double factor) { return *this = *this * factor; }
    friend constexpr KOVMathVector2D operator*(double factor, KOVMathVector2D vector) { return vector * factor; }
    constexpr bool operator==(const KOVMathVector2D&) const = default;
};

/// A unit vector. It normalises what it is given; the zero vector gives the x axis.
struct KOVMathDirection2D : KOVMathVector2D
{
    constexpr KOVMathDirection2D() : KOVMathVector2D{1, 0} {}
    KOVMathDirection2D(KOVMathVector2D vector);
    KOVMathDirection2D(double dx, double dy) : KOVMathDirection2D(KOVMathVector2D{dx, dy}) {}
};

/// A position in the plane.
struct KOVMathPoint2D
{
    double x = 0;
    double y = 0;

    /// The vector from (0, 0) to the point.
    constexpr KOVMathVector2D AsVector() const { return {x, y}; }
    double DistanceTo(KOVMathPoint2D other) const { return (other - *this).Norm(); }
    constexpr bool IsNear(KOVMathPoint2D other, double tolerance = KOVMathLengthTolerance) const
    {
        return (other - *this).IsZero(tolerance);
    }
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

    constexpr KOVMathVector2D operator-(KOVMathPoint2D other) const { return {x - other.x, y - other.y}; }
    constexpr KOVMathPoint2D operator+(KOVMathVector2D vector) const { return {x + vector.x, y + vector.y}; }
    constexpr KOVMathPoint2D operator-(KOVMathVector2D vector) const { return {x - vector.x, y - vector.y}; }
    constexpr KOVMathPoint2D& operator+=(KOVMathVector2D vector) { return *this = *this + vector; }
    constexpr KOVMathPoint2D& operator-=(KOVMathVector2D vector) { return *this = *this - vector; }
    constexpr bool operator==(const KOVMathPoint2D&) const = default;
};

/// `from` at ratio 0, `to` at ratio 1.
constexpr KOVMathPoint2D KOVInterpolate(KOVMathPoint2D from, KOVMathPoint2D to, double ratio)
{
    return from + (to - from) * ratio;
}
constexpr KOVMathPoint2D KOVMidpoint(KOVMathPoint2D a, KOVMathPoint2D b)
{
    return KOVInterpolate(a, b, 0.5);
}

/// An unbounded line. Parameters are lengths along the direction from the origin.
struct KOVMathLine2D
{
    KOVMathPoint2D origin;
    KOVMathDirection2D direction;

    static KOVMathLine2D Through(KOVMathPoint2D from, KOVMathPoint2D to) { return {from, to - from}; }

    KOVMathPoint2D EvalPoint(double parameter) const { return origin + direction * parameter; }
    /// The parameter of the foot of the perpendicular from the point.
    double ParameterOf(KOVMathPoint2D point) const { return direction.Dot(point - origin); }
    KOVMathPoint2D Project(KOVMathPoint2D point) const { return EvalPoint(ParameterOf(point)); }
    /// Positive on the left of the direction.
    double SignedDistanceTo(KOVMathPoint2D point) const { return direction.Cross(point - origin); }
    double DistanceTo(KOVMathPoint2D point) const { return std::abs(SignedDistanceTo(point)); }
    /// Nothing for parallel lines.
    std::optional<KOVMathPoint2D> Intersect(const KOVMathLine2D& other,
                                            double angleTolerance = KOVMathAngleTolerance) const;
    /// The number of points where the lines meet: 1, with the parameter of that point on each, or 0 for parallel
    /// lines, which leaves both parameters alone.
    static int Intersect(const KOVMathLine2D& first, const KOVMathLine2D& second, double& firstParameter,
                         double& secondParameter);
    /// The parameter on the line of the point's foot (ParameterOf).
    static void Projection(KOVMathPoint2D point, const KOVMathLine2D& line, double& parameter)
    {
        parameter = line.ParameterOf(point);
    }

    bool operator==(const KOVMathLine2D&) const = default;
};

/// A rectangle with sides along the axes, borders included. It is empty until something is added.
struct KOVMathBox2D
{
    KOVMathPoint2D min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
    KOVMathPoint2D max{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

    /// From two opposite corners, in any order.
    static KOVMathBox2D Between(KOVMathPoint2D a, KOVMathPoint2D b) { return KOVMathBox2D{}.Add(a).Add(b); }
    static KOVMathBox2D Around(KOVMathPoint2D centre, double halfSide)
    {
        return KOVMathBox2D{centre, centre}.Inflated(halfSide);
    }

    constexpr bool IsEmpty() const { return min.x > max.x || min.y > max.y; }
    constexpr double Width() const { return IsEmpty() ? 0 : max.x - min.x; }
    constexpr double Height() const { return IsEmpty() ? 0 : max.y - min.y; }
    double Diagonal() const { return KOVMathVector2D{Width(), Height()}.Norm(); }
    /// (0, 0) for an empty box.
    constexpr KOVMathPoint2D Centre() const { return IsEmpty() ? KOVMathPoint2D{} : KOVMidpoint(min, max); }
    /// Counter-clockwise from `min`.
    constexpr std::array<KOVMathPoint2D, 4> Corners() const { return {{min, {max.x, min.y}, max, {min.x, max.y}}}; }

    KOVMathBox2D& Add(KOVMathPoint2D point);
    KOVMathBox2D& Add(const KOVMathBox2D& box);
    KOVMathBox2D Inflated(double margin) const;

    constexpr bool Contains(KOVMathPoint2D point) const
    {
        return min.x <= point.x && point.x <= max.x && min.y <= point.y && point.y <= max.y;
    }
    constexpr bool Contains(const KOVMathBox2D& box) const { return Contains(box.min) && Contains(box.max); }
    /// Inside, touching no side.
    constexpr bool ContainsStrictly(const KOVMathBox2D& box) const
    {
        return min.x < box.min.x && box.max.x < max.x && min.y < box.min.y && box.max.y < max.y;
    }
    bool Intersects(const KOVMathBox2D& box) const;
    /// 0 inside; infinite for an empty box.
    double DistanceTo(KOVMathPoint2D point) const;

    constexpr bool operator==(const KOVMathBox2D&) const = default;
};

/// An affine transformation of the plane, held as the images of the two unit vectors and of (0, 0); so it also serves
/// as an axis system. `a * b` applies `b` first. One made by `Translation`, `Rotation` or `Scaling` remembers it; a
/// product or an inverse remembers a kind only when every factor has it, rotations and scalings about one centre.
struct KOVMathTransformation2D
{
    enum class Kind
    {
        None,
        Translation,
        Rotation,
        Scaling
    };

    KOVMathVector2D xAxis{1, 0};
    KOVMathVector2D yAxis{0, 1};
    KOVMathVector2D translation;
    Kind kind = Kind::None;
    /// The fixed point of a rotation or a scaling that remembers its kind.
    KOVMathPoint2D centre;

    static constexpr KOVMathTransformation2D Translation(KOVMathVector2D vector)
    {
        return {{1, 0}, {0, 1}, vector, Kind::Translation};
    }
    static KOVMathTransformation2D Rotation(double angle, KOVMathPoint2D centre = {});
    static KOVMathTransformation2D Scaling(double factor, KOVMathPoint2D centre = {});
    static KOVMathTransformation2D Reflection(const KOVMathLine2D& mirror);
    /// From local coordinates to those in which the local axes stand at `origin`, turned and scaled.
    static KOVMathTransformation2D Placement(KOVMathPoint2D origin, double angle = 0, double scale = 1);
    /// Takes three points to three others; nothing when either three are aligned.
    static std::optional<KOVMathTransformation2D> Mapping(const std::array<KOVMathPoint2D, 3>& from,
                                                          const std::array<KOVMathPoint2D, 3>& to);

    constexpr KOVMathPoint2D Origin() const { return {translation.x, translation.y}; }
    /// Of the image of the x axis.
    double Angle() const { return xAxis.Angle(); }
    /// The factor on lengths; the geometric mean when it depends on the direction.
    double Scale() const { return std::sqrt(std::abs(Determinant())); }
    constexpr double Determinant() const { return xAxis.Cross(yAxis); }
    constexpr bool IsMirror() const { return Determinant() < 0; }
    bool IsIdentity() const { return IsTranslation() && translation.IsZero(); }
    bool IsTranslation() const;
    /// A turn by an angle other than 0, a half turn included; never one made by `Scaling`. Without a kind, any rigid
    /// turn.
    bool IsRotation() const;
    /// The same, with the angle in radians and the fixed point.
    bool IsRotation(double& angle, KOVMathPoint2D& fixedPoint) const;
    /// One made by `Scaling`, whatever its ratio, or any identity, of ratio 1; never a translation that moves. Without
    /// a kind, any uniform scaling.
    bool IsScaling(double& ratio) const;
    bool IsScaling() const;
    /// Whether circles stay circles.
    bool IsSimilarity() const;
    /// The identity when the transformation flattens the plane.
    KOVMathTransformation2D Inverse() const;

    constexpr KOVMathVector2D operator*(KOVMathVector2D vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr KOVMathPoint2D operator*(KOVMathPoint2D point) const { return Origin() + *this * point.AsVector(); }
    KOVMathLine2D operator*(const KOVMathLine2D& line) const { return {*this * line.origin, *this * line.direction}; }
    KOVMathBox2D operator*(const KOVMathBox2D& box) const;
    constexpr KOVMathTransformation2D operator*(const KOVMathTransformation2D& first) const
    {
        const bool sameKind = kind == first.kind && kind != Kind::None;
        const bool kept = sameKind && (kind == Kind::Translation || centre == first.centre);
        return {*this * first.xAxis, *this * first.yAxis, (*this * first.Origin()).AsVector(), kept ? kind : Kind::None,
                kept ? centre : KOVMathPoint2D{}};
    }
    /// Compares the numbers only, not how they were made.
    constexpr bool operator==(const KOVMathTransformation2D& other) const
    {
        return xAxis == other.xAxis && yAxis == other.yAxis && translation == other.translation;
    }
};

/// A point of the plane in single precision, as some interfaces take it.
struct KOVMathPoint2Df
{
    float x = 0;
    float y = 0;

    constexpr bool operator==(const KOVMathPoint2Df&) const = default;
};

/// A displacement in space.
struct KOVMathVector
{
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr double Dot(KOVMathVector other) const { return x * other.x + y * other.y + z * other.z; }
    constexpr KOVMathVector Cross(KOVMathVector other) const
    {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }
    double Norm() const { return std::sqrt(Dot(*this)); }
    /// The unit vector; the zero vector stays zero.
    KOVMathVector Normalized() const;
    /// In [0, pi].
    double GetAngleTo(KOVMathVector other) const;
    /// In (-pi, pi]: negative when the turn is clockwise seen from the tip of `normal`.
    double GetAngleTo(KOVMathVector other, KOVMathVector normal) const;
    /// The same, in degrees.
    double AngleTo(KOVMathVector other, KOVMathVector normal) const { return KOVToDegrees(GetAngleTo(other, normal)); }
    bool IsParallel(KOVMathVector other, double angleTolerance = KOVMathAngleTolerance) const;

    constexpr KOVMathVector operator-() const { return {-x, -y, -z}; }
    constexpr KOVMathVector operator+(KOVMathVector other) const { return {x + other.x, y + other.y, z + other.z}; }
    constexpr KOVMathVector operator-(KOVMathVector other) const { return *this + -other; }
    constexpr KOVMathVector operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    friend constexpr KOVMathVector operator*(double factor, KOVMathVector vector) { return vector * factor; }
    constexpr bool operator==(const KOVMathVector&) const = default;
};

/// A position in space.
struct KOVMathPoint
{
    double x = 0;
    double y = 0;
    double z = 0;

    constexpr KOVMathVector AsVector() const { return {x, y, z}; }
    /// Without its z.
    constexpr KOVMathPoint2D As2D() const { return {x, y}; }
    double DistanceTo(KOVMathPoint other) const { return (other - *this).Norm(); }

    constexpr KOVMathVector operator-(KOVMathPoint other) const { return AsVector() - other.AsVector(); }
    constexpr KOVMathPoint operator+(KOVMathVector vector) const { return {x + vector.x, y + vector.y, z + vector.z}; }
    constexpr KOVMathPoint operator-(KOVMathVector vector) const { return *this + -vector; }
    constexpr bool operator==(const KOVMathPoint&) const = default;
};

/// A plane in space with its own coordinates; the two directions are orthogonal unit vectors.
struct KOVMathPlane
{
    KOVMathPoint origin;
    KOVMathVector firstDirection{1, 0, 0};
    KOVMathVector secondDirection{0, 1, 0};

    constexpr KOVMathVector Normal() const { return firstDirection.Cross(secondDirection); }
    constexpr KOVMathPoint EvalPoint(KOVMathPoint2D point) const
    {
        return origin + firstDirection * point.x + secondDirection * point.y;
    }
    /// The orthogonal projection, in the plane's coordinates.
    constexpr KOVMathPoint2D Project(KOVMathPoint point) const
    {
        return {firstDirection.Dot(point - origin), secondDirection.Dot(point - origin)};
    }
    constexpr bool operator==(const KOVMathPlane&) const = default;
};

/// An affine transformation of space, held like its plane counterpart; it also serves as an axis system.
struct KOVMathTransformation
{
    KOVMathVector xAxis{1, 0, 0};
    KOVMathVector yAxis{0, 1, 0};
    KOVMathVector zAxis{0, 0, 1};
    KOVMathVector translation;

    constexpr KOVMathPoint Origin() const { return KOVMathPoint{} + translation; }
    /// The identity when the transformation flattens space.
    KOVMathTransformation Inverse() const;

    constexpr KOVMathVector operator*(KOVMathVector vector) const
    {
        return xAxis * vector.x + yAxis * vector.y + zAxis * vector.z;
    }
    constexpr KOVMathPoint operator*(KOVMathPoint point) const { return Origin() + *this * point.AsVector(); }
    constexpr KOVMathTransformation operator*(const KOVMathTransformation& first) const
    {
        return {*this * first.xAxis, *this * first.yAxis, *this * first.zAxis, (*this * first.Origin()).AsVector()};
    }
    constexpr bool operator==(const KOVMathTransformation&) const = default;
};

/// The tolerance on lengths that the host's geometry uses when a caller gives none.
inline constexpr double KOVGetDefaultTolerance()
{
    return 1e-6;
}

/// Points of any number of coordinates, gathered one by one.
class KOVMathSetOfPointsND
{
public:
    /// `expected` only reserves room.
    KOVMathSetOfPointsND(int dimension, int expected);

    int GetDimension() const { return _dimension; }
    int GetNumberOfPoints() const;
    /// Takes `GetDimension()` coordinates.
    void AddPoint(const double* coordinates);
    const double* GetPoint(int index) const { return &_coordinates.at(std::size_t(index * _dimension)); }

    /// Whether the points, seen in two of their coordinates, lie on one line: none is farther from the line through
    /// the two farthest apart than `tolerance` plus `relativeTolerance` times their distance. Fewer than three always
    /// do.
    bool IsLinear(int first, int second, double relativeTolerance, double tolerance) const;

private:
    int _dimension;
    std::vector<double> _coordinates;
};
