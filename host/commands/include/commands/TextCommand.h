#pragma once

#include "frame/StateCommand.h"

class KOVDlgDialog;

KOV_HANDLE(KOVIDrwText);

/// Edits a text in a panel, whose editor is named "Text". Only OK keeps what was typed.
class KOVDrwTextCmd : public KOVStateCommand
{
    KOV_HOST_CLASS(KOVDrwTextCmd, KOVStateCommand);

    KOVDrwTextCmd(KOVIDrwText_var text, KOVCommandMode mode);

    void BuildGraph() override;
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;

private:
    KOVIDrwText_var _text;
    KOVOwned<KOVDlgDialog> _panel;
    KOVOwned<KOVDialogAgent> _answerAgent;
};
