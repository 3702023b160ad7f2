#pragma once

#include "drawing/Annotation.h"

namespace host {

/// A place on an element, which it keeps however the element moves or changes.
class Attachment
{
public:
    /// The place that the mode finds for a point of the element's view.
    Attachment(const KOVBaseUnknown_var& element, KOVMathPoint2D point, KOVAssProjectingMode mode);
    /// The position of an annotation.
    static Attachment AtPositionOf(const KOVIDrwAnnotation_var& annotation);
    /// The same kind of place, found on another element from where this one is now.
    Attachment MovedTo(const KOVBaseUnknown_var& element) const;

    /// It may have been deleted, and is empty once nothing can bring it back.
    KOVBaseUnknown_var GetElement() const { return _element.Get(); }
    KOVAssProjectingMode GetMode() const { return _mode; }
    KOVMathPoint2D Point() const;
    /// The way off the element there.
    KOVMathDirection2D Outwards() const;

private:
    enum class Kind
    {
        HotPoint,
        OnCurve,
        /// At a distance from the middle of all that the element draws.
        Beside,
        Position
    };

    std::optional<KOVMathPoint2D> Evaluate(const KOVBaseUnknown_var& element) const;

    KOVWeak<KOVBaseUnknown> _element;
    KOVAssProjectingMode _mode;
    Kind _kind = Kind::Beside;
    /// Of the hot point, or of the curve.
    std::size_t _index = 0;
    /// From 0 at the curve's start to 1 at its end.
    double _ratio = 0;
    KOVMathVector2D _offset;
    /// Where it was taken, in the element's view: the place when the element has nothing left to put it on.
    KOVMathPoint2D _attachedAt;
};

} // namespace host
