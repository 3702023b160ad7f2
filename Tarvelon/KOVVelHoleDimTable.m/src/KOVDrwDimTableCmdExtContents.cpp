/*
 * Turns the rows of the listed elements into labels in the view and one table. FillHeaderAndCells
 * sorts the rows, creates the labels in that order and collects _header and _cells; CreateTable
 * then builds the table from these two lists, and Split may cut it up. The cells are a flat list,
 * so each row must add exactly as many as the header has titles. Text and line properties come
 * from the toolbar only while it is active, but its precision is used regardless.
 */
#include "KOVDrwDimTableCmdExt.h"
#include "dialog/Units.h"
#include "drawing/Annotation.h"
#include "drawing/AnnotationFactory.h"
#include "drawing/GenerativeView.h"
#include "drawing/PropertyToolbar.h"
#include "drawing/Text.h"
#include "frame/Editor.h"
#include "system/Check.h"

#include <algorithm>

namespace {

// Used when there is no toolbar, or when its precision isn't positive and would make the rounding
// divide by zero.
constexpr double defaultPrecision = 0.01;
constexpr int mostDecimals = 6;

/// Empty unless its properties are to be given to new elements.
KOVIDrwPropTBManager_var ActiveToolbar(KOVFrmEditor* editor)
{
    const KOVIDrwPropTBManager_var toolbar = editor;
    return toolbar && toolbar->IsActive() ? toolbar : nullptr;
}

/// Half up on the magnitude, on a grid that starts anew at each whole number; never -0.
double RoundToPrecision(double value, double precision)
{
    // With a precision of 0.3, 2.5 splits into 2 and 0.5; 0.5 / 0.3 rounds to 2 steps, which gives
    // 2.6, and -2.5 gives -2.6. At 0.01, -0.004 rounds to zero and is returned without its sign.
    const double whole = std::trunc(std::abs(value));
    const double rounded = whole + std::round((std::abs(value) - whole) / precision) * precision;
    return value < 0 && rounded != 0 ? -rounded : rounded;
}

void LinkLabel(const KOVIDrwAnnotation_var& label, const KOVBaseUnknown_var& element)
{
    // A label that can't be tied to its element stays in the view as plain text, and the link
    // modes below are skipped.
    if (!KOV_CHECK_HANDLE(label) ||
        !KOV_CHECK(Succeeded(label->CreateAssociativePosition(element, 0, true, KOVAssPositioningBehavior::OnElement,
                                                              KOVAssProjectingMode::Nearest))))
        return;
    if (const KOVIHuxAnnotationEditor_var editor = label; KOV_CHECK_HANDLE(editor))
        editor->SetDefaultLinkMode(KOVAssLinkMode::Free);
    if (const KOVIDrwPositionLink_var link = label->GetPositionLink(); KOV_CHECK_HANDLE(link))
        link->SetLinkMode(KOVAssLinkMode::Free);
}

void StyleText(const KOVIDrwTextProperties_var& text, const KOVIDrwPropTBManager_var& toolbar, KOVDrwAnchorPoint anchor)
{
    if (!KOV_CHECK_HANDLE(text))
        return;
    if (toolbar)
        toolbar->ApplyTextProperties(text);
    // Set after the toolbar's properties, so that this anchor holds whatever they contain.
    text->SetAnchorPoint(anchor);
    text->Refresh();
}

} // namespace

// With unrotated axes at (10,5), the view point (12,9) becomes (2,4). In a broken view the point
// is first put back where it would be without the break; if that gives nothing, it is used as it
// is.
KOVMathPoint2D KOVDrwDimTableCmdExt::ComputeCoordinates(KOVMathPoint2D point) const
{
    return _axisSymbol.GetAxes().Inverse() * GetPointInUnbreakView(_view, point).value_or(point);
}

double KOVDrwDimTableCmdExt::RoundValue(double value) const
{
    // The size of one millimetre in the current unit, by way of metres: about 0.03937 for inches.
    // The precision is applied after this factor, so it counts in the current unit.
    const double millimetre = KOVPemFrameToolbox::ConvertMKSToUnit(
        KOVPemFrameToolbox::GetLengthUnit(), KOVPemFrameToolbox::ConvertUnitToMKS(KOVUnit::Millimetre, 1));
    const KOVIDrwPropTBManager_var toolbar = GetEditor();
    const double precision = toolbar ? toolbar->GetPrecision() : 0;
    return RoundToPrecision(value * millimetre, precision > 0 ? precision : defaultPrecision);
}

