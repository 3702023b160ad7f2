#pragma once

#include "geometry/Math.h"
#include "system/Object.h"

#include <variant>
#include <vector>

/// A flag, a number, a text, or a list or named fields of these. A point is the list of its coordinates.
struct KOVDescribedValue
{
    using List = std::vector<KOVDescribedValue>;
    using Fields = std::vector<std::pair<KOVString, KOVDescribedValue>>;

    KOVDescribedValue(bool flag) : value(flag) {}
    KOVDescribedValue(int number) : value(number) {}
    KOVDescribedValue(double number) : value(number) {}
    KOVDescribedValue(const char* text) : value(KOVUnicodeString(text)) {}
    KOVDescribedValue(KOVUnicodeString text) : value(std::move(text)) {}
    KOVDescribedValue(KOVMathPoint2D point) : value(List{point.x, point.y}) {}
    KOVDescribedValue(Fields fields) : value(std::move(fields)) {}
    template <class T>
    KOVDescribedValue(const std::vector<T>& items) : value(List(items.begin(), items.end()))
    {}

    std::variant<bool, int, double, KOVUnicodeString, List, Fields> value;
};

/// An element in plain values, with coordinates in its view and angles in degrees.
struct KOVDescription
{
    KOVDescription& Add(KOVString name, const KOVDescribedValue& value);

    /// Such as "line"; empty for an element that is only a part of another.
    KOVString kind;
    std::vector<std::pair<KOVString, KOVDescribedValue>> fields;
};

KOV_HANDLE(KOVIDescribed);

/// How a drawing is read out without knowing its classes. No command uses it.
class KOVIDescribed : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDescribed);

    virtual KOVDescription Describe() const = 0;
};

/// How a description names another element: by its name, or else by its kind.
KOVUnicodeString KOVDescribedName(const KOVBaseUnknown_var& element);
