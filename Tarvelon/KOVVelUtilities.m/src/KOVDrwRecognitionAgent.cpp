/*
 * Supplies two steps that the adapter calls while it checks a path: the view comes from a search
 * of the path, and the background of a non-null path is set to None.
 */
#include "KOVDrwRecognitionAgent.h"

#include "drawing/Views.h"
#include "system/Check.h"

KOVDrwRecognitionAgent::KOVDrwRecognitionAgent(const KOVString& id, Flags flags, AgentBehavior behavior)
    : KOVDrwRecognitionAgentAdapter(id, flags, behavior)
{}

KOVResult KOVDrwRecognitionAgent::BackgroundRecognition(KOVPathElement* path)
{
    if (!KOV_CHECK_POINTER(path))
        return E_UNEXPECTED;
    _background = Background::None;
    return S_OK;
}

KOVIView_var KOVDrwRecognitionAgent::GetSelectionViewFromPath(KOVPathElement* path)
{
    return KOV_CHECK_POINTER(path) ? path->Search<KOVIView>() : nullptr;
}
