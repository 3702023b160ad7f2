#pragma once

#include "dimensions/Measure.h"

namespace host::dimensions {

/// The path of a dimension line. A place on it is its abscissa: the length from the first end, which may be negative
/// or pass the second end.
class Track
{
public:
    Track() = default;
    /// At least two points, no two consecutive ones alike.
    explicit Track(std::vector<Point> points);
    Track(const Sector& sector, double radius);

    /// The dimension line of the measure that passes through the point.
    static Track Through(const Measure& measure, Point point);

    KOVDimLineShape Shape() const;
    /// Of a circular track.
    std::optional<Point> Centre() const;
    double Length() const { return _abscissae.back(); }
    Point At(double abscissa) const;
    Point End(int side) const { return At(side == 0 ? 0 : Length()); }
    Direction TangentAt(double abscissa) const;
    /// The tangent half-way along.
    KOVMathLine2D Middle() const { return {At(Length() / 2), TangentAt(Length() / 2)}; }
    double AbscissaOf(Point point) const;
    /// The polyline between two increasing abscissae.
    std::vector<Point> Between(double from, double to) const;

private:
    size_t SpanAt(double abscissa) const;
    double AngleAt(double abscissa) const;

    std::vector<Point> _points{{0, 0}, {1, 0}};
    std::vector<double> _abscissae{0, 1};
    std::optional<Sector> _sector;
    double _radius = 0;
};

/// A point that puts the dimension line at that distance from the geometry, on the side of `near`. Lines that have no
/// such distance, those of angles, radii and diameters, stay at `near`.
Point ThroughAtDistance(const Measure& measure, double distance, Point near);

/// A point on the side of the geometry where the dimension line goes when nobody has placed it.
Point NaturalSide(const Measure& measure, const std::vector<Support>& supports);

} // namespace host::dimensions
