/*
 * Makes the texts of the drawing and chooses their fonts. DrvSetTextAttribute takes one attribute
 * at a time and either stores it in _lettering or, for a typeface, switches the current font;
 * DrvDrawText then combines both into the style of a new text. The font file is chosen from the
 * weight and slant held when the typeface arrives, so those two have to be set first to count in
 * that choice.
 */
#include "KOVDrawingGenerator.h"

#include "drawing/Annotation.h"
#include "drawing/Text.h"
#include "files/Font.h"

#include <algorithm>

namespace {

constexpr std::string_view FallbackFontFile = "Coure.pfb";
constexpr std::string_view FallbackFontName = "Courier10 BT";
// Families that ApplyFont replaces with the fallback font.
constexpr std::string_view SubstitutedFontNames[] = {"Monospac821 BT", "Swis721 BT"};

/// In the order of KOVPrintAlignment.
constexpr KOVDrwAnchorPoint Anchors[] = {
    KOVDrwAnchorPoint::BottomLeft, KOVDrwAnchorPoint::BaseLeft,     KOVDrwAnchorPoint::HalfLeft,
    KOVDrwAnchorPoint::TopLeft,    KOVDrwAnchorPoint::BottomCenter, KOVDrwAnchorPoint::BaseCenter,
    KOVDrwAnchorPoint::HalfCenter, KOVDrwAnchorPoint::TopCenter,    KOVDrwAnchorPoint::BottomRight,
    KOVDrwAnchorPoint::BaseRight,  KOVDrwAnchorPoint::HalfRight,    KOVDrwAnchorPoint::TopRight};

/// The integer part of an attribute that is a code; 0, which is no code, for what is out of range.
int CodeOf(float value)
{
    // The bound keeps the cast to int defined. NaN fails the comparison too and gives 0.
    return std::abs(value) < 1e6f ? static_cast<int>(value) : 0;
}

/// Empty for a typeface that has no file.
std::string FontFile(KOVPrintTypeface typeface, bool bold, bool italic)
{
    // Bold and italic together give "DutchBI.pfb" for Dutch, and neither gives "Dutch.pfb".
    const std::string variant = std::string(bold ? "B" : "") + (italic ? "I" : "") + ".pfb";
    switch (typeface) {
    case KOVPrintTypeface::Default:
        return std::string(FallbackFontFile);
    case KOVPrintTypeface::Courier:
        return "Coure" + variant;
    case KOVPrintTypeface::Swiss:
        return "Swiss" + variant;
    case KOVPrintTypeface::Dutch:
        return "Dutch" + variant;
    case KOVPrintTypeface::Symbol:
        return "SymbP.pfb";
    default:
        // Plotter typefaces have no files of their own and borrow the Swiss ones.
        const bool isPlotter = typeface >= KOVPrintTypeface::FirstPlotter && typeface <= KOVPrintTypeface::LastPlotter;
        return isPlotter ? "Swiss" + variant : "";
    }
}

} // namespace

void KOVDrawingGenerator::DrvDrawText(KOVMathPoint2D position, const KOVUnicodeString& characters)
{
    AdvanceProgress();
    if (!_annotationFactory)
        return;
    const KOVIDrwText_var text = _annotationFactory->CreateText(position, characters);
    const KOVIDrwTextProperties_var properties = text;
    if (!properties)
        return;

    // Starts from the style the text already has, so whatever is not set below keeps its value.
    KOVDrwTextStyle style = properties->GetTextStyle();
    ApplyFont(style);
    style.widthRatio = _lettering.expansion;
    style.anchor = _lettering.anchor;
    style.spacing = _lettering.spacing;
    style.slant = _lettering.slant;
    // The text is a part of the picture, so it grows and turns with the view as the lines around it do.
    style.followsViewScale = true;
    properties->SetTextStyle(style);
    // The angle is relative to the view, so the turn of the view on the sheet is added: 30 degrees
    // in a view turned by 10 gives 40, in radians.
    if (const KOVIDrwAnnotation_var annotation = text; annotation && _view)
        annotation->SetAngle(KOVToRadians(_lettering.angle) + _view->GetViewToSheetMatrix().Angle());

    if (const KOVIVisProperties_var look = text)
        look->SetPropertiesAtt({.color = DrawColor()}, KOVVisPropertyType::Color, KOVVisGeomType::Global);
    KOVRokVisuEventsToolbox::DispatchModify(text);
}

