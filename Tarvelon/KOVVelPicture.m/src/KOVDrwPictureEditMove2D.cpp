/*
 * Answers a translate request with a new KOVDrwPictureManipAgent, whose handles cover scaling and
 * stretching as well as moving, and a rotate request with null. Nothing is kept between requests:
 * each translate request for an eligible picture builds another agent.
 */
#include "KOVDrwPictureManipAgent.h"
#include "KOVPictureServices.h"
#include "commands/EditAdapters.h"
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
    const KOVBaseUnknown_var picture = KOVPictureServices::OutsideGeneratedViews(GetImpl());
    return picture ? new KOVDrwPictureManipAgent(picture.Get()) : nullptr;
}
