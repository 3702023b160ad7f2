#pragma once

#include "system/Object.h"

#include <vector>

KOV_HANDLE(KOVIDftTable);
KOV_HANDLE(KOVIDrwText);

/// A ruled grid of texts, of late type "DrwTable". It is an annotation whose position is its top left corner. Rows and
/// columns count from 1.
class KOVIDftTable : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDftTable);

    /// The size of a column that is as wide as its texts need.
    static constexpr double fitText = 0;

    virtual int GetRowCount() const = 0;
    virtual int GetColumnCount() const = 0;
    /// Whatever cell stands at that place; empty outside the table. It also offers KOVIDrwTextProperties: until these
    /// are set it is written in the table's style, and centred.
    virtual KOVIDrwText_var GetCell(int row, int column) = 0;

    /// The new row takes that position, and has empty cells after the texts given. Fails inside merged cells.
    virtual KOVResult InsertRow(int row, const std::vector<KOVUnicodeString>& texts) = 0;
    /// The first cell takes the room of the others. Fails where cells are merged already.
    virtual KOVResult MergeCells(int row, int column, int rowCount, int columnCount) = 0;
    /// Exchanges rows and columns.
    virtual void Invert() = 0;
    /// In millimetres of the sheet.
    virtual KOVResult SetColumnSize(double size, int firstColumn, int lastColumn) = 0;
};

/// How a long table is cut into pieces.
struct KOVAnnSplitOptions
{
    enum class Limit
    {
        Rows,
        Height
    };

    enum class Arrangement
    {
        SideBySide,
        OneBelowAnother
    };

    Limit limit = Limit::Rows;
    /// Not counting those that are repeated.
    int maxRows = 10;
    /// Lengths are in millimetres of the sheet. A piece has at least one row of its own, however high.
    double maxHeight = 100;
    Arrangement arrangement = Arrangement::SideBySide;
    double distance = 10;
    bool duplicatesHeader = true;
    int headerRowCount = 1;

    void SetNumberOfHeaderRowsToRepeat(int count) { headerRowCount = count; }
};

class KOVDftTableToolBox
{
public:
    /// The pieces, the first of which is the table itself. There are none, and the table stays whole, when the options
    /// make no sense or a cut would go through merged cells.
    static std::vector<KOVIDftTable_var> Split(const KOVIDftTable_var& table, const KOVAnnSplitOptions& options);
};
