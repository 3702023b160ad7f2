#include "KOVDrwPictureEditCmd.h"
#include "KOVPictureServices.h"
#include "commands/EditAdapters.h"
#include "drawing/Model.h"
#include "system/Dictionary.h"

/// A double click on a picture opens its panel, unless the picture belongs to a generated view.
class KOVDrwPictureEdit : public KOVHuxEditAdapter
{
    KOV_DATA_EXTENSION(KOVDrwPictureEdit, KOVHuxEditAdapter, "DrwPicture");

    KOVCommand* CreateEditCommand(KOVPathElement* path) override;
};

KOV_BOA(KOVIEdit, KOVDrwPictureEdit);

KOVCommand* KOVDrwPictureEdit::CreateEditCommand(KOVPathElement*)
{
    const KOVISpecObject_var feature = KOVPictureServices::OutsideGeneratedViews(GetImpl());
    return feature ? new KOVDrwPictureEditCmd(feature) : nullptr;
}
