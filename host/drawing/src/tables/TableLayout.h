#pragma once

#include "geometry/Math.h"
#include "tables/TableGrid.h"

class KOV2DBagRep;

namespace host {

/// The style in which a cell is written, given its table's.
KOVDrwTextStyle StyleOfCell(const TableGrid::Cell& cell, const KOVDrwTextStyle& tableStyle);

/// The rules of a grid, in millimetres of the sheet from its top left corner.
class TableLayout
{
public:
    TableLayout(const TableGrid& grid, const KOVDrwTextStyle& style);

    KOVMathBox2D Box() const { return {{0, -_depths.back()}, {_lefts.back(), 0}}; }
    double ColumnWidth(int column) const { return _lefts[column + 1] - _lefts[column]; }
    /// Of the rows from `from` up to `to`.
    double Height(int from, int to) const { return _depths[to] - _depths[from]; }

    /// Given the grid and the style that it was made from.
    void Draw(const TableGrid& grid, const KOVDrwTextStyle& style, KOV2DBagRep& bag) const;

private:
    /// Of each column and row, and last of the far border.
    std::vector<double> _lefts;
    std::vector<double> _depths;
};

} // namespace host
