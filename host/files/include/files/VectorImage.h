#pragma once

#include "files/FileError.h"
#include "files/PrintAttributes.h"
#include "geometry/Curve.h"
#include "visualisation/GraphicAttributes.h"
#include "visualisation/Image.h"

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

/// A vector file as plain values: millimetres, y up, from the lower left corner of the page.
struct KOVVectorImage : KOVImage
{
    struct Pen
    {
        KOVColor color;
        double width = 0.35;
        KOVPrintLineAttribute style = KOVPrintLineAttribute::Solid;
    };

    struct Stroke
    {
        KOVMathCurve2D curve;
        Pen pen;
    };

    struct Nurbs
    {
        int order = 0;
        std::vector<KOVMathPoint2D> controlPoints;
        std::vector<float> knots;
        /// Empty for a curve that is not rational.
        std::vector<float> weights;
        float start = 0;
        float end = 0;
        Pen pen;
    };

    /// Regions that lie inside another are its holes.
    struct Fill
    {
        std::vector<std::vector<KOVMathPoint2D>> regions;
        KOVColor color;
    };

    /// Where a raster picture lies. Its pixels are not read.
    struct Bitmap
    {
        KOVMathBox2D box;
        int columns = 1;
        int rows = 1;
        Pen pen;
    };

    struct Text
    {
        /// UTF-8.
        std::string characters;
        KOVMathPoint2D at;
        /// The font's body size.
        double height = 0;
        /// Of the baseline, in radians.
        double angle = 0;
        /// The width of the characters over their natural width.
        double expansion = 1;
        KOVPrintAlignment alignment = KOVPrintAlignment::LeftBase;
        KOVPrintTypeface typeface = KOVPrintTypeface::Swiss;
        bool bold = false;
        bool italic = false;
        KOVColor color;
    };

    using Primitive = std::variant<Stroke, Nurbs, Fill, Bitmap, Text>;

    double width = 0;
    double height = 0;
    /// In the order in which they are painted.
    std::vector<Primitive> primitives;
    /// What the file holds and the reader passed over, in the format's own words.
    std::set<std::string> skipped;
    /// The name of the format that it was read from, as KOVReadVectorImage takes it.
    std::string format;

    /// Read by the reader that the file's extension names; null when it can't be read.
    static std::shared_ptr<KOVVectorImage> CreateFromFile(const KOVUnicodeString& path);

    Type GetType() const override { return Type::Vector; }
    KOVMathVector2D GetNaturalSize() const override { return {width, height}; }
    std::string GetFormatName() const override;
    /// Its strokes, fills and texts, scaled from its page to the frame.
    KOVHandle<KOVRep> BuildRep(const KOVMathTransformation2D& placement) const override;
    std::shared_ptr<const KOVImage> FromBytes(std::string /*bytes*/) const override { return nullptr; }
};

// Each reader takes the bytes of a whole file, and answers all of it or throws KOVFileError.

KOVVectorImage KOVReadSvg(std::string_view bytes);
KOVVectorImage KOVReadHpgl(std::string_view bytes);
/// The binary encoding; the first picture.
KOVVectorImage KOVReadCgm(std::string_view bytes);
/// The first page, as Ghostscript interprets it within the time limit.
KOVVectorImage KOVReadPostScript(std::string_view bytes, std::chrono::milliseconds timeLimit);

/// By the name of a format: "SVG", "HPGL2", "CGM" or "PS".
KOVVectorImage KOVReadVectorImage(std::string_view format, std::string_view bytes);
