#include "KOVDrwViewClippingManipAgent.h"
#include "commands/EditAdapters.h"
#include "drawing/ViewFraming.h"
#include "system/Check.h"
#include "system/Dictionary.h"

/// Lets the user reshape the polygon that clips a view.
class KOVDrwViewEditMove2DExt : public KOVHuxEditMove2DAdapter
{
    KOV_CODE_EXTENSION(KOVDrwViewEditMove2DExt, KOVHuxEditMove2DAdapter, "View");

    KOVCommand* CreateTranslateManipulator() override;
    KOVCommand* CreateRotateManipulator() override { return nullptr; }
    bool PreCheck() const override;
};

KOV_BOA(KOVIEditMove2D, KOVDrwViewEditMove2DExt);

namespace {

/// Views that are never reshaped: the background, the main view, views without a type, and the reserved type.
bool IsFixedType(KOVDrwViewType type)
{
    using enum KOVDrwViewType;
    return type == Background || type == Untyped || type == Main || type == Reserved;
}

} // namespace

bool KOVDrwViewEditMove2DExt::PreCheck() const
{
    // What else is of a late type derived from the view's, such as a ditto, is not reshaped here.
    const KOVIView_var view = GetImpl();
    return KOV_CHECK_HANDLE(view) && !IsFixedType(view->GetViewType());
}

KOVCommand* KOVDrwViewEditMove2DExt::CreateTranslateManipulator()
{
    const KOVIView_var view = GetImpl();
    if (!view || KOVPemWIVToolbox::GetLockStatus(view))
        return nullptr;
    const KOVIDftFramingDefinition_var framing = view;
    bool framed = false;
    int count = 0;
    KOVIDftFramingDefinition::Kind kind{};
    if (!framing || Failed(framing->GetDescription(framed, count, kind)) || !framed || count != 4)
        return nullptr;
    return new KOVDrwViewClippingManipAgent(GetImpl(), 1, false);
}
