#include "KOV2DTextDialogWindow.h"

KOV2DTextDialogWindow::KOV2DTextDialogWindow(KOVDialog* parent, const KOVString& name, bool withResetButton)
    : KOVDrwMemDialog(parent, name,
                      KOVDlgButtons::OKCancel | (withResetButton ? KOVDlgButtons::Reset : KOVDlgButtons::None),
                      KOVDraftingSession)
{}
