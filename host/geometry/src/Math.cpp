/*
 * Implements the plain values that geometry is computed with: angles, vectors, lines, boxes,
 * affine maps and point sets. Degenerate input mostly gives a neutral value instead of an error,
 * such as a zero vector for a normalised zero vector or a default map for the inverse of a
 * singular one. Parallelism is judged by the cross product relative to both lengths, and
 * intersections and mappings test it before they divide. Plane maps built as rotations or scalings
 * carry a kind and a centre, which the classifying methods consult before the numbers.
 */
#include "geometry/Math.h"

#include <algorithm>
#include <tuple>

double KOVPositiveAngle(double radians)
{
    const double remainder = std::fmod(radians, KOVTwoPi);
    const double angle = remainder < 0 ? remainder + KOVTwoPi : remainder;
    // A tiny negative remainder plus a full turn rounds to the full turn itself, which has to
    // become 0 to keep the range [0, 2 pi).
    return angle < KOVTwoPi ? angle : 0;
}

double KOVSignedAngle(double radians)
{
    const double angle = std::remainder(radians, KOVTwoPi);
    // The remainder lies between -pi and pi with both ends possible; folding the lower one up
    // leaves one value for a half turn.
    return angle <= -KOVPi ? KOVPi : angle;
}

double KOVLineAngle(double radians)
{
    // A line has no sense of direction, so angles repeat every half turn: 135 degrees becomes -45,
    // and -90 becomes 90.
    const double angle = std::remainder(radians, KOVPi);
    return angle <= -KOVPi / 2 ? KOVPi / 2 : angle;
}

double KOVSinglePrecision(double value)
{
    // A cast to float and back must round, but an optimiser has been seen to drop the pair once it had vectorised the
    // arithmetic around it. A volatile object is stored and read as the program says, whatever the optimiser makes of
    // the rest, so the value that comes back is the float's.
    const volatile float rounded = static_cast<float>(value);
    return rounded;
}

KOVMathVector2D KOVMathVector2D::Normalized() const
{
    // The test keeps a zero vector from being divided by its norm; it comes back as zero, not as a
    // unit vector.
    const double norm = Norm();
    return norm > 0 ? *this / norm : KOVMathVector2D{};
}

KOVMathVector2D KOVMathVector2D::Rotated(double angle) const
{
    return *this * std::cos(angle) + Perpendicular() * std::sin(angle);
}

double KOVMathVector2D::GetAngleTo(KOVMathVector2D other) const
{
    const double sine = Cross(other);
    const double cosine = Dot(other);
    // Neither vector needs unit length, since atan2 uses only the ratio and the signs. A sine of
    // negative zero with a negative cosine gives -pi, which KOVSignedAngle turns into pi.
    return sine == 0 && cosine == 0 ? 0 : KOVSignedAngle(std::atan2(sine, cosine));
}

bool KOVMathVector2D::IsParallel(KOVMathVector2D other, double angleTolerance) const
{
    // The cross product is the sine of the angle times both lengths, so the verdict doesn't depend
    // on scale. Opposite vectors count as parallel, and so does a zero vector with any other.
    return std::abs(Cross(other)) <= std::sin(angleTolerance) * Norm() * other.Norm();
}

// A direction always has a length to divide by: a zero vector falls back to the x axis.
KOVMathDirection2D::KOVMathDirection2D(KOVMathVector2D vector)
    : KOVMathVector2D(vector.SquareNorm() > 0 ? vector.Normalized() : KOVMathVector2D{1, 0})
{}

std::optional<KOVMathPoint2D> KOVMathLine2D::Intersect(const KOVMathLine2D& other, double angleTolerance) const
{
    if (direction.IsParallel(other.direction, angleTolerance))
        return std::nullopt;
    // Crossing with the other direction removes the other line's unknown. From (0, 0) along (1,
    // 0), a line through (3, -2) along (0, 1) is met at 3 / 1 = 3.
    return EvalPoint((other.origin - origin).Cross(other.direction) / direction.Cross(other.direction));
}

