#pragma once

#include "drawing/Leader.h"
#include "drawing/TextProperties.h"

KOV_HANDLE(KOVIAnnCallout);
KOV_HANDLE(KOVIAnnCalloutProperties);

/// The outline of a callout: its corners are square, rounded by its corner radius, or wholly round.
enum class KOVAnnCalloutFrame : int
{
    Rectangle = 0,
    Rounded = 1,
    Oval = 2
};

/// Where a callout's texts stand across its frame.
enum class KOVAnnCalloutAlignment : int
{
    Centre = 0,
    Left = 1,
    Right = 2
};

/// The side of a callout's frame from which its tail points.
enum class KOVAnnCalloutTail : int
{
    None = 0,
    Left = 1,
    Right = 2,
    Below = 3,
    Above = 4
};

/// A colour as three integers from 0 to 255.
struct KOVAnnCalloutColour
{
    int red = 255;
    int green = 255;
    int blue = 255;

    bool operator==(const KOVAnnCalloutColour&) const = default;
};

/// A note in a frame: a title above a divider, a second text below it, and a tail that points at what it is about.
class KOVIAnnCallout : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIAnnCallout);

    /// Its two texts, the title first, each as an object with KOVIDrwTextProperties. Fails only once it is deleted.
    virtual KOVResult GetTexts(KOVBaseUnknown_var& first, KOVBaseUnknown_var& second) const = 0;
    virtual KOVUnicodeString GetText(int number) const = 0;
};

/// How a callout is drawn. Lengths are in millimetres of the sheet, line types and thicknesses the numbers of the
/// graphic properties; a line type or thickness set among the callout's own graphic properties wins over these. A read
/// fails for a setting that the callout does not use as it stands (the divider's thickness without a divider, the
/// tail's end, length and width without a tail, the corner radius unless the corners are rounded); a write fails for a
/// value out of range and changes nothing.
class KOVIAnnCalloutProperties : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIAnnCalloutProperties);

    virtual KOVResult GetFrameShape(int& shape) const = 0;
    virtual KOVResult SetFrameShape(int shape) = 0;
    virtual KOVResult GetFillColour(int& red, int& green, int& blue) const = 0;
    virtual KOVResult SetFillColour(int red, int green, int blue) = 0;
    virtual KOVResult GetFrameLineType(int& lineType) const = 0;
    virtual KOVResult SetFrameLineType(int lineType) = 0;
    virtual KOVResult GetFrameThickness(int& thickness) const = 0;
    virtual KOVResult SetFrameThickness(int thickness) = 0;
    virtual KOVResult GetDividerShown(bool& shown) const = 0;
    virtual KOVResult SetDividerShown(bool shown) = 0;
    virtual KOVResult GetDividerThickness(int& thickness) const = 0;
    virtual KOVResult SetDividerThickness(int thickness) = 0;
    /// Between the texts and the sides of the frame.
    virtual KOVResult GetSideMargin(double& margin) const = 0;
    virtual KOVResult SetSideMargin(double margin) = 0;
    /// Above, between and below the texts.
    virtual KOVResult GetLineMargin(double& margin) const = 0;
    virtual KOVResult SetLineMargin(double margin) = 0;
    virtual KOVResult GetTextAlignment(int& alignment) const = 0;
    virtual KOVResult SetTextAlignment(int alignment) = 0;
    virtual KOVResult GetTailSide(int& side) const = 0;
    virtual KOVResult SetTailSide(int side) = 0;
    /// A leader symbol, KOVDrwSymbolType; 0 for none.
    virtual KOVResult GetTailEnd(int& symbol) const = 0;
    virtual KOVResult SetTailEnd(int symbol) = 0;
    /// From the frame to the tail's point.
    virtual KOVResult GetTailLength(double& length) const = 0;
    virtual KOVResult SetTailLength(double length) = 0;
    /// Where the tail leaves the frame.
    virtual KOVResult GetTailWidth(double& width) const = 0;
    virtual KOVResult SetTailWidth(double width) = 0;
    virtual KOVResult GetCornerRadius(double& radius) const = 0;
    virtual KOVResult SetCornerRadius(double radius) = 0;
};
