#pragma once

enum class KOVPrintLineAttribute
{
    Solid = 0,
    Dotted = 1,
    Dashed = 2,
    DotDashed = 3,
    Phantom = 4,
    SmallDotted = 5,
    Axis = 6
};

enum class KOVPrintTextAttribute
{
    /// A KOVPrintTypeface. The weight and the slant set before it choose the variant.
    Typeface = 0,
    /// The body size, in millimetres.
    Height = 2,
    /// A KOVPrintWeight.
    Weight = 4,
    /// In degrees; any other than 0 is italic.
    Slant = 5,
    /// Of the baseline, in degrees.
    Angle = 6,
    /// A KOVPrintAlignment.
    Alignment = 7,
    /// The width of the characters over their natural width.
    Expansion = 9,
    /// Added between characters, as a fraction of the height.
    Spacing = 10
};

enum class KOVPrintTypeface
{
    Default = 11,
    Courier = 12,
    Swiss = 13,
    Dutch = 14,
    Symbol = 15,
    /// The typefaces of plotters, which the host has no outlines for, run from here to the next.
    FirstPlotter = 16,
    LastPlotter = 21
};

enum class KOVPrintWeight
{
    Medium = 25,
    Bold = 26,
    ExtraBold = 27
};

/// Which point of a text its position names.
enum class KOVPrintAlignment
{
    LeftBottom = 28,
    LeftBase,
    LeftHalf,
    LeftTop,
    CenterBottom,
    CenterBase,
    CenterHalf,
    CenterTop,
    RightBottom,
    RightBase,
    RightHalf,
    RightTop
};
