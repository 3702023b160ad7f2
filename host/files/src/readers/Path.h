#pragma once

#include "geometry/Curve.h"

#include <vector>

namespace host {

/// The point itself. Throws KOVFileError when it is not finite, or too far away for any drawing.
KOVMathPoint2D Checked(KOVMathPoint2D point);
double Checked(double length);

/// An outline as the vector formats build one. It is given in the file's coordinates and held in millimetres.
class Path
{
public:
    struct Piece
    {
        /// A segment, an arc, an ellipse or one Bezier span.
        KOVMathCurve2D curve;
        /// Arcs are held counter-clockwise, whichever way the outline runs.
        bool reversed = false;
    };
    using Contour = std::vector<Piece>;

    explicit Path(const KOVMathTransformation2D& toMillimetres = {}) : _toMillimetres(toMillimetres) {}

    void MoveTo(KOVMathPoint2D point);
    void LineTo(KOVMathPoint2D point);
    void CubicTo(KOVMathPoint2D first, KOVMathPoint2D second, KOVMathPoint2D end);
    void QuadraticTo(KOVMathPoint2D control, KOVMathPoint2D end);
    /// Along centre + u cos t + v sin t, from t = start through a signed sweep. An open contour is joined to it.
    void Arc(KOVMathPoint2D centre, KOVMathVector2D u, KOVMathVector2D v, double start, double sweep);
    void CircularArc(KOVMathPoint2D centre, double radius, double start, double sweep);
    /// From the current point by way of `middle`; a straight line when the three are aligned.
    void ArcThrough(KOVMathPoint2D middle, KOVMathPoint2D end);
    void Close();

    void AddPolyline(const std::vector<KOVMathPoint2D>& points);
    void AddRectangle(KOVMathPoint2D corner, KOVMathPoint2D opposite);
    void AddEllipse(KOVMathPoint2D centre, KOVMathVector2D u, KOVMathVector2D v);
    void Append(const Path& other);

    KOVMathPoint2D Current() const { return _current; }
    const std::vector<Contour>& Contours() const { return _contours; }
    std::size_t PieceCount() const { return _pieceCount; }

private:
    KOVMathPoint2D Placed(KOVMathPoint2D point) const { return Checked(_toMillimetres * point); }
    void Add(Piece piece, KOVMathPoint2D end);

    KOVMathTransformation2D _toMillimetres;
    std::vector<Contour> _contours;
    std::size_t _pieceCount = 0;
    KOVMathPoint2D _start;
    KOVMathPoint2D _current;
    bool _hasCurrent = false;
    bool _continuesContour = false;
};

} // namespace host
