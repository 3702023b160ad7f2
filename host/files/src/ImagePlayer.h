/*
 * Declares the player behind Play, its single public operation after construction. The overloads
 * of Draw must cover the kinds of primitive and those of Trace the shapes of a curve, because
 * std::visit picks among them at compile time.
 */
#pragma once

#include "files/Print.h"

namespace host {

/// Sends an image's primitives to a generator, and the pen only as it changes.
class ImagePlayer
{
public:
    ImagePlayer(KOVPrintGenerator& generator, const KOVPrintParameters& parameters);

    void Play(const KOVVectorImage& image);

private:
    void Draw(const KOVVectorImage::Stroke& stroke);
    void Draw(const KOVVectorImage::Nurbs& nurbs);
    void Draw(const KOVVectorImage::Fill& fill);
    void Draw(const KOVVectorImage::Bitmap& bitmap);
    void Draw(const KOVVectorImage::Text& text);

    void Trace(const KOVMathSegment2D& segment);
    void Trace(const KOVMathArc2D& arc);
    void Trace(const KOVMathEllipse2D& ellipse);
    void Trace(KOVMathPolyline2D polyline);
    void Trace(const KOVMathSpline2D& spline);

    void UsePen(const KOVVectorImage::Pen& pen);
    void UseDrawColor(KOVColor color);
    void DefineColor(int index, KOVColor color);
    std::vector<KOVMathPoint2D> Placed(std::vector<KOVMathPoint2D> points) const;

    KOVPrintGenerator& _generator;
    const KOVMathTransformation2D _placement;
    const bool _printsWhiteBackground;
    // What the generator was last told, empty until the first pen. It belongs to the player, not
    // to one image, so a second Play carries on from the last pen of the first.
    std::optional<KOVColor> _drawColor;
    std::optional<double> _width;
    std::optional<KOVPrintLineAttribute> _style;
};

} // namespace host
