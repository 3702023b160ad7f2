/*
 * Shows analyses and the dimensions they propose as a flat list of three columns that behaves like
 * a tree. Each analysis is a block of lines: a node, sometimes a second line for its name, then
 * one line for each proposal. Check marks are held in the hidden keyword column, and blocks,
 * numbers and counts are found by walking through it. Selecting a line toggles it through
 * OnListSelect, and PropagateState then brings the rest of the block into line. List lines count
 * from 0, while analyses and proposals count from 1.
 */
#include "KOVDrwDlgTree.h"

#include "drawing/FeatureAnalysis.h"
#include "system/Catalog.h"

namespace {

enum Column
{
    KeywordColumn = 0,
    CheckColumn = 1,
    TextColumn = 2
};

// The hidden keyword of each line: its state.
constexpr const char* NodeAll = "All";
constexpr const char* NodeNone = "None";
constexpr const char* NodeSome = "Some";
constexpr const char* Checked = "Check";
constexpr const char* Unchecked = "Uncheck";

constexpr const char* UncheckIcon = "I_DrwUncheck";
constexpr const char* CheckIcon = "I_DrwCheck";
constexpr const char* SomeIcon = "I_DrwCheckSome";
constexpr const char* BlankIcon = "Dummy";

// The line of a second name carries no keyword, so it is neither node nor proposal: it can't be
// toggled and is never counted.
bool IsNode(const KOVString& keyword)
{
    return keyword == NodeAll || keyword == NodeNone || keyword == NodeSome;
}

bool IsProposal(const KOVString& keyword)
{
    return keyword == Checked || keyword == Unchecked;
}

const char* NodeIcon(const KOVString& keyword)
{
    return keyword == NodeAll ? CheckIcon : keyword == NodeSome ? SomeIcon : UncheckIcon;
}

struct DefaultName
{
    KOVDrwDimType type;
    const char* key;
};

constexpr DefaultName DefaultNames[] = {
    {KOVDrwDimType::Distance, "Distance"},
    {KOVDrwDimType::Length, "Length"},
    {KOVDrwDimType::CurvilinearLength, "Curvilinear"},
    {KOVDrwDimType::Angle, "Angle"},
    {KOVDrwDimType::RadiusCenter, "Radius"},
    {KOVDrwDimType::DiameterCenter, "Diameter"},
    {KOVDrwDimType::CircularLength, "Circular"},
    {KOVDrwDimType::Fillet, "Fillet"},
    {KOVDrwDimType::DistanceMin, "DistanceMin"},
};

} // namespace

KOVDrwDlgTree::KOVDrwDlgTree(KOVDialog* parent, const KOVString& name)
    : KOVDlgMultiList(parent, name, Selects::ManyLines), _selectNotification(KOVMake<KOVDrwTreeSelectNotification>())
{
    InitColumns();
}

void KOVDrwDlgTree::InitColumns()
{
    SetColumns({{.textWidth = 0, .shown = false}, {.textWidth = 1}, {.textWidth = 100}});
    SetVisibleTextWidth(30);
    AddAnalyseNotificationCB(this, GetListSelectNotification(), &KOVDrwDlgTree::OnListSelect);
}

void KOVDrwDlgTree::FillDefaultNames(const KOVList<int>& types, KOVList<KOVUnicodeString>& names)
{
    if (types.Size() != names.Size())
        return;
    // These lists count from 1, so the last index equals the size.
    for (int i = 1; i <= types.Size(); ++i) {
        if (!names[i].empty())
            continue;
        // A type missing from the table, such as Chamfer, is given the name for "Length".
        const auto* known = std::ranges::find(DefaultNames, KOVDrwDimType{types[i]}, &DefaultName::type);
        const char* key = known == std::end(DefaultNames) ? "Length" : known->key;
        names[i] = KOVMsgCatalog::BuildMessage("KOVFeatureDimCmdPanel", key);
    }
}

