/*
 * Shows two radio buttons for the mode and hands the answer back as a number. The mode given to
 * the constructor is kept in _mode, Build checks the button that matches it, and GetMode reads the
 * buttons back into _mode.
 */
#include "KOVFeatureDimCmdPanelObjectAction.h"

#include "KOVFeatureDimCmdExt.h"
#include "system/Catalog.h"

namespace {

using SystemMode = KOVFeatureDimCmdExt::SystemMode;

KOVDialog* MainWindow()
{
    KOVApplicationFrame* frame = KOVApplicationFrame::GetFrame();
    return frame ? frame->GetMainWindow() : nullptr;
}

} // namespace

// The mode is copied, so the caller's variable isn't changed by the answer. A null pointer gives
// 0.
KOVFeatureDimCmdPanelObjectAction::KOVFeatureDimCmdPanelObjectAction(const int* mode)
    : KOVFrmDialog(MainWindow(), ClassName(), KOVDlgButtons::OK), _mode(mode ? *mode : 0)
{}

KOVFeatureDimCmdPanelObjectAction::~KOVFeatureDimCmdPanelObjectAction()
{
    _label = nullptr;
    _frame = nullptr;
    _multi = nullptr;
    _chain = nullptr;
}

void KOVFeatureDimCmdPanelObjectAction::Build()
{
    constexpr const char* catalog = "KOVFeatureDimCmdPanel";
    _label = new KOVDlgLabel(this, "Label");
    _frame = new KOVDlgFrame(this, "Frame_Mode");
    // Both buttons have _frame as parent and so form one group, in which checking one unchecks the
    // other.
    _multi = new KOVDlgRadioButton(_frame, "Radio_Multi");
    _multi->SetIconName("I_DrwFeatDimMulti");
    _chain = new KOVDlgRadioButton(_frame, "Radio_Chain");
    _chain->SetIconName("I_DrwFeatDimChain");
    // For another mode both buttons stay unchecked, and GetMode returns that mode until the user
    // checks one.
    if (_mode == SystemMode::Multi)
        _multi->SetState(true, true);
    else if (_mode == SystemMode::Chained)
        _chain->SetState(true, true);

    SetTitle(KOVMsgCatalog::BuildMessage(catalog, "Title2"));
    _label->SetTitle(KOVMsgCatalog::BuildMessage(catalog, "Mode"));
    Arrange({{_label}, {_frame}});
    Arrange({{_multi, _chain}});
}

// Can be called before Build: the buttons are null then and the kept mode is returned.
int KOVFeatureDimCmdPanelObjectAction::GetMode()
{
    if (_multi && _multi->IsChecked())
        _mode = SystemMode::Multi;
    else if (_chain && _chain->IsChecked())
        _mode = SystemMode::Chained;
    return _mode;
}

// Does nothing before Build. Only the button changes here; _mode follows at the next GetMode.
void KOVFeatureDimCmdPanelObjectAction::SetMode(const int* mode)
{
    if (!mode || !_multi || !_chain)
        return;
    if (*mode == SystemMode::Multi)
        _multi->SetState(true);
    else if (*mode == SystemMode::Chained)
        _chain->SetState(true);
}