void KOVDrawingGenerator::ApplyFont(KOVDrwTextStyle& style)
{
    // The fallback name stands unless a current font supplies another.
    KOVFont::Outline face{FallbackFontName};
    const KOVFont* font = GetCurrentFont();
    // A font without an outline is named after its file: "Abc.font" gives "Abc". A name without
    // ".font" is kept whole, since rfind then gives npos.
    if (font)
        face = font->outline.value_or(KOVFont::Outline{font->fileName.substr(0, font->fileName.rfind(".font"))});

    // Only the family name is replaced; the bold and italic flags of the first face carry over.
    // The fallback also becomes the current font, and the size below is worked out from it.
    if (!font || std::ranges::count(SubstitutedFontNames, face.familyName) > 0) {
        face.familyName = FallbackFontName;
        font = KOVFont::sGetFont(FallbackFontFile);
        SetCurrentFont(font);
    }

    style.fontName = face.familyName;
    style.bold = _lettering.IsBold() || face.bold;
    style.italic = face.italic;
    style.fontSize = _lettering.height;
    if (font) {
        // The height covers the whole body of the font, from lowest to highest extent, while
        // fontSize refers to its reference size. A height of 6 with extents 900 and -300 and a
        // reference size of 1000 gives 6 * 1000 / 1200 = 5. A body of 0 gives size 0 instead of a
        // division by zero.
        const double body = font->upperExtent - font->lowerExtent;
        style.fontSize = body == 0 ? 0 : _lettering.height * font->referenceSize / body;
    }
}

void KOVDrawingGenerator::DrvSetTextAttribute(KOVPrintTextAttribute attribute, float value)
{
    // The base class sees each attribute first, including those that are not stored here.
    KOVPrintGenerator::DrvSetTextAttribute(attribute, value);
    switch (attribute) {
    case KOVPrintTextAttribute::Typeface:
        SelectTypeface(static_cast<KOVPrintTypeface>(CodeOf(value)));
        break;
    case KOVPrintTextAttribute::Height:
        _lettering.height = value;
        break;
    case KOVPrintTextAttribute::Weight:
        _lettering.weight = static_cast<KOVPrintWeight>(CodeOf(value));
        break;
    case KOVPrintTextAttribute::Slant:
        // Whole turns are dropped and the sign stays: 370 gives 10 and -370 gives -10.
        _lettering.slant = std::fmod(value, 360.0f);
        break;
    case KOVPrintTextAttribute::Angle:
        _lettering.angle = value;
        break;
    case KOVPrintTextAttribute::Alignment:
        // Counts from LeftBottom, which is index 0 of Anchors. A code outside the table keeps the
        // anchor of before.
        if (const int index = CodeOf(value) - static_cast<int>(KOVPrintAlignment::LeftBottom);
            index >= 0 && index < std::ssize(Anchors))
            _lettering.anchor = Anchors[index];
        break;
    case KOVPrintTextAttribute::Expansion:
        _lettering.expansion = value;
        break;
    case KOVPrintTextAttribute::Spacing:
        _lettering.spacing = value;
        break;
    }
}

void KOVDrawingGenerator::SelectTypeface(KOVPrintTypeface typeface)
{
    const std::string file = FontFile(typeface, _lettering.IsBold(), _lettering.slant != 0);
    // A typeface without a file leaves the current font in place.
    if (!file.empty())
        SetCurrentFont(KOVFont::sGetFont(file));
}
