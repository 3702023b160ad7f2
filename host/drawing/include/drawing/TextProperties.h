#pragma once

#include "drawing/Model.h"

KOV_HANDLE(KOVIDrwTextProperties);

/// The place of a text that stands at its position. Half is half-way up the first line's capitals, base its baseline.
enum class KOVDrwAnchorPoint : int
{
    TopLeft = 1,
    MiddleLeft = 2,
    BottomLeft = 3,
    TopCenter = 4,
    MiddleCenter = 5,
    BottomCenter = 6,
    TopRight = 7,
    MiddleRight = 8,
    BottomRight = 9,
    HalfLeft = 12,
    BaseLeft = 13,
    HalfCenter = 15,
    BaseCenter = 16,
    HalfRight = 18,
    BaseRight = 19
};

/// Added to one of the first nine anchor points, it names the same place on the text's frame.
inline constexpr int KOVDrwFrameAnchorOffset = 20;

constexpr KOVDrwAnchorPoint KOVAnchorOnFrame(KOVDrwAnchorPoint anchor)
{
    return KOVDrwAnchorPoint(static_cast<int>(anchor) + KOVDrwFrameAnchorOffset);
}

/// A frame grows with its text, except for the fixed ones, 51 to 80. Those without a name here are drawn as rectangles.
enum class KOVDrwFrameType : int
{
    None = 0,
    Rectangle = 1,
    Square = 2,
    Circle = 3,
    FixedRectangle = 51,
    FixedSquare = 52,
    FixedCircle = 53,
    LastFixed = 80
};

constexpr bool KOVIsFixedFrame(KOVDrwFrameType type)
{
    return type >= KOVDrwFrameType::FixedRectangle && type <= KOVDrwFrameType::LastFixed;
}

/// How an annotation's text is written. Lengths are in millimetres of the sheet.
struct KOVDrwTextStyle
{
    KOVUnicodeString fontName = "Sans";
    /// The height of the capitals.
    double fontSize = 3.5;
    bool bold = false;
    bool italic = false;
    bool underlined = false;
    /// Stretches the letters along the line.
    double widthRatio = 1;
    /// The further room after each letter, as a share of the font size.
    double spacing = 0;
    /// In degrees. The viewer shows any slant as italics.
    double slant = 0;
    KOVDrwAnchorPoint anchor = KOVDrwAnchorPoint::TopLeft;
    KOVDrwFrameType frame = KOVDrwFrameType::None;
    /// Half the width of a fixed frame.
    double frameSize = 5;
    /// Whether the text grows with its view's scale.
    bool followsViewScale = false;

    bool operator==(const KOVDrwTextStyle&) const = default;
};

/// An element with a text. To change several properties, edit a copy of the style and write it back.
class KOVIDrwTextProperties : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwTextProperties);

    /// Ends a series of changes: redraws the element, and tells whoever is editing it.
    virtual void Refresh() = 0;

    virtual KOVDrwTextStyle GetTextStyle() const = 0;
    virtual void SetTextStyle(const KOVDrwTextStyle& style) = 0;
    /// Writes as the other element does, keeping its own anchor point so that the text stays where it is. Fails
    /// without another element.
    virtual KOVResult CopyFrom(const KOVIDrwTextProperties_var& other)
    {
        if (!other)
            return E_INVALIDARG;
        KOVDrwTextStyle style = other->GetTextStyle();
        style.anchor = GetAnchorPoint();
        SetTextStyle(style);
        return S_OK;
    }

    double GetFontSize() const { return GetTextStyle().fontSize; }
    void SetFontSize(double size) { Set(&KOVDrwTextStyle::fontSize, size); }
    KOVDrwAnchorPoint GetAnchorPoint() const { return GetTextStyle().anchor; }
    void SetAnchorPoint(KOVDrwAnchorPoint anchor) { Set(&KOVDrwTextStyle::anchor, anchor); }
    KOVDrwFrameType GetFrameType() const { return GetTextStyle().frame; }
    void SetFrameType(KOVDrwFrameType type) { Set(&KOVDrwTextStyle::frame, type); }

private:
    template <class T>
    void Set(T KOVDrwTextStyle::*property, T value)
    {
        KOVDrwTextStyle style = GetTextStyle();
        style.*property = value;
        SetTextStyle(style);
    }
};
