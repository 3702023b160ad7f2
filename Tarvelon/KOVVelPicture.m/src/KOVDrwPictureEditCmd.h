#pragma once

#include "drawing/Model.h"
#include "drawing/Pictures.h"
#include "frame/StateCommand.h"

class KOVDialog;

/// Shows the panel of one picture: the editing panel of a raster picture, whose OK writes the edited image back into
/// the picture's "Bitmap", or the information panel of a vector picture, which only its window's close box ends.
class KOVDrwPictureEditCmd : public KOVStateCommand
{
    KOV_CLASS(KOVDrwPictureEditCmd, KOVStateCommand);

    /// Ends at once, after a check, for anything but a picture.
    explicit KOVDrwPictureEditCmd(KOVISpecObject_var picture);
    ~KOVDrwPictureEditCmd() override;

    const char* GetResourceFilename(int level) const override
    {
        return level == 0 ? ClassName() : KOVStateCommand::GetResourceFilename(level - 1);
    }
    const char* GetResourceClass(int level) const override
    {
        return level == 0 ? ClassName() : KOVStateCommand::GetResourceClass(level - 1);
    }
    void BuildGraph() override;
    /// Hides the panel, however the command ends.
    KOVStatusChangeRC Cancel(KOVCommand* from, KOVNotification* notification) override;

private:
    bool OKAction(void*);
    /// The panel for the image, or null.
    KOVDialog* CreatePanel(KOVDialog* parent);

    KOVDialogAgent* _okAgent = nullptr;
    KOVDialogAgent* _cancelAgent = nullptr;
    KOVIDrwImageBase_var _imageBase;
    KOVOwned<KOVDialog> _panel;
};
