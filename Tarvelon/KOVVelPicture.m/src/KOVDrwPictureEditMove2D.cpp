#include "KOVDrwPictureManipAgent.h"
#include "KOVPictureServices.h"
#include "commands/EditAdapters.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Gives a selected picture its handles, unless it belongs to a generated view.
class KOVDrwPictureEditMove2D : public KOVHuxEditMove2DAdapter
{
    KOV_CODE_EXTENSION(KOVDrwPictureEditMove2D, KOVHuxEditMove2DAdapter, "DrwPicture");

    KOVCommand* CreateTranslateManipulator() override;
    KOVCommand* CreateRotateManipulator() override { return nullptr; }
};

KOV_BOA(KOVIEditMove2D, KOVDrwPictureEditMove2D);
KOV_TIE(KOVIEditMovePanel, KOVDrwPictureEditMove2D);

KOVCommand* KOVDrwPictureEditMove2D::CreateTranslateManipulator()
{
    const KOVISpecObject_var feature = GetImpl();
    if (!feature) {
        KOV_FAIL_CHECK("NULL handler");
        return nullptr;
    }
    if (KOVPictureServices::IsInGeneratedView(feature))
        return nullptr;
    return new KOVDrwPictureManipAgent(GetImpl());
}
