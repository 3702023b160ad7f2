/*
 * Finds where the rules of a grid stand, then draws them with the texts. The constructor measures
 * each cell that isn't covered, enlarges its columns and rows to hold it, and adds the sizes up
 * into borders counted from the top left corner. Draw only reads those borders, so a grid changed
 * since then needs a new layout.
 */
#include "tables/TableLayout.h"

#include "annotations/TextLayout.h"
#include "visualisation/Representation.h"

#include <numeric>

namespace host {
namespace {

/// Between a text and the rules round it, as a share of its font size.
constexpr KOVMathVector2D margin{0.8, 0.55};
constexpr KOVGraphicAttributeSet heavyRule{.thickness = KOVThickness::Medium};

KOVMathVector2D RoomFor(const TableGrid::Cell& cell, const KOVDrwTextStyle& tableStyle)
{
    const KOVDrwTextStyle style = StyleOfCell(cell, tableStyle);
    const KOVMathBox2D box = TextLayout(cell.text, style, {}).GetTextBox();
    // The margin is wanted on both sides, hence twice: at a font size of 5 it adds 8 to the width
    // and 5.5 to the height.
    return KOVMathVector2D{box.Width(), box.Height()} + margin * (2 * style.fontSize);
}

/// Shares out among some columns or rows what they lack to be that large together.
void Enlarge(std::vector<double>& sizes, int first, int count, double needed)
{
    const std::span<double> spanned = std::span(sizes).subspan(first, count);
    const double lack = needed - std::accumulate(spanned.begin(), spanned.end(), 0.0);
    // Each gets an equal part, and none ever shrinks: 10 and 20 that need 36 become 13 and 23. For
    // a single column or row this keeps the larger of its size and the need.
    for (double& size : spanned)
        size += std::max(lack, 0.0) / count;
}

std::vector<double> Borders(const std::vector<double>& sizes)
{
    // One more than the sizes, starting at 0: sizes 10 and 20 give borders 0, 10 and 30.
    std::vector<double> borders(sizes.size() + 1);
    std::partial_sum(sizes.begin(), sizes.end(), borders.begin() + 1);
    return borders;
}

/// The place in a cell of a text with that anchor point.
KOVMathPoint2D PlaceInCell(const KOVMathBox2D& cell, const KOVDrwTextStyle& style)
{
    // Counted from 0, the anchors run down the left column first, then the middle and the right
    // one. The whole division by 3 picks the column and the remainder the height: 4 gives 0.5 both
    // ways, the centre. Clamping keeps both shares between 0 and 1.
    const int anchor = std::clamp(static_cast<int>(style.anchor), static_cast<int>(KOVDrwAnchorPoint::TopLeft),
                                  static_cast<int>(KOVDrwAnchorPoint::BottomRight)) -
                       1;
    const KOVMathVector2D inset = margin * style.fontSize;
    return {std::lerp(cell.min.x + inset.x, cell.max.x - inset.x, anchor / 3 / 2.0),
            std::lerp(cell.max.y - inset.y, cell.min.y + inset.y, anchor % 3 / 2.0)};
}

} // namespace

KOVDrwTextStyle StyleOfCell(const TableGrid::Cell& cell, const KOVDrwTextStyle& tableStyle)
{
    // A cell's own style is taken whole, with its anchor and frame. Otherwise the table's anchor
    // and frame are left aside, and the text stands in the middle.
    if (cell.style)
        return *cell.style;
    KOVDrwTextStyle style = tableStyle;
    style.anchor = KOVDrwAnchorPoint::MiddleCenter;
    style.frame = KOVDrwFrameType::None;
    return style;
}

TableLayout::TableLayout(const TableGrid& grid, const KOVDrwTextStyle& style)
{
    std::vector<double> widths(grid.ColumnCount());
    std::vector<double> heights(grid.RowCount());
    // Merged cells come second, and only take the room that the others have not made.
    for (const bool merged : {false, true}) {
        // If columns need 10 and 20 and a cell merged over both needs 36, this order ends at 13
        // and 23. The other way round, 18 and 18 would grow to 18 and 20, wider than needed.
        for (int row = 0; row < grid.RowCount(); ++row) {
            for (int column = 0; column < grid.ColumnCount(); ++column) {
                const TableGrid::Cell& cell = grid.At(row, column);
                if (cell.IsCovered() || merged != (cell.rowSpan * cell.columnSpan > 1))
                    continue;
                const KOVMathVector2D room = RoomFor(cell, style);
                Enlarge(widths, column, cell.columnSpan, room.x);
                Enlarge(heights, row, cell.rowSpan, room.y);
            }
        }
    }
    for (int column = 0; column < grid.ColumnCount(); ++column) {
        // A fixed size replaces the measured one even when it is narrower than the texts. The row
        // heights stay as measured.
        if (grid.ColumnSize(column) > 0)
            widths[column] = grid.ColumnSize(column);
    }
    _lefts = Borders(widths);
    _depths = Borders(heights);
}

void TableLayout::Draw(const TableGrid& grid, const KOVDrwTextStyle& style, KOV2DBagRep& bag) const
{
    for (int row = 0; row < grid.RowCount(); ++row) {
        for (int column = 0; column < grid.ColumnCount(); ++column) {
            const TableGrid::Cell& cell = grid.At(row, column);
            if (cell.IsCovered())
                continue;
            const int below = row + cell.rowSpan;
            const int beside = column + cell.columnSpan;
            // Depths grow downwards but y grows upwards, hence the minus signs and the lower
            // border as the minimum.
            const KOVMathBox2D box{{_lefts[column], -_depths[below]}, {_lefts[beside], -_depths[row]}};
            const auto drawRule = [&](int nextRow, int nextColumn, KOVMathPoint2D from, KOVMathPoint2D to) {
                // Each cell draws only its lower and right rules, so a line between two cells
                // isn't drawn from both sides. At the grid's edge there is no neighbour, and the
                // outline below takes over.
                if (grid.Has(nextRow, nextColumn))
                    bag.Add<KOV2DLineRep>(
                        from, to,
                        cell.isHeader != grid.At(nextRow, nextColumn).isHeader ? heavyRule : KOVGraphicAttributeSet());
            };
            const auto [bottomLeft, bottomRight, topRight, topLeft] = box.Corners();
            drawRule(below, column, bottomLeft, bottomRight);
            drawRule(row, beside, bottomRight, topRight);

            const KOVDrwTextStyle cellStyle = StyleOfCell(cell, style);
            if (!cell.text.empty())
                TextLayout(cell.text, cellStyle, KOVMathTransformation2D::Placement(PlaceInCell(box, cellStyle)))
                    .Draw(bag);
        }
    }
    const std::array<KOVMathPoint2D, 4> corners = Box().Corners();
    // The remainder leads from the last corner back to the first, which closes the outline.
    for (std::size_t side = 0; side < corners.size(); ++side)
        bag.Add<KOV2DLineRep>(corners[side], corners[(side + 1) % corners.size()], heavyRule);
}

} // namespace host
