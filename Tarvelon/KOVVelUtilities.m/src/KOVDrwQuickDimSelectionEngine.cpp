/*
 * Sets which types the pointer can pick for a quick dimension, and checks that a pick belongs to
 * the engine's view. The adapter's FilterSelection calls the view methods here before it looks at
 * the element itself.
 */
#include "KOVDrwQuickDimSelectionEngine.h"

#include "drawing/DressUp.h"
#include "drawing/Sketch.h"
#include "drawing/Views.h"
#include "system/Check.h"
#include "visualisation/PathObject.h"

KOVPathElementAgent* KOVDrwQuickDimSelectionEngine::CreatePathElementAgent(const KOVString& id)
{
    using enum AgentBehavior;
    auto* agent = new KOVPathElementAgent(id, "KOVSelectionEngine_NoSelection",
                                          SinglePath | Hover | Prehighlight | Repeat | NoStep);
    for (const char* type :
         {PUXPoint2D::ClassName(), PUXLine2D::ClassName(), PUXCircle2D::ClassName(), PUXEllipse2D::ClassName(),
          PUXCurve2D::ClassName(), KOVI2DPoint::ClassName(), KOVI2DCurve::ClassName(), KOVIDrwAxisLine::ClassName(),
          KOVIDrwCenterLine::ClassName(), KOVIPathObject::ClassName()})
        agent->AddElementType(type);
    return agent;
}

KOVIView_var KOVDrwQuickDimSelectionEngine::GetElementView(KOVPathElement* path)
{
    return KOV_CHECK_POINTER(path) ? path->Search<KOVIView>() : nullptr;
}

bool KOVDrwQuickDimSelectionEngine::IsElementInEngineView(KOVPathElement* path)
{
    if (!KOV_CHECK_POINTER(path))
        return false;
    // While no working view is set, an element of any view will do.
    if (!_workingView)
        return true;
    // Here the leaf itself must name its view; finding a view somewhere along the path, as
    // GetElementView does, isn't enough.
    const KOVIDrwEltInView_var link = path->Leaf();
    return KOV_CHECK_POINTER(path->Leaf()) && KOV_CHECK_HANDLE(link) && KOV_CHECK_HANDLE(link->GetView()) &&
           link->GetView() == _workingView;
}
