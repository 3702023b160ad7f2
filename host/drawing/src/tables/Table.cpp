/*
 * Implements a table annotation: its grid of cells, its drawing, and its division into several
 * tables. Changes to the grid go through EditGrid(), which marks the contents with a new revision.
 * Layout() compares that revision and the text style with those it last measured, and measures
 * again only if they differ; drawing reuses the picture stored beside the layout. Callers count
 * rows and columns from 1, the grid from 0.
 */
#include "drawing/Table.h"

#include "annotations/Annotation.h"
#include "annotations/DraftingFactory.h"
#include "tables/TableLayout.h"

namespace host {
namespace {

class Table final : public Annotation, public KOVIDftTable
{
    KOV_ELEMENT(Table, Annotation, "DrwTable");

    Table(KOVMathPoint2D position, TableGrid grid, KOVDrwTextStyle style = {})
        : Annotation(position, std::move(style)), _contents(*this, {std::move(grid)})
    {}

    const TableGrid& Grid() const { return _contents->grid; }

    TableGrid& EditGrid()
    {
        Contents& contents = _contents.Edit();
        // A new number for each edit makes the stored layout and picture out of date. A change
        // made to the grid without it would leave the old picture on display.
        contents.revision = ++_lastRevision;
        return contents.grid;
    }

    int GetRowCount() const override { return Grid().RowCount(); }
    int GetColumnCount() const override { return Grid().ColumnCount(); }
    KOVIDrwText_var GetCell(int row, int column) override;
    KOVResult InsertRow(int row, const std::vector<KOVUnicodeString>& texts) override;
    KOVResult MergeCells(int row, int column, int rowCount, int columnCount) override;
    void Invert() override { EditGrid().Transpose(); }
    KOVResult SetColumnSize(double size, int firstColumn, int lastColumn) override;

    std::vector<KOVIDftTable_var> Split(const KOVAnnSplitOptions& options);

    Outline GetOutline() const override { return {Placement(), Layout().Box()}; }
    KOVDescription Describe() const override;

protected:
    void DrawBody(KOV2DBagRep& bag) const override;

private:
    struct Contents
    {
        TableGrid grid;
        std::uint64_t revision = 0;
    };

    /// Kept while the table only moves, so that a long one follows the pointer as fast as a short one.
    struct Setting
    {
        std::uint64_t revision;
        KOVDrwTextStyle style;
        TableLayout layout;
        // Empty until the table is first drawn with this layout, so measuring alone costs no
        // drawing.
        KOVHandle<KOV2DBagRep> picture;
    };

    const TableLayout& Layout() const;
    /// The first row of each piece's own, and last the number of rows; empty when it can't be split so.
    std::vector<int> FindCuts(const KOVAnnSplitOptions& options, int repeated) const;

    Journaled<Contents> _contents;
    // Kept outside the journaled contents so that it never goes back with them. If revision 3 is
    // undone to 2, the next edit becomes 4 and can't be mistaken for the layout measured at 3.
    std::uint64_t _lastRevision = 0;
    mutable std::optional<Setting> _setting;
};

/// A place in a table. It does nothing once the table no longer has that place.
class Cell final : public KOVIDrwText, public KOVIDrwTextProperties
{
public:
    // Row and column count from 0 here. They name a place and not its content: after a row is
    // inserted above, the cell shows whatever has moved into its place.
    Cell(Table* table, int row, int column) : _table(table), _row(row), _column(column) {}

    bool IsNull() const override { return _table->IsNull() || !_table->Grid().Has(_row, _column); }
    void Refresh() override { _table->Refresh(); }

    KOVUnicodeString GetString() const override { return Read().text; }
    void SetString(const KOVUnicodeString& text) override
    {
        if (!IsNull())
            _table->EditGrid().At(_row, _column).text = text;
    }

    KOVDrwTextStyle GetTextStyle() const override { return StyleOfCell(Read(), _table->GetTextStyle()); }
    void SetTextStyle(const KOVDrwTextStyle& style) override
    {
        // Stores a new style object instead of changing the present one, which copies of the grid
        // may share.
        if (!IsNull())
            _table->EditGrid().At(_row, _column).style = std::make_shared<KOVDrwTextStyle>(style);
    }

private:
    // Returns a copy, so that a place that no longer exists can be read as an empty cell.
    TableGrid::Cell Read() const { return IsNull() ? TableGrid::Cell() : _table->Grid().At(_row, _column); }

