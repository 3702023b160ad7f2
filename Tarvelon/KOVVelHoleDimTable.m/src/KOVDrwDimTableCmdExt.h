#pragma once

#include "KOVDrwDimTableWndExt.h"
#include "drawing/Views.h"
#include "frame/StateCommand.h"

/// Lists elements of one view in a table, and labels them: the user picks them, settles the axes and the format in a
/// panel, and places the table.
class KOVDrwDimTableCmdExt : public KOVStateCommand
{
    KOV_CLASS(KOVDrwDimTableCmdExt, KOVStateCommand);

    KOVDrwDimTableCmdExt();

    void BuildGraph() override;
    KOVStatusChangeRC Activate(KOVCommand* from, KOVNotification* notification) override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;

protected:
    /// All that the table says of one element.
    struct Row
    {
        KOVBaseUnknown_var element;
        /// Rounded, in the order of the panel's columns.
        std::vector<double> values;
        /// Where its label goes, in the view.
        KOVMathPoint2D anchor;
    };

    virtual KOVListValKOVString GetElementTypes() const = 0;
    virtual KOVDrwDimTableWndExt* CreatePanel() = 0;
    virtual bool AcceptSelection(const KOVSO* /*candidates*/) const { return true; }
    /// Keeps the elements to list, through Enlist, and adapts the panel to them.
    virtual void ReadSelection(const KOVSO* values) = 0;
    /// Makes the labels, the header and the cells, through FillHeaderAndCells.
    virtual bool FillTable() = 0;

    /// The first element that is in a view makes that the table's; an element of any other is dropped. Answers
    /// whether it was kept.
    bool Enlist(const KOVBaseUnknown_var& element);

    /// From the view's coordinates to the table's.
    KOVMathPoint2D ComputeCoordinates(KOVMathPoint2D point) const;
    /// From millimetres to the current unit, to the toolbar's precision.
    double RoundValue(double value) const;
    /// Sorts the rows as the panel says, labels their elements in that order, and keeps the columns that it asks for.
    void FillHeaderAndCells(std::vector<Row> rows, int valueCount);

    KOVOwned<KOVDrwDimTableWndExt> _panel;
    KOVIView_var _view;
    std::vector<KOVBaseUnknown_var> _elements;

private:
    void CreateAgents();
    void CreatePanelAgents();
    void CreateStates();
    KOVPathElementAgent* CreateOriginAgent(const KOVString& name, const char* type, AgentBehavior behavior);

    bool Filter_Elements(KOVDialogAgent* agent, void*);
    bool Filter_InView(KOVDialogAgent* agent, void*);

    bool Action_ReadElements(void*);
    bool Action_SetOrigin(void*);
    bool Action_SetOriginFromLines(void*);
    bool Action_ValidateSettings(void*);
    bool Action_MoveTable(void*);
    bool Action_EndPositioning(void*);
    bool Action_CancelWithUndo(void*);

    void CreateAxisSymbol(KOVMathPoint2D origin);
    void SetOrigin(KOVMathPoint2D origin);

    static void SortRows(std::vector<Row>& rows, const std::vector<int>& keys);
    KOVUnicodeString CreateLabel(int index, const Row& row, KOVReferenceType naming) const;
    void AddValueCell(double value);
    KOVIDftTable_var CreateTable() const;
    void InsertTitleRow(KOVIDftTable& table, const KOVUnicodeString& title) const;
    std::vector<KOVIDftTable_var> Split(const KOVIDftTable_var& table) const;

    KOVOwned<KOVPathElementAgent> _elementAgent;
    KOVOwned<KOVPathElementAgent> _pointAgent;
    KOVOwned<KOVPathElementAgent> _firstLineAgent;
    KOVOwned<KOVPathElementAgent> _secondLineAgent;
    KOVOwned<KOV2DPointIndication> _originClickAgent;
    KOVOwned<KOV2DPointIndication> _moveAgent;
    KOVOwned<KOV2DPointIndication> _endClickAgent;
    KOVOwned<KOVDialogAgent> _validateAgent;
    KOVOwned<KOVDialogAgent> _cancelAgent;

    KOVDrwTableAxisSymbol _axisSymbol;
    std::vector<KOVUnicodeString> _header;
    /// Row after row.
    std::vector<KOVUnicodeString> _cells;
    /// The table, or the tables into which it was split.
    std::vector<KOVIDftTable_var> _pieces;
    KOVMathPoint2D _lastPosition;
};