// Keys count columns from 1, and a negative key sorts downwards: {-2, 1} puts the largest second
// value first and settles ties by the first value. Rows equal in every key keep their order, as
// they all do when there are no keys. One key that is 0 or out of range cancels the whole sort.
void KOVDrwDimTableCmdExt::SortRows(std::vector<Row>& rows, const std::vector<int>& keys)
{
    // The anchor's coordinates follow the values: a key on Z outlasts a return to the table's own axes.
    const int columnCount = rows.empty() ? 0 : std::ssize(rows.front().values) + 2;
    if (std::any_of(keys.begin(), keys.end(), [&](int key) { return key == 0 || std::abs(key) > columnCount; }))
        return;
    const auto valueOf = [](const Row& row, int key) {
        const std::size_t column = std::abs(key) - 1;
        // With two values in a row, key 3 reads the anchor's x and key 4 its y, so no key that
        // passed the test above reads past the end.
        const double value = column < row.values.size()    ? row.values[column]
                             : column == row.values.size() ? row.anchor.x
                                                           : row.anchor.y;
        return key < 0 ? -value : value;
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
        const auto deciding =
            std::find_if(keys.begin(), keys.end(), [&](int key) { return valueOf(a, key) != valueOf(b, key); });
        return deciding != keys.end() && valueOf(a, *deciding) < valueOf(b, *deciding);
    });
}

// Only appends to _header and _cells, so a second call would add to the first. Each row must hold
// at least valueCount values, since they are read by index without a check.
void KOVDrwDimTableCmdExt::FillHeaderAndCells(std::vector<Row> rows, int valueCount)
{
    const KOVDrwTableColumnsFrame& choices = _panel->GetColumnsFrame();
    const KOVReferenceType naming = choices.GetReferenceType();
    if (naming != KOVReferenceType::None)
        _header.push_back(choices.GetReferenceColumnTitle());
    std::vector<int> columns;
    for (int column = 0; column < valueCount; ++column) {
        if (choices.IsColumnChecked(column)) {
            columns.push_back(column);
            _header.push_back(choices.GetColumnTitle(column));
        }
    }

    // Sorted before the labels are numbered, so that the references run down the table in order. A
    // column that is left out of the table can still be a sort key.
    SortRows(rows, _panel->GetSortKeys());
    int index = choices.GetFirstReferenceIndex();
    for (const Row& row : rows) {
        if (naming != KOVReferenceType::None)
            _cells.push_back(CreateLabel(index++, row, naming));
        for (const int column : columns)
            AddValueCell(row.values[column]);
    }
}

KOVUnicodeString KOVDrwDimTableCmdExt::CreateLabel(int index, const Row& row, KOVReferenceType naming) const
{
    const KOVIDrwAnnotationFactory_var factory = _view;
    // The empty string still fills the reference cell, so the row keeps its width.
    if (!factory)
        return {};
    const KOVUnicodeString label = KOVAnnLabelIndexToolbox::IndexToLabel(index, naming);
    if (const KOVIDrwText_var text = factory->CreateText(row.anchor, label)) {
        LinkLabel(text, row.element);
        StyleText(text, ActiveToolbar(GetEditor()), KOVDrwAnchorPoint::BottomLeft);
    }
    return label;
}

void KOVDrwDimTableCmdExt::AddValueCell(double value)
{
    // The limit on decimals hides what binary arithmetic leaves over: three steps of 0.1 make
    // 0.30000000000000004.
    _cells.push_back(KOVText::BuildTrimmed(value, mostDecimals));
}

KOVIDftTable_var KOVDrwDimTableCmdExt::CreateTable() const
{
    const KOVIDftAnnotationFactory_var factory = _view;
    const KOVIDftTable_var table = factory ? factory->CreateTable({0, 0}, _header, _cells) : nullptr;
    if (!table)
        return {};

    if (const KOVIDrwPropTBManager_var toolbar = ActiveToolbar(GetEditor())) {
        toolbar->ApplyVisProperties(table, KOVVisGeomType::Line, KOVVisPropertyType::All);
        toolbar->ApplyTextProperties(table);
    }
    // Inversion comes before the title, which would otherwise be turned along with the rows. The
    // columns are fitted last, when their number and texts are final.
    if (_panel->IsInvertChecked())
        table->Invert();
    if (const KOVUnicodeString title = _panel->GetTableTitle(); !title.empty())
        InsertTitleRow(*table, title);
    table->SetColumnSize(KOVIDftTable::fitText, 1, table->GetColumnCount());
    KOVRokVisuEventsToolbox::DispatchModify(table);
    return table;
}

// Rows and columns count from 1. The title goes into the first cell of a new top row, which is
// then merged across all columns.
void KOVDrwDimTableCmdExt::InsertTitleRow(KOVIDftTable& table, const KOVUnicodeString& title) const
{
    table.InsertRow(1, {});
    if (const KOVIDrwText_var cell = table.GetCell(1, 1); KOV_CHECK_HANDLE(cell)) {
        cell->SetString(title);
        StyleText(cell, ActiveToolbar(GetEditor()), KOVDrwAnchorPoint::TopCenter);
    }
    KOV_CHECK(Succeeded(table.MergeCells(1, 1, 1, table.GetColumnCount())));
}

std::vector<KOVIDftTable_var> KOVDrwDimTableCmdExt::Split(const KOVIDftTable_var& table) const
{
    KOVAnnSplitOptions options;
    KOV_CHECK(Succeeded(_panel->GetSplitOptions(options)));
    const std::vector<KOVIDftTable_var> pieces = KOVDftTableToolBox::Split(table, options);
    // If the split yields nothing, the whole table is returned, so the caller always has a piece
    // to place.
    return KOV_CHECK(!pieces.empty()) ? pieces : std::vector{table};
}
