/*
 * Connects constraints on generated geometry to the reconnection command: it supplies the agent
 * that picks a new element, the filter that judges it, and the step that puts it on the leg. The
 * filter must be told its leg through SetFilterLeg before it can accept a candidate.
 * ReconnectOneLeg puts sketched geometry on the leg directly, but wraps a generated item or a
 * dress-up line in a new connector first. It then lets the constraint apply the change. Failures
 * come back as E_UNEXPECTED, apart from the final step, whose own result is passed on.
 */
#include "commands/CstReconnect.h"
#include "drawing/ConstructionLines.h"
#include "drawing/DressUp.h"
#include "drawing/Generated.h"
#include "drawing/Model.h"
#include "drawing/Sketch.h"
#include "drawing/Views.h"
#include "system/Check.h"
#include "system/Dictionary.h"
#include "visualisation/PathObject.h"

class KOVDrwHybCstReconnect;

namespace {

// Legs are numbered from one, so 1 and 2 are valid while 0 and 3 are refused.
constexpr int FirstLeg = 1;
constexpr int LastLeg = 2;

bool IsLeg(int leg)
{
    return leg >= FirstLeg && leg <= LastLeg;
}

bool IsSketched(const KOVBaseUnknown_var& element)
{
    return KOVI2DWFGeometry_var(element) || KOVI2DCurve_var(element) || KOVI2DPoint_var(element);
}

} // namespace

/// Judges a candidate for one leg of a constraint on generated geometry: it must lie in the constraint's sketch, and
/// be of the same nature as what the leg holds now.
class KOVDrwHybCstReconnectFilter final : public KOVAcquisitionFilter
{
public:
    KOVDrwHybCstReconnectFilter(KOVISketch_var sketch, KOVDrwHybCstReconnect* extension)
        : _sketch(std::move(sketch)), _extension(extension)
    {}
    ~KOVDrwHybCstReconnectFilter() override
    {
        _sketch = nullptr;
        _extension = nullptr;
    }

    void SetLeg(int leg) { _leg = leg; }
    bool CheckCandidate() override;

private:
    KOVISketch_var _sketch;
    // Borrowed, not owned: the destructor clears the pointer without deleting the object.
    // CheckCandidate calls through it, so the extension must outlive the filter.
    KOVDrwHybCstReconnect* _extension;
    // Zero is no valid leg, so each candidate is refused until SetLeg has been called.
    int _leg = 0;
};

/// Lets the host's reconnection command move a leg of a constraint on generated geometry: a sketched leg onto other
/// sketched geometry, a leg held by a connector onto a generated item or the line of an axis or center line.
class KOVDrwHybCstReconnect final : public KOVCstReconnectAdapter
{
    KOV_DATA_EXTENSION(KOVDrwHybCstReconnect, KOVCstReconnectAdapter, "ConstraintHYB");

    KOVIndicatePathElement* CreateReconnectAgent() override
    {
        auto* agent = new KOVIndicatePathElement("GeomSel", nullptr, AgentBehavior::None);
        agent->SetElementType(KOVI2DWFGeometry::ClassName());
        // The agent accepts all these types whatever the leg holds; CheckCandidate narrows them
        // down to the nature of the current leg.
        for (const char* type :
             {KOVIDrawItem::ClassName(), KOVIDrwAxisLine::ClassName(), KOVIDrwCenterLine::ClassName()})
            agent->AddElementType(type);
        agent->SetBehavior(AgentBehavior::Hover | AgentBehavior::Prehighlight | AgentBehavior::Repeat);
        return agent;
    }

    KOVAcquisitionFilter* CreateReconnectFilter(KOVIndicatePathElement*, int) override
    {
        KOVISketch_var sketch;
        // The result is not tested here: a failure leaves the sketch null, and CheckCandidate then
        // refuses each candidate.
        GetConstraintSketch(sketch);
        return new KOVDrwHybCstReconnectFilter(sketch, this);
    }

    void SetFilterLeg(KOVAcquisitionFilter* filter, int leg) override
    {
        // A filter of another class gives null here, and its leg is left alone.
        auto* own = dynamic_cast<KOVDrwHybCstReconnectFilter*>(filter);
        if (KOV_CHECK_POINTER(own))
            own->SetLeg(leg);
    }