    KOVHandle<Table> _table;
    int _row;
    int _column;
};

KOVIDrwText_var Table::GetCell(int row, int column)
{
    return Grid().Has(row - 1, column - 1) ? KOVMake<Cell>(this, row - 1, column - 1) : nullptr;
}

KOVResult Table::InsertRow(int row, const std::vector<KOVUnicodeString>& texts)
{
    // One row past the end is allowed and appends: with 3 rows, 4 is accepted and 5 refused. The
    // grid must also permit a cut at that edge.
    if (row < 1 || row > GetRowCount() + 1 || !Grid().CanCutAbove(row - 1))
        return E_INVALIDARG;
    EditGrid().InsertRow(row - 1, texts);
    return S_OK;
}

KOVResult Table::MergeCells(int row, int column, int rowCount, int columnCount)
{
    // Tested before EditGrid(), so a refused merge causes no new revision and no new layout.
    if (!Grid().CanMerge(row - 1, column - 1, rowCount, columnCount))
        return E_INVALIDARG;
    EditGrid().Merge(row - 1, column - 1, rowCount, columnCount);
    return S_OK;
}

KOVResult Table::SetColumnSize(double size, int firstColumn, int lastColumn)
{
    // Together with the loop's bound this keeps the indices within the grid. A first column beyond
    // the last changes nothing and still succeeds.
    if (!std::isfinite(size) || size < 0 || firstColumn < 1 || lastColumn > GetColumnCount())
        return E_INVALIDARG;
    for (int column = firstColumn; column <= lastColumn; ++column)
        EditGrid().SetColumnSize(column - 1, size);
    return S_OK;
}

std::vector<int> Table::FindCuts(const KOVAnnSplitOptions& options, int repeated) const
{
    const bool byRows = options.limit == KOVAnnSplitOptions::Limit::Rows;
    const bool makesSense = byRows ? options.maxRows >= 1 : options.maxHeight > 0;
    // An empty result tells Split() to leave the table untouched.
    if (!makesSense || !std::isfinite(options.distance) || repeated < 0 || repeated > GetRowCount())
        return {};

    const TableLayout& layout = Layout();
    std::vector<int> cuts{repeated};
    // Rows count from 0. With 10 rows, 1 repeated and at most 4 per piece, the cuts start as {1};
    // row 5 is 4 past 1 and row 9 is 4 past 5, so with the final 10 they become {1, 5, 9, 10}.
    // Starting one row after the first cut gives each piece at least one row, even one that is too
    // high by itself.
    for (int row = repeated + 1; row < GetRowCount(); ++row) {
        // The row limit doesn't count the repeated rows, but the height limit does, since they
        // take up space in every piece.
        const bool overflows =
            byRows ? row - cuts.back() >= options.maxRows
                   : layout.Height(0, repeated) + layout.Height(cuts.back(), row + 1) > options.maxHeight;
        if (overflows)
            cuts.push_back(row);
    }
    cuts.push_back(GetRowCount());
    // A cut that the grid doesn't permit isn't moved to another row; the whole split is refused.
    return std::all_of(cuts.begin(), cuts.end(), [this](int row) { return Grid().CanCutAbove(row); })
               ? cuts
               : std::vector<int>();
}

std::vector<KOVIDftTable_var> Table::Split(const KOVAnnSplitOptions& options)
{
    const int repeated = options.duplicatesHeader ? options.headerRowCount : 0;
    const std::vector<int> cuts = FindCuts(options, repeated);
    if (cuts.empty())
        return {};

    // The pieces keep the columns of the whole, so that they read as one table.
    TableGrid whole = Grid();
    // Fixes the widths in the copy while the table is still whole. After EditGrid() below,
    // Layout() would measure the first piece alone.
    for (int column = 0; column < whole.ColumnCount(); ++column)
        whole.SetColumnSize(column, Layout().ColumnWidth(column));
    // The table itself becomes the first piece, so references to it stay valid. FindCuts() returns
    // at least two cuts when it returns any.
    EditGrid() = whole.Excerpt(repeated, cuts[0], cuts[1]);

    std::vector<KOVIDftTable_var> pieces{this};
    KOVHandle<Table> last = this;
    // Starts at 2 because the first piece has used cuts 0 and 1. With {1, 5, 9, 10} the new tables
    // take rows 5 to 8 and row 9, each with the repeated rows on top.
    for (std::size_t cut = 2; cut < cuts.size(); ++cut) {
        const KOVMathBox2D box = last->Layout().Box();
        const bool sideBySide = options.arrangement == KOVAnnSplitOptions::Arrangement::SideBySide;
        // The corner is in the previous piece's own coordinates, and its placement then carries it
        // into the view, so the pieces of a turned table line up along its direction. A box that
        // ends at x = 80 with a distance of 10 gives (90, 0).
        const KOVMathPoint2D corner = sideBySide ? KOVMathPoint2D{box.max.x + options.distance, 0}
                                                 : KOVMathPoint2D{0, box.min.y - options.distance};
        last = OwningView()->Create<Table>(last->Placement() * corner,
                                           whole.Excerpt(repeated, cuts[cut - 1], cuts[cut]), GetTextStyle());
        // Has to be set before the next pass, which places its piece by this one's placement.
        last->SetAngle(GetAngle());
        last->SetPropertiesAtt(VisProperties(), KOVVisPropertyType::All, KOVVisGeomType::Global);
        pieces.emplace_back(last);
    }
    return pieces;
}

KOVDescription Table::Describe() const
{
    std::vector<std::vector<KOVUnicodeString>> rows(GetRowCount());
    for (int row = 0; row < GetRowCount(); ++row) {
        for (int column = 0; column < GetColumnCount(); ++column) {
            // Cells covered by a merged one are left out, so a row may list fewer texts than there
            // are columns.
            if (const TableGrid::Cell& cell = Grid().At(row, column); !cell.IsCovered())
                rows[row].push_back(cell.text);
        }
    }
    const KOVMathBox2D box = Layout().Box();
    return DescribePlace({"table"}).Add("width", box.Width()).Add("height", box.Height()).Add("rows", rows);
}

void Table::DrawBody(KOV2DBagRep& bag) const
{
    // Must be called before _setting is used: it fills the setting and drops a picture that is out
    // of date.
    const TableLayout& layout = Layout();
    if (!_setting->picture) {
        _setting->picture = KOVMake<KOV2DBagRep>();
        layout.Draw(Grid(), _setting->style, *_setting->picture);
    }
    // The picture is drawn in the table's own coordinates, so moving or turning the table changes
    // only this matrix.
    _setting->picture->SetMatrix(Placement());
    bag.AddChild(_setting->picture);
}

const TableLayout& Table::Layout() const
{
    const KOVDrwTextStyle style = GetTextStyle();
    // The style is compared as well because it isn't part of the contents, so changing it gives no
    // new revision.
    if (!_setting || _setting->revision != _contents->revision || _setting->style != style)
        _setting = Setting{_contents->revision, style, TableLayout(Grid(), style)};
    return _setting->layout;
}

} // namespace

KOVIDftTable_var DraftingFactory::CreateTable(KOVMathPoint2D position, const std::vector<KOVUnicodeString>& header,
                                              const std::vector<KOVUnicodeString>& cells)
{
    // The cells must fill whole rows: with 3 header texts, 6 cells make two rows and 7 are
    // refused. The header is tested for being empty first, since the remainder would otherwise
    // divide by zero.
    if (!position.IsFinite() || header.empty() || cells.size() % header.size() != 0 || Self().IsLocked())
        return {};
    return Self().Create<Table>(position, TableGrid(header, cells));
}

} // namespace host

std::vector<KOVIDftTable_var> KOVDftTableToolBox::Split(const KOVIDftTable_var& table,
                                                        const KOVAnnSplitOptions& options)
{
    const KOVHandle<host::Table> whole = table;
    // A null table, or one that is gone, gives an empty list, just like a split that isn't
    // possible.
    return whole.IsAlive() ? whole->Split(options) : std::vector<KOVIDftTable_var>();
}
