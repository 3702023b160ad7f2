/*
 * Keeps a table as rows of equally many cells, with merged cells as spans: the top left cell holds
 * the counts, and those it covers stay in their rows with spans of 0, so that indexes still match
 * columns. Merge, InsertRow and Excerpt check nothing themselves, so CanMerge and CanCutAbove have
 * to be asked first.
 */
#include "tables/TableGrid.h"

#include <algorithm>

namespace host {

TableGrid::TableGrid(const std::vector<KOVUnicodeString>& header, const std::vector<KOVUnicodeString>& cells)
    : _rows(1), _columnSizes(header.size())
{
    for (const KOVUnicodeString& title : header)
        _rows.back().push_back({.text = title, .isHeader = true});
    for (const KOVUnicodeString& text : cells) {
        // A row is begun only when another text comes, so none is left empty at the end: 3 titles
        // and 6 texts make 3 rows.
        if (_rows.back().size() == header.size())
            _rows.emplace_back();
        _rows.back().push_back({text});
    }
}

bool TableGrid::CanCutAbove(int row) const
{
    if (row >= RowCount())
        return true;
    // A covered cell that no cell of its own row covers belongs to a row above.
    for (int column = 0; column < ColumnCount(); column += At(row, column).columnSpan) {
        // Returning here also keeps the loop from standing still, as a covered cell's columnSpan
        // is 0.
        if (At(row, column).IsCovered())
            return false;
    }
    return true;
}

bool TableGrid::CanMerge(int row, int column, int rowCount, int columnCount) const
{
    if (!Has(row, column) || rowCount < 1 || columnCount < 1 || rowCount > RowCount() - row ||
        columnCount > ColumnCount() - column)
        return false;
    // Covered cells, with spans of 0, fail this as merged ones do, so merged areas never overlap.
    return std::all_of(_rows.begin() + row, _rows.begin() + row + rowCount, [&](const Row& cells) {
        return std::all_of(cells.begin() + column, cells.begin() + column + columnCount,
                           [](const Cell& cell) { return cell.rowSpan == 1 && cell.columnSpan == 1; });
    });
}

void TableGrid::InsertRow(int row, const std::vector<KOVUnicodeString>& texts)
{
    Row cells(_columnSizes.size());
    for (std::size_t column = 0; column < std::min(texts.size(), cells.size()); ++column)
        cells[column].text = texts[column];
    _rows.insert(_rows.begin() + row, std::move(cells));
}

void TableGrid::Merge(int row, int column, int rowCount, int columnCount)
{
    // Copied first, because the fill below overwrites this cell too. The other cells lose their
    // texts and styles.
    Cell merged = At(row, column);
    merged.rowSpan = rowCount;
    merged.columnSpan = columnCount;
    for (int covered = row; covered < row + rowCount; ++covered)
        std::fill_n(_rows[covered].begin() + column, columnCount, Cell{.rowSpan = 0, .columnSpan = 0});
    At(row, column) = std::move(merged);
}

void TableGrid::Transpose()
{
    std::vector<Row> columns(_columnSizes.size());
    for (Row& cells : _rows) {
        for (std::size_t column = 0; column < cells.size(); ++column) {
            std::swap(cells[column].rowSpan, cells[column].columnSpan);
            columns[column].push_back(std::move(cells[column]));
        }
    }
    // The old sizes belonged to what are now rows. The count must be taken before _rows is
    // replaced.
    _columnSizes.assign(_rows.size(), 0);
    _rows = std::move(columns);
}

TableGrid TableGrid::Excerpt(int firstRowCount, int from, int to) const
{
    TableGrid excerpt;
    excerpt._columnSizes = _columnSizes;
    excerpt._rows.assign(_rows.begin(), _rows.begin() + firstRowCount);
    excerpt._rows.insert(excerpt._rows.end(), _rows.begin() + from, _rows.begin() + to);
    return excerpt;
}

} // namespace host
