#pragma once

#include "drawing/TextProperties.h"

#include <vector>

namespace host {

/// What a table holds, apart from where it stands. Rows and columns count from 0 here.
class TableGrid
{
public:
    struct Cell
    {
        KOVUnicodeString text;
        /// Null while it follows the table.
        std::shared_ptr<const KOVDrwTextStyle> style;
        /// Both are 0 for a cell whose room another has taken.
        int rowSpan = 1;
        int columnSpan = 1;
        bool isHeader = false;

        bool IsCovered() const { return rowSpan == 0; }
    };

    using Row = std::vector<Cell>;

    /// The header gives the number of columns, and the cells fill whole rows.
    TableGrid(const std::vector<KOVUnicodeString>& header, const std::vector<KOVUnicodeString>& cells);

    int RowCount() const { return static_cast<int>(_rows.size()); }
    int ColumnCount() const { return static_cast<int>(_columnSizes.size()); }
    bool Has(int row, int column) const
    {
        return row >= 0 && row < RowCount() && column >= 0 && column < ColumnCount();
    }
    const Cell& At(int row, int column) const { return _rows[row][column]; }
    Cell& At(int row, int column) { return _rows[row][column]; }
    /// 0 for a column that fits its texts.
    double ColumnSize(int column) const { return _columnSizes[column]; }
    void SetColumnSize(int column, double size) { _columnSizes[column] = size; }

    /// Whether the line above that row runs through no merged cell.
    bool CanCutAbove(int row) const;
    bool CanMerge(int row, int column, int rowCount, int columnCount) const;

    void InsertRow(int row, const std::vector<KOVUnicodeString>& texts);
    void Merge(int row, int column, int rowCount, int columnCount);
    void Transpose();
    /// The first rows, followed by those from `from` up to `to`.
    TableGrid Excerpt(int firstRowCount, int from, int to) const;

private:
    TableGrid() = default;

    std::vector<Row> _rows;
    std::vector<double> _columnSizes;
};

} // namespace host
