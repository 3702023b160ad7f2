/*
 * Adapts the generic 2D path agent to drawings, adding null checks and access to the view and the
 * factory path behind a selection. The Retrieve methods search the path they are given, not the
 * agent's own selection. Results go out through pointers, with the reference detached from its
 * handle so that it outlives the call.
 */
#include "KOVPathElementAgentForDrw.h"

#include "drawing/EditorToolbox.h"
#include "system/Check.h"

KOVPathElementAgentForDrw::KOVPathElementAgentForDrw(const KOVString& id, std::uint32_t mode, const char* elementType,
                                                     AgentBehavior behavior)
    : KOV2DBasePathElementAgent(id, mode, elementType, behavior)
{
    // Read once here; a later change of the setting doesn't reach an agent that already exists.
    LockBackgroundView(KOVHuxSettingsToolbox::ReadLockBackgroundView() != 0);
}

KOVPathElementAgentForDrw* KOVPathElementAgentForDrw::NewAnchorAgent(const KOVString& id)
{
    return new KOVPathElementAgentForDrw(id, DefaultMode, KOVIDrwMarkupable::ClassName(),
                                         AgentBehavior::Hover | AgentBehavior::Prehighlight);
}

KOVPathElementAgentForDrw::~KOVPathElementAgentForDrw() = default;

KOVPathElementAgent::Path KOVPathElementAgentForDrw::PrecheckPath(KOVPathElement* path)
{
    // A null path is answered here and never reaches the base class.
    return KOV_CHECK_POINTER(path) ? KOV2DBasePathElementAgent::PrecheckPath(path) : nullptr;
}

KOVResult KOVPathElementAgentForDrw::GetSelection(KOVBaseUnknown** element, const int& index)
{
    if (!KOV_CHECK_POINTER(element))
        return E_UNEXPECTED;
    *element = GetSelectedFeature(index).Detach();
    // Without a feature at that index the caller gets E_FAIL and a null element.
    return *element ? S_OK : E_FAIL;
}

KOVResult KOVPathElementAgentForDrw::RetrieveView(KOVPathElement* path, KOVIView** view)
{
    // One check covers both pointers, since the path is dereferenced and the view written through
    // below.
    if (!KOV_CHECK_POINTER(path && view))
        return E_UNEXPECTED;
    *view = path->Search<KOVIView>().Detach();
    return *view ? S_OK : E_FAIL;
}

KOVResult KOVPathElementAgentForDrw::RetrieveProduct(KOVPathElement*, KOVIProduct**)
{
    return S_OK;
}

KOVResult KOVPathElementAgentForDrw::RetrieveAssociatedFactoryPath(KOVPathElement* path, KOVPathElement** factoryPath)
{
    if (!KOV_CHECK_POINTER(path && factoryPath))
        return E_UNEXPECTED;
    *factoryPath = path->GetSubPath(KOVIView::ClassName()).Detach();
    return S_OK;
}