// Returns the number of meetings, 0 or 1. With 0 both parameters keep the values they came with.
int KOVMathLine2D::Intersect(const KOVMathLine2D& first, const KOVMathLine2D& second, double& firstParameter,
                             double& secondParameter)
{
    const double across = first.direction.Cross(second.direction);
    if (first.direction.IsParallel(second.direction))
        return 0;
    const KOVMathVector2D between = second.origin - first.origin;
    firstParameter = between.Cross(second.direction) / across;
    secondParameter = between.Cross(first.direction) / across;
    return 1;
}

KOVMathBox2D& KOVMathBox2D::Add(KOVMathPoint2D point)
{
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    return *this;
}

KOVMathBox2D& KOVMathBox2D::Add(const KOVMathBox2D& box)
{
    // The corners of an empty box are not points of anything, so adding them would spoil this box.
    return box.IsEmpty() ? *this : Add(box.min).Add(box.max);
}

KOVMathBox2D KOVMathBox2D::Inflated(double margin) const
{
    const KOVMathVector2D growth{margin, margin};
    const KOVMathBox2D box{min - growth, max + growth};
    // A negative margin can push the sides past each other; such a box becomes the default one.
    return box.IsEmpty() ? KOVMathBox2D{} : box;
}

bool KOVMathBox2D::Intersects(const KOVMathBox2D& box) const
{
    // Boxes that share only an edge or a corner count as intersecting.
    return min.x <= box.max.x && box.min.x <= max.x && min.y <= box.max.y && box.min.y <= max.y;
}

double KOVMathBox2D::DistanceTo(KOVMathPoint2D point) const
{
    // On each axis the distance is 0 between the sides. From a box over 0 to 10 both ways, (13,
    // 14) is 3 and 4 away, hence 5.
    return KOVMathVector2D{std::max({min.x - point.x, 0.0, point.x - max.x}),
                           std::max({min.y - point.y, 0.0, point.y - max.y})}
        .Norm();
}

namespace {

KOVMathTransformation2D About(KOVMathPoint2D fixedPoint, KOVMathTransformation2D linear)
{
    // Chooses the translation that leaves the fixed point where it is. The map must arrive without
    // a translation, or the product here would count it in.
    linear.translation = fixedPoint - linear * fixedPoint;
    return linear;
}

KOVMathTransformation2D AxesOn(const std::array<KOVMathPoint2D, 3>& points)
{
    // The map that takes (0, 0), (1, 0) and (0, 1) to the three points in turn.
    return {points[1] - points[0], points[2] - points[0], points[0].AsVector()};
}

} // namespace

KOVMathTransformation2D KOVMathTransformation2D::Rotation(double angle, KOVMathPoint2D centre)
{
    KOVMathTransformation2D rotation = About(centre, Placement({}, angle));
    // The kind and centre are kept because the numbers alone can't tell a half turn from a scaling
    // by -1, and give the centre only through an inverse.
    rotation.kind = Kind::Rotation;
    rotation.centre = centre;
    return rotation;
}

KOVMathTransformation2D KOVMathTransformation2D::Scaling(double factor, KOVMathPoint2D centre)
{
    KOVMathTransformation2D scaling = About(centre, Placement({}, 0, factor));
    scaling.kind = Kind::Scaling;
    scaling.centre = centre;
    return scaling;
}

KOVMathTransformation2D KOVMathTransformation2D::Reflection(const KOVMathLine2D& mirror)
{
    // A mirror at angle a turns the x axis to 2a. At 45 degrees x goes to (0, 1) and the negated
    // perpendicular sends y to (1, 0), so the axes swap.
    const KOVMathVector2D mirroredX = KOVMathVector2D::Polar(2 * mirror.direction.Angle());
    return About(mirror.origin, {mirroredX, -mirroredX.Perpendicular(), {}});
}

KOVMathTransformation2D KOVMathTransformation2D::Placement(KOVMathPoint2D origin, double angle, double scale)
{
    const KOVMathVector2D axis = KOVMathVector2D::Polar(angle, scale);
    return {axis, axis.Perpendicular(), origin.AsVector()};
}

