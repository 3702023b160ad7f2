/*
 * Asks for one point and puts an empty front view there. The click that values the point agent
 * runs CreateViewAtPoint, which leaves definition, placing and clean-up to AddView and then names
 * and activates the view.
 */
#include "KOVVCreate.h"

#include "KOVNewViewServices.h"
#include "system/Dictionary.h"

KOV_COMMAND(KOVVCreate);

KOVVCreate::KOVVCreate() : KOVStateCommand("KOVVCreate", AgentBehavior::NoUndo, KOVCommandMode::Undefined) {}

void KOVVCreate::BuildGraph()
{
    _pointAgent = new KOV2DPointIndication;

    KOVDialogState* place = GetInitialState("SelPosView");
    place->AddDialogAgent(_pointAgent);
    AddTransition(place, EndOfCommand, IsOutputSet(_pointAgent), Action(&KOVVCreate::CreateViewAtPoint));
}

bool KOVVCreate::CreateViewAtPoint(void*)
{
    using namespace KOVNewViewServices;

    const KOVRADrawingViews_var views = ActiveViews();
    // Having no active sheet counts as done, not as an error: the action returns true with or
    // without a view.
    if (!views)
        return true;
    const KOVRADrawingView_var view =
        AddView(*views, _pointAgent->GetPoint(), [](KOVRADrawingViewDefinition& definition) {
            return definition.DefineFrontView(FirstDirection, SecondDirection);
        });
    if (view) {
        // Reached just for a view that was fully defined and placed, so a failed one never becomes
        // the active view.
        KOVSibNamingToolbox::CorrectViewName(KOVPathElement(view));
        view->Activate();
    }
    return true;
}
