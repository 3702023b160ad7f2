#include "KOVIDrwActivateCmdAccess.h"
#include "drawing/Constraint.h"
#include "drawing/Views.h"
#include "system/Check.h"
#include "system/Dictionary.h"

namespace {

/// Whether the element, which must answer the interface, lies in the active view of its sheet.
template <class Interface>
KOVResult IsInActiveView(KOVBaseUnknown* object, bool& allowed)
{
    allowed = false;
    const KOVHandle<Interface> element = KOVHandle<Interface>(object);
    if (!KOV_CHECK_HANDLE(element))
        return E_UNEXPECTED;
    const KOVIView_var view = element->GetView();
    if (!KOV_CHECK_HANDLE(view))
        return E_UNEXPECTED;
    allowed = view->IsActive();
    return S_OK;
}

} // namespace

/// A constraint may be switched while its view is the active one.
class KOVE2DConstraintActivateCmdAccess : public KOVIDrwActivateCmdAccess
{
    KOV_CODE_EXTENSION(KOVE2DConstraintActivateCmdAccess, KOVBaseUnknown, "ConstraintFEV");

    KOVResult IsActivable(bool& allowed) override { return IsInActiveView<KOVI2DConstraint>(GetImpl(), allowed); }
};

/// A fix-together group, or geometry projected from 3D, may be switched while its view is the active one.
class KOVE2DFixTogetherActivateCmdAccess : public KOVIDrwActivateCmdAccess
{
    KOV_CODE_EXTENSION(KOVE2DFixTogetherActivateCmdAccess, KOVBaseUnknown, "2DFixTogether");

    KOVResult IsActivable(bool& allowed) override { return IsInActiveView<KOVISketchElement>(GetImpl(), allowed); }
};

/// A profile or a plane may always be switched.
class KOVEDrwActivateCmdAccess : public KOVIDrwActivateCmdAccess
{
    KOV_CODE_EXTENSION(KOVEDrwActivateCmdAccess, KOVBaseUnknown, "Profile2DL");
};

KOV_BOA(KOVIDrwActivateCmdAccess, KOVE2DConstraintActivateCmdAccess);
KOV_BOA(KOVIDrwActivateCmdAccess, KOVE2DFixTogetherActivateCmdAccess, "ProjectedGeometry2DL", "IntersectedGeometry2DL",
        "SilhouetteGeometry2DL", "OffsetGeometry2DL", "L14ProjectedGeometry2DL", "L14IntersectedGeometry2DL",
        "L14SilhouetteGeometry2DL");
KOV_BOA(KOVIDrwActivateCmdAccess, KOVEDrwActivateCmdAccess, "Plane2DL");
