/*
 * Turns the state of the recognition agent into a bag of icons and labels at the pointer, and
 * prehighlights the edges the agent collected. BuildRep starts by clearing the old highlight, then
 * gives up with an empty representation when the agent has no position or lacks data its flags
 * require. Otherwise AddParts adds one piece for each flag that has something to show. The
 * highlighted edges are remembered between calls, since they must be taken out of the shared set
 * again later.
 */
#include "KOVDrwRecognitionAgentAdapter.h"
#include "KOVPointerFeedback.h"
#include "drawing/EditorToolbox.h"
#include "system/Dictionary.h"

namespace {

using Agent = KOVDrwRecognitionAgentAdapter;
using Flags = KOVRecognitionFlags;

/// Highlighting a larger product would make the pointer lag.
constexpr int TooManyEdges = 5000;

/// The icon at a position, counted from 1, of a list; empty outside it.
KOVHandle<KOVRep> NthIcon(std::initializer_list<const char*> names, int number, KOVMathPoint2D position)
{
    // Step 3 of the three parent icons gives "S_DrwParent3"; 0 or 4 gives null, so the array is
    // never read outside its bounds.
    return number >= 1 && number <= std::ssize(names) ? KOVBuildIcon(names.begin()[number - 1], position) : nullptr;
}

KOVHandle<KOVRep> Label(const KOVUnicodeString& text, KOVMathPoint2D position)
{
    const auto label = KOVMake<KOV2DCustomRep>();
    label->AddGP(KOVMake<KOV2DAnnotationTextGP>(position, text), KOVCursorLabelAttributes);
    return label;
}

} // namespace

/// Shows beside the pointer what the recognition agent has found, and highlights the owning product.
class KOVDrwRecognitionVisu : public KOVExtIVisu
{
    KOV_DATA_EXTENSION(KOVDrwRecognitionVisu, KOVExtIVisu, "KOVDrwRecognitionAgent");

    // The prehighlighted set lives outside this object, so its edges have to be removed before the
    // list that records them is lost.
    ~KOVDrwRecognitionVisu() override { Highlight({}); }

    KOVHandle<KOVRep> BuildRep() override
    {
        // Done before any early return, so that a blank feedback never leaves the previous product
        // highlighted.
        Highlight({});
        const auto* agent = KOVSysDynamicCast<Agent>(GetImpl());
        if (!agent || !agent->GetPosition())
            return KOVMake<KOV2DRep>();
        const Flags flags = agent->GetAgentSyle();
        if (HasAny(flags, Flags::Origin) && agent->GetGeomOrigin().empty())
            return KOVMake<KOV2DRep>();

        if (HasAny(flags, Flags::EdgesInView | Flags::EdgesInSheet)) {
            // A list of 4999 edges is highlighted; one of 5000 is skipped entirely, not cut short.
            if (KOVListValKOVBaseUnknown_var edges = agent->GetAllEdgesList(); edges.Size() < TooManyEdges)
                Highlight(std::move(edges));
        }
        const Agent::RerouteData reroute = agent->GetRerouteData();
        // Rerouting needs both a step and a count. This test comes after the highlighting, so the
        // edges stay highlighted even when no icons are drawn.
        if (HasAny(flags, Flags::Reroute) && (reroute.step == 0 || reroute.count == 0))
            return KOVMake<KOV2DRep>();

        const auto bag = KOVMake<KOV2DBagRep>();
        AddParts(*bag, *agent);
        // The bag is drawn right beside the pointer, so it must not be picked in place of the
        // drawing's elements.
        bag->SetPickable(false);
        return bag;
    }

private:
    static void AddParts(KOV2DBagRep& bag, const Agent& agent)
    {
        const auto shows = [&](Flags flags) { return HasAny(agent.GetAgentSyle(), flags); };
        // Dereferences the position without a test; BuildRep has already returned if there was
        // none.
        const KOVMathPoint2D onSheet = KOVDrwCoordConverter(agent.GetActiveView()).ViewToSheet(*agent.GetPosition());
        // NoViewMatrix keeps the point in the coordinates the agent stored. The rerouting icons
        // below ignore this flag and use the sheet point.
        const KOVMathPoint2D position = shows(Flags::NoViewMatrix) ? *agent.GetPosition() : onSheet;

        if (shows(Flags::GeomType | Flags::DimensionedType))
            bag.AddChild(KOVBuildGeomTypeIcon(agent.GetGeomType(), position));
        if (shows(Flags::Origin) && agent.GetGeomOrigin() == Agent::Generative)
            bag.AddChild(KOVBuildIcon("S_DrwOriginGen", position));
        if (shows(Flags::ProductName) && !agent.GetProductName().empty())
            bag.AddChild(Label(KOVLabelIndent + agent.GetProductName(), position));
        if (shows(Flags::Background))
            bag.AddChild(
                NthIcon({"S_Drw2DBackground", "S_Drw3DBackground"}, static_cast<int>(agent.GetBackground()), position));
        if (shows(Flags::DimensionKind) && !agent.GetDimensionText().empty())
            bag.AddChild(Label(agent.GetDimensionText(), position));
        if (shows(Flags::Reroute)) {
            const Agent::RerouteData reroute = agent.GetRerouteData();
            const auto step = NthIcon({"S_DrwParent1", "S_DrwParent2", "S_DrwParent3"}, reroute.step, onSheet);
            const auto count =
                NthIcon({"S_Drw1Parent", "S_Drw2Parents", "S_Drw3Parents", "S_Drw1or2Parents"}, reroute.count, onSheet);
            // The two icons are read together, so a number outside either list drops both.
            if (step && count) {
                bag.AddChild(step);
                bag.AddChild(count);
            }
        }
    }

    void Highlight(KOVListValKOVBaseUnknown_var edges)
    {
        // The old edges must be removed before the list is overwritten, as it is the record of
        // what was put in.
        for (const KOVBaseUnknown_var& edge : _highlighted)
            KOVSktEditorToolbox::RemoveElemFromSO(edge, KOVSOKind::Prehighlighted);
        _highlighted = std::move(edges);
        KOVSktEditorToolbox::PutElemsInSO(_highlighted, KOVSOKind::Prehighlighted);
    }

    KOVListValKOVBaseUnknown_var _highlighted;
};

KOV_TIE(KOVI2DGeoVisu, KOVDrwRecognitionVisu, "KOV2DLRecognitionAgent");
