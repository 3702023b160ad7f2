/*
 * Gathers strokes, fills, texts, NURBS curves and bitmaps into one vector image, while limiting
 * how large and costly it may become. Strokes are first simplified: neighbouring pieces of a
 * contour that form one polyline, circle arc or smooth spline are merged. Every shape then goes
 * through Add, which counts effort, stores the primitive and widens the common extent. Finish or
 * FinishInPlace comes last, sets the size from a page or that extent, and moves the image out, so
 * the builder is not to be used afterwards.
 */
#include "readers/ImageBuilder.h"

#include "readers/Text.h"

#include <algorithm>

namespace host {
namespace {

constexpr std::size_t MaxPrimitives = 1'000'000;
constexpr double MaxSplinePoints = 2'000'000;
// Counted over the whole image in mixed units: path pieces, fill points, control points and bytes
// of text.
constexpr std::size_t MaxEffort = 16'000'000;
constexpr std::size_t MaxSkippedNames = 24;
constexpr std::size_t MaxNameLength = 32;

/// In millimetres: how far the sides of a filled region may stray from its curves.
constexpr double FillSag = 0.02;
/// In millimetres: arcs whose centres and radii differ by less are of one circle.
constexpr double SameCircle = 0.02;
/// In radians: spans that turn by more where they meet make a corner.
constexpr double SmoothTurn = 0.01;

using Pieces = std::span<const Path::Piece>;

/// Each of these takes the longest run of its kind off the front of the pieces.
KOVMathCurve2D TakeSegments(Pieces& pieces)
{
    // Only the end of each later segment is read, so the pieces must join end to end.
    KOVMathPolyline2D polyline{{pieces.front().curve.StartPoint()}};
    for (; !pieces.empty() && pieces.front().curve.As<KOVMathSegment2D>(); pieces = pieces.subspan(1))
        polyline.points.push_back(pieces.front().curve.As<KOVMathSegment2D>()->end);

    if (polyline.points.size() == 2)
        return KOVMathSegment2D{polyline.points[0], polyline.points[1]};
    // Closing takes at least three segments. A triangle gives four points, the last equal to the
    // first; that copy is dropped and three remain. A line drawn there and back has three points
    // and stays open.
    polyline.closed = polyline.points.size() > 3 && polyline.points.front().IsNear(polyline.points.back(), 1e-6);
    if (polyline.closed)
        polyline.points.pop_back();
    return polyline;
}

KOVMathCurve2D TakeArcs(Pieces& pieces)
{
    KOVMathArc2D arc = *pieces.front().curve.As<KOVMathArc2D>();
    const bool reversed = pieces.front().reversed;
    // Small arcs get a tighter limit: at radius 1 it is 0.01, and from radius 2 upwards it is
    // 0.02.
    const double tolerance = std::min(SameCircle, arc.radius / 100);
    for (pieces = pieces.subspan(1); !pieces.empty(); pieces = pieces.subspan(1)) {
        const auto* next = pieces.front().curve.As<KOVMathArc2D>();
        if (!next || pieces.front().reversed != reversed || !next->centre.IsNear(arc.centre, tolerance) ||
            std::abs(next->radius - arc.radius) > tolerance)
            break;
        arc.sweep += next->sweep;
        // Reversed pieces run against their sweep, so each later piece lies before the earlier
        // ones in angle. Quarters starting at 90 and then at 0 degrees become a half circle
        // starting at 0.
        if (reversed)
            arc.startAngle = next->startAngle;
    }
    // The gap left in the circle is measured as a length along it. A sweep of more than a full
    // turn makes it negative and also gives a whole circle.
    if ((KOVTwoPi - arc.sweep) * arc.radius <= tolerance)
        return KOVMathArc2D{arc.centre, arc.radius};
    return arc;
}

KOVMathCurve2D TakeSpans(Pieces& pieces)
{
    std::vector<KOVMathPoint2D> points = pieces.front().curve.As<KOVMathSpline2D>()->ControlPoints();
    for (pieces = pieces.subspan(1); !pieces.empty(); pieces = pieces.subspan(1)) {
        const auto* next = pieces.front().curve.As<KOVMathSpline2D>();
        if (!next)
            break;
        const std::vector<KOVMathPoint2D>& span = next->ControlPoints();
        const KOVMathVector2D arriving = points.back() - points[points.size() - 2];
        const KOVMathVector2D leaving = span[1] - span[0];
        // Two control points that coincide give no direction to compare, so the run ends there as
        // it does at a corner.
        if (arriving.IsZero() || leaving.IsZero() || std::abs(arriving.GetAngleTo(leaving)) > SmoothTurn)
            break;
        // The first point of the next span repeats the last one held, so it is left out: two spans
        // of four points make seven.
        points.insert(points.end(), span.begin() + 1, span.end());
    }
    return KOVMathSpline2D::FromControlPoints(std::move(points));
}

KOVMathCurve2D TakeRun(Pieces& pieces)
{
    // Refers to the path's own piece and not to the view, so it stays valid when the view moves
    // on. Each branch takes at least one piece, which is what lets the loop in Stroke end.
    const KOVMathCurve2D& first = pieces.front().curve;
    if (first.As<KOVMathSegment2D>())
        return TakeSegments(pieces);
    if (first.As<KOVMathArc2D>())
        return TakeArcs(pieces);
    if (first.As<KOVMathSpline2D>())
        return TakeSpans(pieces);
    pieces = pieces.subspan(1);
    return first;
}

/// About how many points it takes for a spline to follow these spans. The error falls with the fourth power of that.
double PointsToFollow(const KOVMathSpline2D& spline)
{
    const std::vector<KOVMathPoint2D>& points = spline.ControlPoints();
    double count = 1;
    // Neighbouring spans share a point, hence the step of three. The count grows with the fourth
    // root of a span's size: a diagonal of 1 mm adds 3 points, one of 16 mm adds 6, and a tiny
    // span still adds 1.
    for (std::size_t index = 0; index + 3 < points.size(); index += 3) {
        const KOVMathBox2D box =
            KOVMathBox2D::Between(points[index], points[index + 1]).Add(points[index + 2]).Add(points[index + 3]);
        count += std::max(3 * std::sqrt(std::sqrt(box.Diagonal())), 1.0);
    }
    return count;
}

// Finish picks among these overloads by the type of primitive, so a new kind of primitive needs
// one of its own here.
void Translate(KOVVectorImage::Stroke& stroke, KOVMathVector2D shift)
{
    stroke.curve = KOVMathTransformation2D::Translation(shift) * stroke.curve;
}

void Translate(KOVVectorImage::Nurbs& nurbs, KOVMathVector2D shift)
{
    for (KOVMathPoint2D& point : nurbs.controlPoints)
        point += shift;
}

void Translate(KOVVectorImage::Fill& fill, KOVMathVector2D shift)
{
    for (auto& region : fill.regions)
        for (KOVMathPoint2D& point : region)
            point += shift;
}

void Translate(KOVVectorImage::Bitmap& bitmap, KOVMathVector2D shift)
{
    bitmap.box = {bitmap.box.min + shift, bitmap.box.max + shift};
}

void Translate(Text& text, KOVMathVector2D shift)
{
    text.at += shift;
}

} // namespace

KOVColor ColorFromFractions(double red, double green, double blue)
{
    const auto byte = [](double fraction) {
        // Negative fractions and NaN fail the comparison and give 0; those above 1 give 255. A
        // half is 127.5 and rounds to 128.
        return static_cast<unsigned char>(fraction > 0 ? std::lround(std::min(fraction, 1.0) * 255) : 0);
    };
    return {byte(red), byte(green), byte(blue)};
}

KOVPrintAlignment Alignment(Across across, Up up)
{
    // The alignments are computed from enumerator values, so the order of all three enumerations
    // matters. Across 1 with up 2 lands 6 after LeftBottom.
    constexpr int levels = 4;
    return static_cast<KOVPrintAlignment>(static_cast<int>(KOVPrintAlignment::LeftBottom) +
                                          levels * static_cast<int>(across) + static_cast<int>(up));
}

void ChooseFont(Text& text, std::string_view fontName)
{
    constexpr std::pair<std::string_view, KOVPrintTypeface> typefaces[] = {
        {"mono", KOVPrintTypeface::Courier}, {"courier", KOVPrintTypeface::Courier}, {"sans", KOVPrintTypeface::Swiss},
        {"serif", KOVPrintTypeface::Dutch},  {"times", KOVPrintTypeface::Dutch},     {"roman", KOVPrintTypeface::Dutch},
        {"symbol", KOVPrintTypeface::Symbol}};

    const std::string name = Lowered(fontName);
    const auto mentions = [&](std::string_view word) { return name.find(word) != std::string::npos; };
    // The first row that matches wins, so the order of the table counts: "Sans Mono" is Courier
    // because mono comes first, and "Sans Serif" is Swiss because sans precedes serif.
    const auto found = std::ranges::find_if(typefaces, [&](const auto& row) { return mentions(row.first); });
    text.typeface = found == std::end(typefaces) ? KOVPrintTypeface::Swiss : found->second;
    text.bold = mentions("bold");
    text.italic = mentions("italic") || mentions("oblique");
}

KOVPrintLineAttribute StyleOfDashes(std::span<const double> pattern, double lineWidth)
{
    // An empty pattern also ends here, which is why front() can be read below.
    if (std::ranges::none_of(pattern, [](double length) { return length > 0; }))
        return KOVPrintLineAttribute::Solid;
    if (pattern.size() >= 6)
        return KOVPrintLineAttribute::Phantom;
    if (pattern.size() >= 4)
        return KOVPrintLineAttribute::DotDashed;
    // With a line width of 0.5, a first dash of 1 is dotted and one of 1.2 is dashed.
    return pattern.front() <= 2 * lineWidth ? KOVPrintLineAttribute::Dotted : KOVPrintLineAttribute::Dashed;
}

void ImageBuilder::Stroke(const Path& path, const Pen& pen)
{
    Checked(pen.width);
    Spend(path.PieceCount());
    for (const Path::Contour& contour : path.Contours()) {
        for (Pieces pieces = contour; !pieces.empty();) {
            KOVMathCurve2D curve = TakeRun(pieces);
            // Each of these points becomes an element of the drawing.
            if (const auto* spline = curve.As<KOVMathSpline2D>())
                _splinePoints += PointsToFollow(*spline);
            if (_splinePoints > MaxSplinePoints)
                throw KOVFileError{KOVFileFault::TooComplex};
            // Measured before the curve is moved into the stroke. The effort passed to Add is 0
            // because the pieces were already spent above.
            const KOVMathBox2D box = curve.BoundingBox();
            Add(KOVVectorImage::Stroke{std::move(curve), pen}, box, 0);
        }
    }
}

void ImageBuilder::Fill(const Path& path, KOVColor color)
{
    KOVVectorImage::Fill fill{.color = color};
    KOVMathBox2D box;
    for (const Path::Contour& contour : path.Contours()) {
        std::vector<KOVMathPoint2D> region;
        for (const auto& [curve, reversed] : contour) {
            // The allowed sag grows with the piece: up to 2,000 mm across it stays at 0.02 mm, and
            // at 1,000,000 mm it is 10 mm.
            const KOVMathBox2D pieceBox = curve.BoundingBox();
            // What is kilometres wide will be shrunk to fit a sheet.
            std::vector<KOVMathPoint2D> points = curve.Tessellate(std::max(FillSag, pieceBox.Diagonal() * 1e-5));
            Spend(points.size());
            if (reversed)
                std::ranges::reverse(points);
            // Every piece after the first starts where the region already ends, so its first point
            // is skipped. That holds only because reversed pieces were turned round beforehand.
            region.insert(region.end(), points.begin() + (region.empty() ? 0 : 1), points.end());
            box.Add(pieceBox);
        }
        if (region.front().IsNear(region.back(), 1e-6))
            region.pop_back();
        if (region.size() >= 3)
            fill.regions.push_back(std::move(region));
    }
    if (!fill.regions.empty())
        Add(std::move(fill), box, 0);
}

void ImageBuilder::AddText(Text text, const KOVMathTransformation2D& em)
{
    text.characters = ToUtf8(text.characters);
    text.at = Checked(em.Origin());
    const double width = Checked(em.xAxis.Norm());
    // Returning here for a width of zero also protects the division below.
    if (Trimmed(text.characters).empty() || Checked(em.yAxis.Norm()) * width < KOVMathLengthTolerance)
        return;
    // Area divided by width gives the height square to the baseline, so a slant adds nothing. With
    // axes (2, 0) and (1, 3) the area is 6, the height 3 and the expansion 2/3.
    text.height = std::abs(em.Determinant()) / width;
    if (text.height < KOVMathLengthTolerance)
        return;
    text.angle = em.Angle();
    text.expansion = std::clamp(width / text.height, 0.01, 100.0);

    // Covers the start of the text and the height of its em, not the length of its line.
    const KOVMathBox2D box = KOVMathBox2D::Between(text.at, text.at + em.yAxis);
    const std::size_t length = text.characters.size();
    Add(std::move(text), box, length);
}

void ImageBuilder::AddNurbs(KOVVectorImage::Nurbs nurbs)
{
    Checked(nurbs.pen.width);
    KOVMathBox2D box;
    // The extent grows by the control points, not by the curve drawn from them.
    for (const KOVMathPoint2D point : nurbs.controlPoints)
        box.Add(Checked(point));
    const std::size_t points = nurbs.controlPoints.size();
    Add(std::move(nurbs), box, points);
}

void ImageBuilder::AddBitmap(const KOVMathTransformation2D& placement, int columns, int rows)
{
    KOVMathBox2D box;
    // A turned or skewed placement is reduced to the upright box around its four corners: 40 by 20
    // turned by 90 degrees becomes 20 by 40.
    for (const KOVMathPoint2D corner : KOVMathBox2D{{0, 0}, {1, 1}}.Corners())
        box.Add(Checked(placement * corner));
    if (columns > 0 && rows > 0 && box.Width() > 0 && box.Height() > 0)
        Add(KOVVectorImage::Bitmap{box, columns, rows}, box, 0);
}

void ImageBuilder::Skip(std::string_view what)
{
    // Once the list is full, further names are dropped without an error.
    if (_image.skipped.size() == MaxSkippedNames)
        return;
    if (what.size() <= MaxNameLength)
        return void(_image.skipped.insert(ToUtf8(what)));
    // A long name is cut between words where it can be, and says that it was cut.
    const std::size_t space = what.substr(0, MaxNameLength + 1).find_last_of(' ');
    // The search above covers one byte more than the limit, so a word that ends exactly at the
    // limit is kept whole. Without a space the name is cut at 32 bytes.
    const std::string_view start = what.substr(0, space == std::string_view::npos ? MaxNameLength : space);
    _image.skipped.insert(ToUtf8(Trimmed(start)) + "\u2026");
}

void ImageBuilder::Spend(std::size_t effort)
{
    _effort += effort;
    if (_effort > MaxEffort)
        throw KOVFileError{KOVFileFault::TooComplex};
}

void ImageBuilder::Add(KOVVectorImage::Primitive primitive, const KOVMathBox2D& box, std::size_t points)
{
    // Both limits are checked before the primitive is stored, so a refused shape changes neither
    // the list nor the extent.
    Spend(points);
    if (_image.primitives.size() == MaxPrimitives)
        throw KOVFileError{KOVFileFault::TooComplex};
    _image.primitives.push_back(std::move(primitive));
    _extent.Add(box);
}

KOVVectorImage ImageBuilder::Finish(const std::optional<KOVMathBox2D>& page)
{
    if (_image.primitives.empty())
        throw KOVFileError{KOVFileFault::NothingToDraw};

    // Without a page the origin is included, so a drawing keeps its distance from it. An extent
    // from (-5, 2) to (20, 10) gives a box from (-5, 0), a width of 25 and a shift of (5, 0). With
    // a page, shapes outside it are kept.
    const KOVMathBox2D box = page.value_or(KOVMathBox2D(_extent).Add(KOVMathPoint2D{}));
    const KOVMathVector2D shift = -Checked(box.min).AsVector();
    _image.width = Checked(box.max).x - box.min.x;
    _image.height = box.Height();
    if (!shift.IsZero())
        for (KOVVectorImage::Primitive& primitive : _image.primitives)
            std::visit([&](auto& shape) { Translate(shape, shift); }, primitive);
    // A member is not moved on return by itself; without std::move the whole image would be
    // copied.
    return std::move(_image);
}

// Leaves all coordinates as they were added and measures the extent alone, without the origin.
// Unlike Finish, it accepts an image with no primitives.
KOVVectorImage ImageBuilder::FinishInPlace()
{
    _image.width = _extent.Width();
    _image.height = _extent.Height();
    return std::move(_image);
}

} // namespace host
