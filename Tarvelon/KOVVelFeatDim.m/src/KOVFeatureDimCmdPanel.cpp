/*
 * Builds the panel with the tree of proposed dimensions and a combo that acts on the whole tree.
 * The combo works like a push button: OnComboSelect passes All or None to the tree and then puts
 * the combo back on its first line. Build must run before the tree can be fetched or the combo
 * used.
 */
#include "KOVFeatureDimCmdPanel.h"

#include "KOVDrwDlgTree.h"
#include "system/Catalog.h"

namespace {

constexpr const char* Catalog = "KOVFeatureDimCmdPanel";

/// The lines of the combo. It always falls back to the first.
enum ComboLine
{
    Selected = 0,
    All = 1,
    None = 2
};

// Null when there is no application frame; the constructor then passes a null parent on.
KOVDialog* MainWindow()
{
    KOVApplicationFrame* frame = KOVApplicationFrame::GetFrame();
    return frame ? frame->GetMainWindow() : nullptr;
}

} // namespace

KOVFeatureDimCmdPanel::KOVFeatureDimCmdPanel() : KOVFrmDialog(MainWindow(), ClassName(), KOVDlgButtons::Cancel) {}

// The controls were created with this dialog as their parent, so only the pointers are cleared
// here.
KOVFeatureDimCmdPanel::~KOVFeatureDimCmdPanel()
{
    _tree = nullptr;
    _spacer = nullptr;
    _label = nullptr;
    _combo = nullptr;
}

void KOVFeatureDimCmdPanel::Build()
{
    _tree = new KOVDrwDlgTree(this, "Tree");
    _spacer = new KOVDlgLabel(this, "");
    _label = new KOVDlgLabel(this, "Label");
    _label->SetTitle(KOVMsgCatalog::BuildMessage(Catalog, "Create"));

    _combo = new KOVDlgCombo(this, "Combo");
    _combo->SetVisibleTextWidth(10);
    // The order must match ComboLine, because OnComboSelect compares the line's index: "All" is
    // added second and so has index 1.
    for (const char* line : {"Selected", "All", "None"})
        _combo->SetLine(GetResourceValueFromKey(line));
    _combo->SetSelect(Selected);
    SetButtonTitle(KOVDlgButtons::Cancel, KOVMsgCatalog::BuildMessage(Catalog, "Hide"));

    Arrange({{_tree}, {_spacer}, {_label}, {_combo}});
    AddAnalyseNotificationCB(_combo, KOVDlgCombo::GetComboSelectNotification(), &KOVFeatureDimCmdPanel::OnComboSelect);
}

KOVHandle<KOVDrwDlgTree> KOVFeatureDimCmdPanel::GetTree() const
{
    return _tree;
}

void KOVFeatureDimCmdPanel::OnComboSelect(KOVCommand*, KOVNotification*, void*)
{
    if (!_combo || !_tree)
        return;
    const int line = _combo->GetSelect();
    if (line == Selected)
        return;
    if (line == All)
        _tree->CheckAll();
    else if (line == None)
        _tree->UncheckAll();
    // Otherwise the combo would go on showing All after the user has unchecked single lines.
    _combo->SetSelect(Selected);
}
