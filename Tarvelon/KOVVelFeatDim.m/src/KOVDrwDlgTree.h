#pragma once

#include "KOVDimStyle.h"
#include "dialog/Lists.h"
#include "drawing/Dimension.h"
#include "system/List.h"

#include <memory>

class KOVDftAnalyserForDim;
class KOVDrwDimAgent;

/// Tells the feature command which lines of the proposal list have changed their check state.
class KOVDrwTreeSelectNotification : public KOVNotification
{
    KOV_CLASS(KOVDrwTreeSelectNotification, KOVNotification);
};

/// The check list of the feature panel: a node line for each analysis, then a line for each dimension that it proposes.
/// A click toggles a line, and keeps the node and its proposals consistent. It owns the analysers, the dimensions made
/// for the checked proposals, and their manipulators.
///
/// Analyses and proposals count from 1, lines from 0. The selection that a click or a program makes gathers the lines
/// that changed until its one notification is handled.
class KOVDrwDlgTree : public KOVDlgMultiList
{
public:
    KOVDrwDlgTree(KOVDialog* parent, const KOVString& name);
    ~KOVDrwDlgTree() override;

    /// Takes the analyser when it proposes something, and selects its first proposal so that it gets checked.
    KOVResult AddAnalyser(KOVDftAnalyserForDim* analyser, const KOVUnicodeString& name1, const KOVUnicodeString& name2);
    /// Names after their types the proposals that have no name.
    static void FillDefaultNames(const KOVList<int>& types, KOVList<KOVUnicodeString>& names);

    /// Ascending; a list that holds something already is left alone.
    void GetSelectedLines(std::vector<int>& lines) const;
    /// Select what must change for every proposal to be checked, or unchecked.
    void CheckAll() { SelectToggles(true); }
    void UncheckAll() { SelectToggles(false); }

    /// Of the last analysis: the names of its proposals and the one that is checked, or nothing and 0 when several are.
    void GetLastAnalysisNames(std::vector<KOVUnicodeString>& names, int& checked) const;
    /// Makes proposal k of the last analysis its only checked one, without a notification.
    void CheckSingleDimension(int proposal, KOVDimStyle style);

    /// All zero for a line that is not there; a node or a product line has proposal 0.
    void GetIndices(int line, int& analysis, int& proposal) const;
    void GetLineInfo(int line, int& analysis, int& proposal, bool& hasDimension) const;
    /// Null when either number is out of range.
    KOVIDrwDimDimension_var GetDimension(int analysis, int proposal) const;
    KOVDrwDimAgent* GetAgent(int analysis, int proposal) const;
    int GetAnalyserCount() const { return static_cast<int>(_analyses.size()); }
    KOVDrwTreeSelectNotification* GetSelectNotification() const { return _selectNotification.Get(); }
    /// Whether a dimension becomes pickable again when its manipulator is taken away.
    void SetRestorePickMode(bool restore) { _restorePickMode = restore; }

    /// Raises a drafting error when the analyser fails.
    void CreateProposedDimension(int analysis, int proposal, KOVDimStyle style);
    void DeleteProposedDimension(int analysis, int proposal);
    static void DeleteDimension(KOVIDrwDimDimension_var& dimension);
    void RemoveAgent(int analysis, int proposal, bool& removed);
    /// Keeps the dimensions: the command's normal end.
    void RemoveAllAgents();
    /// The command's Cancel: what still has a manipulator is deleted, the rest is selected.
    void RemoveAll();

private:
    struct Proposal
    {
        KOVIDrwDimDimension_var dimension;
        KOVOwned<KOVDrwDimAgent> manipulator;
    };

    struct Analysis
    {
        std::unique_ptr<KOVDftAnalyserForDim> analyser;
        std::vector<Proposal> proposals;
    };

    void InitColumns();
    void OnListSelect(KOVCommand*, KOVNotification*, void*);
    void ChangeLineState(int line);
    void PropagateState(int line, const KOVString& keyword);
    void SelectToggles(bool check);
    /// The first selection of a batch asks for the notification.
    void SelectInBatch(int line);

    KOVString KeywordOf(int line) const;
    void SetProposalState(int line, bool checked);
    void SetNodeState(int line, const KOVString& keyword);
    /// The node above the line, and the end of its block.
    std::pair<int, int> BlockOf(int line) const;
    /// The keyword of the node, from the states of its block's proposals.
    void RecomputeNode(int node);
    Proposal* Find(int analysis, int proposal);
    const Proposal* Find(int analysis, int proposal) const;

    std::vector<Analysis> _analyses;
    KOVHandle<KOVDrwTreeSelectNotification> _selectNotification;
    bool _pending = false;
    bool _restorePickMode = false;
};