std::optional<KOVMathTransformation2D> KOVMathTransformation2D::Mapping(const std::array<KOVMathPoint2D, 3>& from,
                                                                        const std::array<KOVMathPoint2D, 3>& to)
{
    const KOVMathTransformation2D source = AxesOn(from);
    const KOVMathTransformation2D target = AxesOn(to);
    // Three points on one line, or two that coincide, don't span the plane: the source could not
    // be inverted, and the target would flatten its image.
    if (source.xAxis.IsParallel(source.yAxis) || target.xAxis.IsParallel(target.yAxis))
        return std::nullopt;
    return target * source.Inverse();
}

bool KOVMathTransformation2D::IsTranslation() const
{
    // Looks at the axes only, so the identity passes as well.
    return (xAxis - KOVMathVector2D{1, 0}).IsZero() && (yAxis - KOVMathVector2D{0, 1}).IsZero();
}

bool KOVMathTransformation2D::IsRotation() const
{
    switch (kind) {
    case Kind::Rotation:
        return std::abs(Angle()) > KOVMathAngleTolerance;
    case Kind::Translation:
    case Kind::Scaling:
        return false;
    case Kind::None:
        break;
    }
    // The determinant near 1 rules out mirrors, whose determinant is negative, and changes of
    // size.
    return IsSimilarity() && std::abs(Determinant() - 1) <= KOVMathLengthTolerance && !IsTranslation();
}

bool KOVMathTransformation2D::IsRotation(double& angle, KOVMathPoint2D& fixedPoint) const
{
    if (!IsRotation())
        return false;
    angle = Angle();
    if (kind == Kind::Rotation) {
        fixedPoint = centre;
        return true;
    }
    // The point that stays: (I - A) c = t.
    const KOVMathTransformation2D rest{KOVMathVector2D{1, 0} - xAxis, KOVMathVector2D{0, 1} - yAxis, {}};
    // For a quarter turn with translation (2, 0) this gives (1, 1), which turns to (-1, 1) and
    // moves back to (1, 1). The inverse exists because IsRotation has already ruled out a plain
    // translation.
    fixedPoint = KOVMathPoint2D{} + rest.Inverse() * translation;
    return true;
}

bool KOVMathTransformation2D::IsScaling(double& ratio) const
{
    if (kind == Kind::Scaling || IsIdentity()) {
        ratio = kind == Kind::Scaling ? xAxis.x : 1;
        return true;
    }
    // A map tagged as a rotation is refused even at a half turn, while an untagged one with the
    // same axes passes below with ratio -1.
    if (kind != Kind::None)
        return false;
    const bool uniform = std::abs(xAxis.y) <= KOVMathLengthTolerance && std::abs(yAxis.x) <= KOVMathLengthTolerance &&
                         std::abs(xAxis.x - yAxis.y) <= KOVMathLengthTolerance;
    if (!uniform || IsTranslation())
        return false;
    ratio = xAxis.x;
    return true;
}

bool KOVMathTransformation2D::IsScaling() const
{
    double ratio = 1;
    return IsScaling(ratio);
}

bool KOVMathTransformation2D::IsSimilarity() const
{
    // The y axis must be the x axis turned by a quarter, to the other side for a mirror. The
    // tolerance grows with the axis, so large scales are judged alike.
    const KOVMathVector2D expected = IsMirror() ? -xAxis.Perpendicular() : xAxis.Perpendicular();
    return (yAxis - expected).IsZero(KOVMathAngleTolerance * xAxis.Norm());
}

KOVMathTransformation2D KOVMathTransformation2D::Inverse() const
{
    const double determinant = Determinant();
    // Besides zero, this refuses infinite, NaN and subnormal determinants. A default map comes
    // back without any signal, so callers that care must test beforehand, as Mapping does.
    if (!std::isnormal(determinant))
        return {};
    KOVMathTransformation2D inverse{
        KOVMathVector2D{yAxis.y, -xAxis.y} / determinant, KOVMathVector2D{-yAxis.x, xAxis.x} / determinant, {}};
    // Needs the inverted axes first, as the translation is undone in the turned and scaled frame.
    inverse.translation = -(inverse * translation);
    // The inverse of a rotation or scaling is of the same kind about the same centre.
    inverse.kind = kind;
    inverse.centre = centre;
    return inverse;
}