KOVResult KOVDrwDlgTree::AddAnalyser(KOVDftAnalyserForDim* analyser, const KOVUnicodeString& name1,
                                     const KOVUnicodeString& name2)
{
    if (!analyser)
        return E_FAIL;
    KOVList<int> types;
    KOVList<KOVUnicodeString> names;
    if (Failed(analyser->GetAvailableDimension(types, names)) || types.IsEmpty())
        return E_FAIL;

    FillDefaultNames(types, names);
    // From here on the tree owns the analyser; after either failure above, it still belongs to the
    // caller.
    _analyses.push_back({std::unique_ptr<KOVDftAnalyserForDim>(analyser), std::vector<Proposal>(types.Size())});

    AppendLine({{NodeNone}, {{}, UncheckIcon}, {name1, BlankIcon}});
    if (!name2.empty())
        AppendLine({{}, {{}, BlankIcon}, {name2, BlankIcon}});
    for (const KOVUnicodeString& name : names)
        AppendLine({{Unchecked}, {{}, BlankIcon}, {name, UncheckIcon}});

    SelectInBatch(GetLineCount() - types.Size());
    return S_OK;
}

void KOVDrwDlgTree::SelectInBatch(int line)
{
    // The first selection of a batch passes true and the following ones false, until OnListSelect
    // clears _pending.
    SetSelect(line, !_pending);
    _pending = true;
}

void KOVDrwDlgTree::OnListSelect(KOVCommand*, KOVNotification*, void*)
{
    _pending = false;
    std::vector<int> lines;
    // The lines are collected before any is changed, because PropagateState selects further lines
    // on the way.
    GetSelectedLines(lines);
    for (const int line : lines)
        ChangeLineState(line);
    SendNotification(GetFather(), _selectNotification.Get());
}

void KOVDrwDlgTree::GetSelectedLines(std::vector<int>& lines) const
{
    // A list that already holds lines is left as the caller filled it.
    if (!lines.empty())
        return;
    for (int line = 0; line < GetLineCount(); ++line) {
        if (IsSelect(line))
            lines.push_back(line);
    }
}

KOVString KOVDrwDlgTree::KeywordOf(int line) const
{
    return GetColumnItem(KeywordColumn, line).text;
}

void KOVDrwDlgTree::SetProposalState(int line, bool checked)
{
    SetColumnItem(KeywordColumn, line, {checked ? Checked : Unchecked});
    // A proposal shows its mark beside its text, so the text is read back and written again with
    // the new icon.
    SetColumnItem(TextColumn, line, {GetColumnItem(TextColumn, line).text, checked ? CheckIcon : UncheckIcon});
}

void KOVDrwDlgTree::SetNodeState(int line, const KOVString& keyword)
{
    SetColumnItem(KeywordColumn, line, {keyword});
    SetColumnItem(CheckColumn, line, {{}, NodeIcon(keyword)});
}

void KOVDrwDlgTree::ChangeLineState(int line)
{
    if (line < 0 || line >= GetLineCount())
        return;
    const KOVString keyword = KeywordOf(line);
    if (IsProposal(keyword)) {
        const bool checking = keyword == Unchecked;
        SetProposalState(line, checking);
        // The new keyword must be in place before this call, since the node is recomputed from the
        // keywords of its block.
        PropagateState(line, checking ? Checked : Unchecked);
    } else if (IsNode(keyword)) {
        // A node reading "Some" goes to "All" first; only one already at "All" goes to "None".
        const KOVString next = keyword == NodeAll ? NodeNone : NodeAll;
        SetNodeState(line, next);
        PropagateState(line, next);
    }
}

std::pair<int, int> KOVDrwDlgTree::BlockOf(int line) const
{
    int node = line;
    while (node > 0 && !IsNode(KeywordOf(node)))
        --node;
    int end = node + 1;
    while (end < GetLineCount() && !IsNode(KeywordOf(end)))
        ++end;
    return {node, end};
}

void KOVDrwDlgTree::PropagateState(int line, const KOVString& keyword)
{
    if (line < 0 || line >= GetLineCount())
        return;
    if (keyword == NodeAll || keyword == NodeNone) {
        const bool checking = keyword == NodeAll;
        const auto [node, end] = BlockOf(line);
        for (int each = node + 1; each < end; ++each) {
            // Only proposals in the opposite state are changed. They are set directly, not through
            // ChangeLineState, so the node isn't recomputed for each of them.
            if (KeywordOf(each) == (checking ? Unchecked : Checked)) {
                SetProposalState(each, checking);
                SetSelect(each);
            }
        }
    } else if (IsProposal(keyword)) {
        RecomputeNode(BlockOf(line).first);
    }
}

