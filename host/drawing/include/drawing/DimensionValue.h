#pragma once

#include "drawing/DimensionTypes.h"
#include "geometry/Math.h"
#include "system/Object.h"

KOV_HANDLE(KOVIDrwDimValue);
KOV_HANDLE(KOVIDrwDimValueComponent);

/// The labels of the formats of a value.
namespace KOVDimFormatLabel {
inline constexpr const char* Millimetre = "Millimetre";
inline constexpr const char* Inch = "Inch";
inline constexpr const char* Degree = "Degree";
inline constexpr const char* Radian = "Radian";
inline constexpr const char* Grade = "Grade";
} // namespace KOVDimFormatLabel

/// The labels of the kinds of tolerance; an empty label is none.
namespace KOVDimToleranceLabel {
inline constexpr const char* Numerical = "Numerical";
inline constexpr const char* Alphanumerical = "Alphanumerical";
} // namespace KOVDimToleranceLabel

enum class KOVDimToleranceType
{
    None = 0,
    Numerical = 1,
    Alphanumerical = 2,
};

/// How a number is written. A label that does not suit the dimension counts as millimetres or degrees.
struct KOVDimFormat
{
    KOVUnicodeString label = KOVDimFormatLabel::Millimetre;
    /// The number is rounded to a multiple of it.
    double precision = 0.01;
    bool trailingZeros = false;
    bool decimalComma = false;

    bool operator==(const KOVDimFormat&) const = default;
};

/// The texts around a value.
struct KOVDimTexts
{
    /// A before text that stands for the designation of a thread, and is shown as such.
    static constexpr const char* ThreadPrefix = "<THREADPREFIX>";

    KOVUnicodeString before;
    KOVUnicodeString after;
    KOVUnicodeString above;
    KOVUnicodeString below;

    bool operator==(const KOVDimTexts&) const = default;
};

/// What a kind of dimension writes right around its number, such as "R" before a radius or "Ø" before a diameter.
struct KOVDimKindTexts
{
    KOVUnicodeString before;
    KOVUnicodeString after;

    bool operator==(const KOVDimKindTexts&) const = default;
};

/// The label says which pair is shown, and so the kind of tolerance: the deviations, in millimetres or degrees, or the
/// fits, such as "H7" and "g6".
struct KOVDimTolerance
{
    KOVUnicodeString label;
    double upper = 0;
    double lower = 0;
    KOVUnicodeString upperText;
    KOVUnicodeString lowerText;

    bool operator==(const KOVDimTolerance&) const = default;
};

/// The value once more, in brackets, in another format.
struct KOVDimDualValue
{
    enum class Mode
    {
        Below = 1,
        SideBySide = 2,
    };

    Mode mode = Mode::SideBySide;
    KOVDimFormat format{KOVDimFormatLabel::Inch, 0.001};

    bool operator==(const KOVDimDualValue&) const = default;
};

/// Texts that are shown instead of the measured numbers.
struct KOVDimFakeValue
{
    enum class Mode
    {
        /// Underlined, as a number that is not to scale is.
        Numerical = 1,
        Alphanumerical = 2,
    };

    Mode mode = Mode::Alphanumerical;
    KOVUnicodeString main;
    KOVUnicodeString dual;

    bool operator==(const KOVDimFakeValue&) const = default;
};

/// The properties of dimensions that the property toolbar offers. What the user has left alone is unset.
struct KOVDrwDimChoice
{
    std::optional<KOVDimSymbol> symbol;
    std::optional<KOVUnicodeString> formatLabel;
    std::optional<KOVDimTolerance> tolerance;
};

/// The main number of a dimension, with what is written around it.
class KOVIDrwDimValueComponent : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimValueComponent);

    virtual KOVDimFormat GetFormat() const = 0;
    virtual void SetFormat(const KOVDimFormat& format) = 0;
    virtual KOVDimTexts GetTexts() const = 0;
    virtual void SetTexts(const KOVDimTexts& texts) = 0;
    /// Those of the dimension's kind until others are written.
    virtual KOVDimKindTexts GetKindTexts() const = 0;
    virtual void SetKindTexts(const KOVDimKindTexts& texts) = 0;
    /// Nothing when the label is empty.
    virtual std::optional<KOVDimTolerance> GetTolerance() const = 0;
    virtual void SetTolerance(const std::optional<KOVDimTolerance>& tolerance) = 0;
};

class KOVIDrwDimValue : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwDimValue);

    /// In the view's units, or radians. A half dimension shows twice this.
    virtual double GetMeasuredValue() const = 0;
    /// The main line as it is drawn, such as "2x Ø30 H7".
    virtual KOVUnicodeString GetDisplayedText() const = 0;
    /// The point of the dimension line, or of its leader, at which the value stands, as if its view had no breaks.
    virtual KOVMathPoint2D GetAnchorPoint() const = 0;

    virtual KOVDimValueLayout GetLayout() const = 0;
    virtual void SetLayout(const KOVDimValueLayout& layout) = 0;

    virtual KOVIDrwDimValueComponent_var GetFaceComponent() = 0;
    virtual std::optional<KOVDimDualValue> GetDualValue() const = 0;
    virtual void SetDualValue(const std::optional<KOVDimDualValue>& dual) = 0;
    virtual std::optional<KOVDimFakeValue> GetFakeValue() const = 0;
    virtual void SetFakeValue(const std::optional<KOVDimFakeValue>& fake) = 0;
};

enum class KOVDimBaseUnit
{
    Unknown = -1,
    Millimetre = 0,
    Inch = 1,
    Degree = 10,
    Radian = 11,
    Grade = 12,
};

/// What the drafting standard says of dimensions.
namespace KOVDrwPropertiesServices {

/// The upper and the lower limit of a size, in millimetres from the nominal one.
struct Deviations
{
    double upper = 0;
    double lower = 0;
};

KOVDimCumulTextReference GetCUMLTextReference();
KOVDimToleranceType GetToleranceTypeFromLabel(const KOVUnicodeString& label);
KOVDimBaseUnit GetBaseUnitFromLabel(const KOVUnicodeString& label);
/// From millimetres or degrees to the unit.
double ConvertToBaseUnit(double value, KOVDimBaseUnit unit);
/// An ISO 286 fit: positions D to H, JS, d to h, js, k, m, n and p, grades 5 to 12, sizes up to 500 mm.
std::optional<Deviations> GetToleranceNumFromAlpha(double nominal, const KOVUnicodeString& fit);

} // namespace KOVDrwPropertiesServices