    KOVResult ReconnectOneLeg(int leg, KOVBaseUnknown* element, KOVBaseUnknown_var& connected) override
    {
        const KOVICst_var constraint = GetImpl();
        if (!KOV_CHECK_HANDLE(constraint))
            return E_UNEXPECTED;
        if (!KOV_CHECK(IsLeg(leg) && element))
            return E_UNEXPECTED;

        const KOVBaseUnknown_var candidate = element;
        KOVBaseUnknown_var support;
        // The sketched test comes first, so an element that also answers as a generated item or a
        // path is attached directly, without a connector.
        if (IsSketched(candidate)) {
            support = candidate;
        } else if (const KOVIDrawItem_var item = candidate) {
            KOVIDrwConnector_var connector;
            if (!KOV_CHECK(Succeeded(MakeItemConnector(item, connector))))
                return E_UNEXPECTED;
            support = connector;
        } else if (const KOVIPathObject_var geometry = candidate) {
            KOVIDrwConnector_var connector;
            if (!KOV_CHECK(Succeeded(MakePathConnector(geometry, connector))))
                return E_UNEXPECTED;
            support = connector;
        } else {
            // Putting the caller's own handle on the leg would bind the constraint to nothing it can follow.
            KOV_CHECK_TEXT(false, "This Object isn't taken into account by ReconnectOneLeg");
            return E_UNEXPECTED;
        }

        if (!KOV_CHECK(Succeeded(constraint->ReplaceLegElement(leg, support))))
            return E_UNEXPECTED;
        // The caller gets what the leg now holds, which for generated geometry is the new
        // connector and not the picked element. It is set once the replacement has succeeded, so
        // it stays set even if applying the constraint fails afterwards.
        connected = support;
        const KOVI2DHybConstraint_var hybrid = constraint;
        if (!KOV_CHECK_HANDLE(hybrid))
            return E_UNEXPECTED;
        return hybrid->ApplyAfterReconnection();
    }

    KOVResult GetConstraintSketch(KOVISketch_var& sketch) override
    {
        // Cleared first, so that a failing call can't leave the caller with an earlier sketch.
        sketch = nullptr;
        const KOVISketchElement_var element = GetImpl();
        if (!KOV_CHECK_HANDLE(element))
            return E_UNEXPECTED;
        const KOVISketch_var own = element->GetView();
        KOV_CHECK_TEXT(own, "KOVISketchElem FAILED");
        if (!KOV_CHECK_HANDLE(own))
            return E_UNEXPECTED;
        sketch = own;
        return S_OK;
    }

private:
    KOVResult MakeItemConnector(const KOVIDrawItem_var& item, KOVIDrwConnector_var& connector)
    {
        const KOVIDrwEltInView_var inView = item;
        const KOVIView_var view = inView ? inView->GetView() : KOVIView_var();
        if (!KOV_CHECK_HANDLE(view))
            return E_UNEXPECTED;
        const KOVISpecObject_var feature = item;
        const KOVISpecObject_var container = feature ? feature->GetContainer() : KOVISpecObject_var();
        if (!KOV_CHECK_HANDLE(container))
            return E_UNEXPECTED;

        // The search for a cell goes from the narrowest source to the widest: the shown linked
        // cell, then the first shown edge, then the first face of any scope. An item without a
        // linked cell but with two shown edges gives the first edge. A null edge list moves on to
        // the faces, whereas a list that exists but is empty ends in failure.
        KOVCell_var cell = item->GetLinkedCell(KOVCellScope::Shown, nullptr);
        if (!cell) {
            if (const std::unique_ptr<KOVIDrawItem::Cells> edges = item->GetEdges(KOVCellScope::Shown, nullptr)) {
                if (!KOV_CHECK(!edges->empty()))
                    return E_UNEXPECTED;
                cell = edges->front();
            }
        }
        if (!cell) {
            const KOVIDrawItem::Cells faces = item->GetFaces(KOVCellScope::Any, nullptr);
            if (!faces.empty())
                cell = faces.front();
        }
        if (!KOV_CHECK_HANDLE(cell))
            return E_UNEXPECTED;

        // The connector needs the feature of origin and the body as well as the cell. The handles
        // themselves are tested, so a missing one ends the call before a connector is made.
        KOVBaseUnknown_var origin;
        item->GetFeatureOfOrigin(origin);
        const KOVIProduct_var body = item->GetBody(false);
        if (!KOV_CHECK_HANDLE(origin) || !KOV_CHECK_HANDLE(body))
            return E_UNEXPECTED;

        connector = KOVDrwConnectorFactory::CreateDrwConnector(container, origin, cell, body, nullptr, view, nullptr, 0,
                                                               nullptr, nullptr, 1, 1, false, false, false);
        return KOV_CHECK_HANDLE(connector) ? S_OK : E_UNEXPECTED;
    }

