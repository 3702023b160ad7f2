/*
 * Filters what the pointer passes over and remembers the element, its view and the pointer's
 * place, from which GetData asks the alignment service again. PrecheckPath does the filtering
 * until DecodeNotification sees the click; from then on the stored pick stays as it is.
 */
#include "KOVVelAlignViewAgent.h"

#include "frame/Pointer.h"
#include "system/Check.h"

KOVVelAlignViewAgent::KOVVelAlignViewAgent(const KOVString& id, std::uint32_t mode, const char* elementType,
                                           AgentBehavior behavior)
    : KOVPathElementAgentForDrw(id, mode, elementType, behavior)
{}

KOVResult KOVVelAlignViewAgent::GetData(ElementTypeForViewAlignment& type, KOVMathPoint2D& p1, KOVMathPoint2D& p2) const
{
    if (!_valid)
        return S_FALSE;
    return KOVHuxAlignViewService::GetDataFromSelection(_element, _pointer, _view, type, p1, p2);
}

KOVResult KOVVelAlignViewAgent::GetOptionalPoint(KOVMathPoint2D& point) const
{
    if (!_optionalPoint)
        return S_FALSE;
    point = *_optionalPoint;
    return S_OK;
}

KOVResult KOVVelAlignViewAgent::SetOptionalPoint(const KOVMathPoint2D& point)
{
    _optionalPoint = std::make_unique<KOVMathPoint2D>(point);
    return S_OK;
}

KOVResult KOVVelAlignViewAgent::ResetOptionalPoint()
{
    _optionalPoint.reset();
    return S_OK;
}

KOVResult KOVVelAlignViewAgent::GetPreviewFlag(unsigned char& flag) const
{
    flag = _preview;
    return S_OK;
}

KOVResult KOVVelAlignViewAgent::SetPreviewFlag(unsigned char flag)
{
    _preview = flag;
    return S_OK;
}

KOVVelAlignViewAgent::Path KOVVelAlignViewAgent::PrecheckPath(KOVPathElement* path)
{
    // Leaving before anything is stored keeps the clicked element, view and pointer intact while
    // the mouse moves on.
    if (_activated)
        return {};
    // Before the click, a flag given to SetPreviewFlag lasts only until the next pre-check.
    _preview = 0;
    if (!KOV_CHECK_POINTER(path))
        return {};
    _element = path->Leaf();
    _view = path->FindElement<KOVIView>();
    if (!_view)
        return {};
    _pointer = GetMousePoint();
    ElementTypeForViewAlignment type{};
    KOVMathPoint2D p1, p2;
    const KOVResult result = KOVHuxAlignViewService::GetDataFromSelection(_element, _pointer, _view, type, p1, p2);
    if (!KOV_CHECK(result >= 0))
        return {};
    // S_FALSE passes the check above but isn't S_OK, so the path is refused without being reported
    // as an error.
    _valid = result == S_OK;
    return _valid ? Path(path) : Path();
}

KOVBaseUnknown_var KOVVelAlignViewAgent::DecodeNotification(KOVCommand* sender, KOVNotification* notification)
{
    const KOVBaseUnknown_var decoded = KOVPathElementAgentForDrw::DecodeNotification(sender, notification);
    OnModify();
    // KOVActivate is the click. Another decoded notification before it clears _valid, so GetData
    // answers S_FALSE until a pre-check accepts a path again.
    if (decoded && !_activated) {
        if (KOVSysDynamicCast<KOVActivate>(notification))
            _activated = true;
        else
            _valid = false;
    }
    return decoded;
}