KOVMathBox2D KOVMathTransformation2D::operator*(const KOVMathBox2D& box) const
{
    KOVMathBox2D image;
    // A turned box is no longer aligned with the axes, so the image encloses the four moved
    // corners and may be larger than the moved content.
    if (!box.IsEmpty())
        for (const KOVMathPoint2D corner : box.Corners())
            image.Add(*this * corner);
    return image;
}

KOVMathVector KOVMathVector::Normalized() const
{
    const double norm = Norm();
    return norm > 0 ? KOVMathVector{x / norm, y / norm, z / norm} : KOVMathVector{};
}

double KOVMathVector::GetAngleTo(KOVMathVector other) const
{
    return KOVMathVector2D{Dot(other), Cross(other).Norm()}.Angle();
}

double KOVMathVector::GetAngleTo(KOVMathVector other, KOVMathVector normal) const
{
    const double angle = GetAngleTo(other);
    // A turn that runs clockwise seen against the normal gets a minus sign. Opposite vectors have
    // no cross product and stay at the positive half turn.
    return Cross(other).Dot(normal) < 0 ? KOVSignedAngle(-angle) : angle;
}

bool KOVMathVector::IsParallel(KOVMathVector other, double angleTolerance) const
{
    return Cross(other).Norm() <= std::sin(angleTolerance) * Norm() * other.Norm();
}

KOVMathTransformation KOVMathTransformation::Inverse() const
{
    const double determinant = xAxis.Dot(yAxis.Cross(zAxis));
    if (!std::isnormal(determinant))
        return {};
    const KOVMathVector a = yAxis.Cross(zAxis) * (1 / determinant);
    const KOVMathVector b = zAxis.Cross(xAxis) * (1 / determinant);
    const KOVMathVector c = xAxis.Cross(yAxis) * (1 / determinant);
    // The cross products over the determinant are the rows of the inverse; the constructor takes
    // columns, hence the regrouping by x, y and z.
    KOVMathTransformation inverse{{a.x, b.x, c.x}, {a.y, b.y, c.y}, {a.z, b.z, c.z}, {}};
    inverse.translation = -(inverse * translation);
    return inverse;
}

// A dimension of at least 1 keeps the division in GetNumberOfPoints valid.
KOVMathSetOfPointsND::KOVMathSetOfPointsND(int dimension, int expected) : _dimension(std::max(dimension, 1))
{
    _coordinates.reserve(std::size_t(std::max(expected, 0) * _dimension));
}

int KOVMathSetOfPointsND::GetNumberOfPoints() const
{
    return static_cast<int>(_coordinates.size()) / _dimension;
}

void KOVMathSetOfPointsND::AddPoint(const double* coordinates)
{
    // Reads exactly _dimension values, so the caller must supply that many, from outside this
    // set's own storage.
    _coordinates.insert(_coordinates.end(), coordinates, coordinates + _dimension);
}

bool KOVMathSetOfPointsND::IsLinear(int first, int second, double relativeTolerance, double tolerance) const
{
    if (first < 0 || second < 0 || first >= _dimension || second >= _dimension)
        return false;
    std::vector<KOVMathPoint2D> points;
    for (int index = 0; index < GetNumberOfPoints(); ++index)
        points.push_back({GetPoint(index)[first], GetPoint(index)[second]});

    // The farthest pair serves as the base line, which makes the test independent of the order of
    // the points, at a cost that grows with their square.
    KOVMathPoint2D start;
    KOVMathPoint2D end;
    for (const KOVMathPoint2D a : points) {
        for (const KOVMathPoint2D b : points) {
            if (a.DistanceTo(b) > start.DistanceTo(end))
                std::tie(start, end) = std::pair(a, b);
        }
    }
    const double length = start.DistanceTo(end);
    // An empty set, a single point or a tight cluster has no direction to deviate from and counts
    // as linear.
    if (length <= tolerance)
        return true;
    const KOVMathVector2D direction = (end - start) / length;
    return std::ranges::all_of(points, [&](KOVMathPoint2D point) {
        // With a length of 100, a relative tolerance of 0.01 and a tolerance of 0.1, points may
        // stray by 1.1.
        return std::abs(direction.Cross(point - start)) <= tolerance + relativeTolerance * length;
    });
}
