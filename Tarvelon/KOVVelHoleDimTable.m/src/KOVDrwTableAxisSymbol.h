#pragma once

#include "drawing/Model.h"
#include "geometry/Math.h"

/// The geometry and the letters that show a table's own axes in its view. They belong to the drawing, and are the only
/// record of where the axes are: copies of the symbol all see the same elements.
class KOVDrwTableAxisSymbol
{
public:
    KOVDrwTableAxisSymbol() = default;
    /// Draws it. What the view can't create is left out.
    KOVDrwTableAxisSymbol(const KOVIView_var& view, KOVMathPoint2D origin);

    bool IsEmpty() const { return _elements.IsEmpty(); }
    /// From the table's coordinates to the view's; the view's own axes when the symbol is incomplete.
    KOVMathTransformation2D GetAxes() const;
    /// Where its origin point stands; the view's origin once that point is gone.
    KOVMathPoint2D GetOrigin() const;
    /// The line of the first axis, and that of the second; nothing once it is gone.
    std::optional<KOVMathLine2D> GetFirstAxisLine() const;
    std::optional<KOVMathLine2D> GetSecondAxisLine() const;

    void Transform(const KOVMathTransformation2D& transformation);
    void Show(bool shown);
    void Delete();

private:
    /// The element at that place, unless it is gone or of another kind.
    template <class Element>
    KOVHandle<Element> Alive(int position) const;
    void AddGeometry(const KOVBaseUnknown_var& geometry, std::optional<int> thickness);

    /// The origin, the vertical line and the horizontal line come first.
    KOVListValKOVBaseUnknown_var _elements;
};