void KOVDrwDlgTree::RecomputeNode(int node)
{
    const KOVString keyword = KeywordOf(node);
    if (!IsNode(keyword))
        return;
    // One checked and one unchecked proposal are enough for "Some". A block without proposals sets
    // neither flag, and its node keeps its keyword.
    bool anyChecked = false;
    bool anyUnchecked = false;
    for (int line = node + 1; line < BlockOf(node).second; ++line) {
        anyChecked |= KeywordOf(line) == Checked;
        anyUnchecked |= KeywordOf(line) == Unchecked;
    }
    if (anyChecked && anyUnchecked)
        SetNodeState(node, NodeSome);
    else if (anyChecked && keyword != NodeAll)
        SetNodeState(node, NodeAll);
    else if (anyUnchecked && keyword != NodeNone)
        SetNodeState(node, NodeNone);
}

// Only selects lines; the toggling itself is left to OnListSelect. Nodes already in the wanted
// state are passed over with their whole block.
void KOVDrwDlgTree::SelectToggles(bool check)
{
    const KOVString whole = check ? NodeNone : NodeAll;
    const KOVString toggled = check ? Unchecked : Checked;
    for (int line = 0; line < GetLineCount();) {
        const KOVString keyword = KeywordOf(line);
        const int end = BlockOf(line).second;
        if (keyword == whole) {
            SelectInBatch(line);
        } else if (keyword == NodeSome) {
            // Toggling a node that reads "Some" would check everything, even when unchecking is
            // wanted, so its proposals are selected one by one.
            for (int each = line + 1; each < end; ++each) {
                if (KeywordOf(each) == toggled)
                    SelectInBatch(each);
            }
        }
        line = IsNode(keyword) ? end : line + 1;
    }
}

void KOVDrwDlgTree::GetIndices(int line, int& analysis, int& proposal) const
{
    analysis = 0;
    proposal = 0;
    if (line < 0 || line >= GetLineCount())
        return;
    for (int each = 0; each <= line; ++each) {
        const KOVString keyword = KeywordOf(each);
        if (IsNode(keyword)) {
            ++analysis;
            proposal = 0;
        } else if (IsProposal(keyword)) {
            ++proposal;
        }
    }
}

void KOVDrwDlgTree::GetLineInfo(int line, int& analysis, int& proposal, bool& hasDimension) const
{
    GetIndices(line, analysis, proposal);
    hasDimension = static_cast<bool>(GetDimension(analysis, proposal));
}

void KOVDrwDlgTree::GetLastAnalysisNames(std::vector<KOVUnicodeString>& names, int& checked) const
{
    names.clear();
    checked = 0;
    int analysis = 0;
    int count = 0;
    // The numbers of the last line are those of the last analysis and the count of its proposals.
    // An empty tree gives 0 for both, and so no names.
    GetIndices(GetLineCount() - 1, analysis, count);
    for (int k = 1; k <= count; ++k) {
        const int line = GetLineCount() - count + k - 1;
        if (KeywordOf(line) == Checked) {
            // A second checked proposal empties the answer. With none checked, all the names are
            // still returned and checked stays 0, so the two cases can be told apart.
            if (checked != 0) {
                names.clear();
                checked = 0;
                return;
            }
            checked = k;
        }
        names.push_back(GetColumnItem(TextColumn, line).text);
    }
}

void KOVDrwDlgTree::CheckSingleDimension(int proposal, KOVDimStyle style)
{
    int analysis = 0;
    int count = 0;
    GetIndices(GetLineCount() - 1, analysis, count);
    const int first = GetLineCount() - count;
    for (int k = 1; k <= count; ++k) {
        if (KeywordOf(first + k - 1) == Checked) {
            SetProposalState(first + k - 1, false);
            DeleteProposedDimension(analysis, k);
            // The search ends at the first checked proposal, so one dimension at most is taken
            // away.
            break;
        }
    }
    // A number out of range, such as 0, just unchecks. Asking for the proposal that was already
    // checked deletes its dimension above and creates it again here with the given style.
    if (proposal >= 1 && proposal <= count) {
        SetProposalState(first + proposal - 1, true);
        CreateProposedDimension(analysis, proposal, style);
    }
    // Left as it was, the node could read "None" over a checked proposal, which UncheckAll would then pass over.
    if (count > 0)
        RecomputeNode(BlockOf(first).first);
}
