/*
 * Declares a print generator whose output is a drafting view instead of paper. Between DrvBegin
 * and DrvEnd the selecting calls fill the pen, colour and lettering fields, and the drawing calls
 * combine those fields into each object they create. The two factories and the view all come from
 * the one object given to the constructor.
 */
#pragma once

#include "drawing/AnnotationFactory.h"
#include "drawing/SketchEditor.h"
#include "drawing/TextProperties.h"
#include "drawing/Views.h"
#include "files/PrintGenerator.h"

class KOVIProgressTaskUI;

/// Makes a drafting object in one view for each primitive that is printed to it, with the pen and lettering of the
/// moment.
class KOVDrawingGenerator : public KOVPrintGenerator
{
    KOV_CLASS(KOVDrawingGenerator, KOVPrintGenerator);

    /// The panel is borrowed, and may be null.
    KOVDrawingGenerator(const KOVBaseUnknown_var& view, int stepCount, KOVIProgressTaskUI* progressTask);

    KOVPixelCount GetUsefulPixels(KOVPixelCount available) const override;
    void SetLineStyle(int lineType) override;
    void SetLineStyle(KOVPrintLineAttribute style) override;

protected:
    void DrvBegin(const KOVPrintParameters& parameters) override;
    void DrvEnd() override;
    void DrvMoveTo(KOVMathPoint2D point) override;
    void DrvLineTo(KOVMathPoint2D point) override;
    void DrvDrawPolyline(Points points, bool disjoint) override;
    void DrvDrawArcCircle(KOVMathPoint2D centre, double radius, double start, double end, bool filled) override;
    void DrvDrawArcEllipse(KOVMathPoint2D centre, double majorRadius, double minorRadius, double start, double end,
                           double axisAngle, bool filled) override;
    void DrvDrawPolyBezier(Points points) override;
    void DrvDrawNurbs(int order, Points controlPoints, std::span<const float> knots, float start, float end,
                      std::span<const float> weights) override;
    void DrvFillArea(std::span<const std::vector<KOVMathPoint2D>> regions) override;
    void DrvDrawBitmap(KOVMathPoint2D corner, const KOVPixelImage* image) override;
    void DrvDrawText(KOVMathPoint2D position, const KOVUnicodeString& text) override;
    void DrvDefineColor(int index, float red, float green, float blue) override;
    void DrvSelectDrawColor(int index) override;
    void DrvSelectFillColor(int index) override;
    void DrvSetDrawWidth(double width) override;
    void DrvSetLineStyle(int lineType) override;
    void DrvSetTextAttribute(KOVPrintTextAttribute attribute, float value) override;

private:
    // Size of the colour table and the bound that each colour call checks its index against.
    static constexpr int ColorCount = 256;

    // The text attributes as last set. DrvDrawText reads them when it makes a text, so a later
    // change leaves existing texts alone.
    struct Lettering
    {
        float height = 1;
        float expansion = 1;
        float spacing = 0;
        // In degrees, less than one turn either way. Any value but 0 makes SelectTypeface ask for
        // an italic file.
        float slant = 0;
        // In degrees; converted to radians when a text is made.
        float angle = 0;
        KOVPrintWeight weight = KOVPrintWeight::Medium;
        KOVDrwAnchorPoint anchor = KOVDrwAnchorPoint::TopLeft;

        // Another weight can still give bold text, because ApplyFont also accepts bold from the
        // font itself.
        bool IsBold() const { return weight == KOVPrintWeight::Bold || weight == KOVPrintWeight::ExtraBold; }
    };

    void AdvanceProgress();
    // Needs no range check, as DrvSelectDrawColor refuses an index outside the table.
    KOVColor DrawColor() const { return _colors[_drawColorIndex]; }
    void CreateCurve(const KOVMathCurve2D& curve, KOVColor color);
    void CreateSpline(const std::vector<KOVMathPoint2D>& points, KOVColor color);
    void SelectTypeface(KOVPrintTypeface typeface);
    /// Sets the font's name, size, weight and posture. It may change the current font.
    void ApplyFont(KOVDrwTextStyle& style);

    KOVI2DWFFactory_var _wireframeFactory;
    KOVIDrwAnnotationFactory_var _annotationFactory;
    KOVIView_var _view;
    // Holds a value from DrvBegin to DrvEnd.
    std::optional<KOVSketchEdition> _edition;

    // Where the next line starts. DrvMoveTo and DrvLineTo are what move it.
    KOVMathPoint2D _currentPoint;
    int _drawColorIndex = 0;
    int _fillColorIndex = 0;
    std::array<KOVColor, ColorCount> _colors{};
    // An index among the standard thicknesses, not a width in millimetres.
    int _widthIndex = KOVThickness::Thin;
    KOVLineType _lineType = KOVLineType::Solid;
    Lettering _lettering;

    int _stepCount = 0;
    // A percentage, kept as a double so that steps smaller than 1 add up before the panel gets a
    // whole number.
    double _progress = 0;
    KOVIProgressTaskUI* _progressTask = nullptr;
};
