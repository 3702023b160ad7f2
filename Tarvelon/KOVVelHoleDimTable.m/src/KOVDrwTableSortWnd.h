#pragma once

#include "dialog/Controls.h"
#include "dialog/Lists.h"
#include "frame/Agent.h"

/// Asks by which columns a table is sorted. Closing it validates the criteria.
class KOVDrwTableSortWnd : public KOVFrmDialog
{
    KOV_CLASS(KOVDrwTableSortWnd, KOVFrmDialog);
    KOV_RESOURCES("KOVDrwTableSortWnd", KOVFrmDialog);

    explicit KOVDrwTableSortWnd(KOVDialog* parent);

    /// With at least one criterion, and at most eight.
    void Build(int criterionCount);
    void FillCombos(const std::vector<KOVUnicodeString>& columnTitles);

    /// Column numbers from 1, the most significant first; negative for a descending order.
    std::vector<int> GetSortKeys() const { return _keys; }
    void EmptySortKeys() { _keys.clear(); }

private:
    struct Criterion
    {
        KOVDlgCombo* combo;
        KOVDlgRadioButton* ascending;
    };

    void AddCriterion();
    /// Stops at the first wrong criterion, and answers whether there was none.
    bool ReadCriteria();

    void OnComboSelect(KOVCommand* sender, KOVNotification*, void*);
    void OnClose(KOVCommand*, KOVNotification*, void*);

    std::vector<int> _keys;
    std::vector<Criterion> _criteria;
    bool _everSelected = false;
};
