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

    void Transform(const KOVMathTransformation2D& transformation);
    void Show(bool shown);
    void Delete();

private:
    void AddGeometry(const KOVBaseUnknown_var& geometry, std::optional<int> thickness);

    /// The origin, the vertical line and the horizontal line come first.
    KOVListValKOVBaseUnknown_var _elements;
};