    KOVResult MakePathConnector(const KOVIPathObject_var& geometry, KOVIDrwConnector_var& connector)
    {
        connector = nullptr;
        if (!KOV_CHECK_HANDLE(geometry))
            return E_UNEXPECTED;
        const std::vector<KOVBaseUnknown_var> path = geometry->GetPath();
        const auto count = static_cast<int>(path.size());
        // One item is the line alone; two are the line and what lies below it. An empty or longer
        // path is refused before any item is read.
        if (!KOV_CHECK(count == 1 || count == 2))
            return E_UNEXPECTED;
        for (int index = 0; index < count; ++index) {
            const KOVBaseUnknown_var& item = path[static_cast<size_t>(index)];
            if (!KOV_CHECK_TEXT(item, "Item FAILED"))
                continue;
            const KOVISpecObject_var feature = item;
            if (!KOV_CHECK_HANDLE(feature))
                return E_UNEXPECTED;
            // The path runs from the dress-up line down to its geometry: only the line itself is judged.
            if (KOVIPathObject_var(item) && index > 0)
                continue;
            bool onlyBasedOn3D = false;
            const bool dressUp = KOVIDrwAxisLine_var(item) || KOVIDrwCenterLine_var(item);
            // The operands are ordered: the association is questioned only for an axis line or a
            // center line, and its answer is read only if that call succeeded. A line that also
            // rests on something other than 3D is refused.
            if (!KOV_CHECK(dressUp &&
                           Succeeded(KOVDftDressupAsso::IsAxisCenterLineOnlyBasedOn3D(item, onlyBasedOn3D)) &&
                           onlyBasedOn3D))
                return E_UNEXPECTED;
            const KOVIDrwEltInView_var inView = item;
            const KOVIView_var view = inView ? inView->GetView() : KOVIView_var();
            // A line whose view is not up to date gets no connector, even if the line itself
            // qualifies.
            if (!KOV_CHECK(view && KOVPemWIVToolbox::GetViewUpdateStatus(view) == KOVDrwUpdateStatus::UpToDate))
                return E_UNEXPECTED;
            // The connector is made on the whole path object, while the judged item provides the
            // container.
            connector = KOVDrwConnectorFactory::CreateDrwConnector(feature->GetContainer(), geometry);
            if (!KOV_CHECK_HANDLE(connector))
                return E_UNEXPECTED;
        }
        // A path whose items could not all be read makes no connector: that is no success.
        return connector ? S_OK : E_UNEXPECTED;
    }
};

bool KOVDrwHybCstReconnectFilter::CheckCandidate()
{
    if (!KOV_CHECK_HANDLE(_sketch) || !KOV_CHECK_HANDLE(_extension) || !KOV_CHECK(IsLeg(_leg)))
        return false;
    // The candidate is read from the agent that the filter is attached to at the time of the call;
    // any other kind of command gives none, and the answer is no.
    const auto* agent = KOVSysDynamicCast<KOVPathElementAgent>(GetCommand());
    const KOVBaseUnknown_var candidate = agent ? KOVReconnectCandidate(*agent) : nullptr;
    if (!KOV_CHECK_HANDLE(candidate))
        return false;
    const KOVICst_var constraint = _extension->GetImpl();
    const KOVIDrwEltInView_var inView = candidate;
    const KOVISketch_var sketch = inView ? KOVISketch_var(inView->GetView()) : KOVISketch_var();
    if (!KOV_CHECK_HANDLE(constraint) || !KOV_CHECK_HANDLE(inView) || !KOV_CHECK_HANDLE(sketch))
        return false;
    // A candidate from another view is refused here, before its nature is looked at.
    if (!sketch->IsEqual(_sketch.Get()))
        return false;

    // What the leg holds now decides. A leg on a sketched line takes another sketched element but
    // refuses a generated item; a leg held by a connector does the reverse.
    const KOVBaseUnknown_var current = constraint->GetLegElement(_leg);
    if (IsSketched(candidate))
        return IsSketched(current);
    if (KOVIDrawItem_var(candidate) || KOVIPathObject_var(candidate))
        return KOVIDrwConnector_var(current).IsAlive();
    // Reached only by a candidate that is neither sketched, nor a generated item, nor a path. This
    // refusal also switches the agent to its refused mode, while the earlier ones just return
    // false.
    if (auto* indicate = KOVSysDynamicCast<KOVIndicatePathElement>(GetCommand()); KOV_CHECK_POINTER(indicate))
        indicate->SetMode(KOVIndicatePathElement::Mode::Refused);
    return false;
}

KOV_BOA(KOVICstReconnect, KOVDrwHybCstReconnect);
