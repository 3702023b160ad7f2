#pragma once

#include "geometry/Math.h"
#include "system/Object.h"

/// How the positioning engine reads and writes the place of one family of elements: annotations, dittos, views
/// through their make-up, and views through their positioning face. An annotation's or a ditto's place is in its
/// view's coordinates, a view's on the sheet.
class KOVDrwEltPositionAccess
{
public:
    /// The anchor kind of an element that has none, or whose kind could not be read.
    static constexpr int NoAnchor = -1;

    virtual ~KOVDrwEltPositionAccess() = default;

    /// The first family that the element belongs to; null for none.
    static const KOVDrwEltPositionAccess* Find(const KOVBaseUnknown_var& element);

    virtual bool Answers(const KOVBaseUnknown_var& element) const = 0;
    /// Whether lengths on the sheet are divided by the view's scale to become the element's.
    virtual bool InViewCoordinates() const = 0;
    virtual KOVMathPoint2D Read(const KOVBaseUnknown_var& element) const = 0;
    /// NoAnchor unless the element is a text.
    virtual int ReadAnchor(const KOVBaseUnknown_var&) const { return NoAnchor; }
    /// Places the element after a positioning, giving a text the anchor kind first when there is one.
    virtual void Position(const KOVBaseUnknown_var& element, KOVMathPoint2D place, std::optional<int> anchor) const = 0;
    /// Puts the element back, then a text's anchor kind, unless that is NoAnchor.
    virtual void Restore(const KOVBaseUnknown_var& element, KOVMathPoint2D place, int anchor) const = 0;
};
