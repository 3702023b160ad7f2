/*
 * Creates, stores and analyses the constraints of a view. The factory checks the legs, runs
 * ApplyConstraint on them and then creates a plain constraint if they are all sketched, or a
 * hybrid one that holds the others through connectors. Both kinds keep their changeable state in a
 * journal and depend on their legs. A hybrid constraint also cleans up connectors it lets go of,
 * while the reference face walks the view's children to find the connectors in use. A name table
 * serves lookups by text.
 */
#include "drawing/Constraint.h"

#include "constraints/ConstraintGeometry.h"

#include "drawing/ConstructionLines.h"
#include "drawing/Description.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "frame/Undo.h"
#include "model/Face.h"
#include "model/View.h"
#include "system/Catalog.h"
#include "visualisation/PathObject.h"

namespace host {

namespace {

struct CstTypeName
{
    const char* name;
    KOVCstType type;
};

// On and Coincidence are two names for one type, so going from a type back to a name is not
// unique. Lookup takes the first match, and the table's order is the order in which names are
// listed.
constexpr CstTypeName typeNames[] = {
    {"Distance", KOVCstType::Distance},
    {"Angle", KOVCstType::Angle},
    {"Radius", KOVCstType::Radius},
    {"On", KOVCstType::On},
    {"Coincidence", KOVCstType::On},
    {"Length", KOVCstType::Length},
    {"MajorRadius", KOVCstType::MajorRadius},
    {"MinorRadius", KOVCstType::MinorRadius},
    {"CurvilinearDistance", KOVCstType::CurvilinearDistance},
    {"Equal", KOVCstType::Equal},
    {"EquidistantPoint", KOVCstType::EquidistantPoint},
    {"Symmetry", KOVCstType::Symmetry},
    {"Midpoint", KOVCstType::Midpoint},
    {"Fix", KOVCstType::Fix},
    {"Concentricity", KOVCstType::Concentricity},
    {"Tangency", KOVCstType::Tangency},
    {"Parallelism", KOVCstType::Parallelism},
    {"Perpendicularity", KOVCstType::Perpendicularity},
    {"Horizontal", KOVCstType::Horizontal},
    {"Vertical", KOVCstType::Vertical},
};

/// By its name, else, for a point, by its place, else by its kind; a connector by what it stands for.
KOVDescribedValue LegName(const KOVBaseUnknown_var& element)
{
    const KOVBaseUnknown_var support = KOVSupportOwnerOf(element);
    const KOVIAlias_var alias = support;
    const PUXPoint2D_var point = support;
    // A point that has no alias interface counts as unnamed, just like one whose alias is empty,
    // and is described by its coordinates.
    if (point.IsAlive() && (!alias || alias->GetAlias().empty()))
        return point->GetPoint();
    return KOVDescribedName(support);
}

/// A switch of activity is named by the host, whoever asks for it.
void RecordActivity(bool active)
{
    KOVUndoRequest::Record(KOVMsgCatalog::BuildMessage("KOVIMechanicalProperties",
                                                       active ? "Activate.UndoTitle" : "Deactivate.UndoTitle"));
}

bool IsSketched(const KOVBaseUnknown_var& element)
{
    // This test decides which class of constraint the factory creates and what may later stand on
    // a leg.
    return KOVI2DWFGeometry_var(element).IsAlive();
}

/// What both kinds of constraint share: legs, mode, value and activity, all undoable.
class CstElement : public Element, public virtual KOVICst, public KOVIMechanicalProperties
{
    KOV_HOST_CLASS(CstElement, Element);

    KOVCstType GetCstType() const override { return _type; }
    // Returns a copy, so a caller can walk the legs without touching the journaled state.
    std::vector<KOVCstLeg> GetLegs() const override { return _state->legs; }
    KOVBaseUnknown_var GetLegElement(int leg) const override
    {
        // Legs are counted from 1: leg 1 is the first entry of the vector, and a number out of
        // range gives an empty reference.
        return HasLeg(leg) ? _state->legs[static_cast<size_t>(leg - 1)].element : KOVBaseUnknown_var();
    }
    KOVResult ReplaceLegElement(int leg, const KOVBaseUnknown_var& element) override
    {
        // All checks come before the edit, so a refused replacement leaves the legs as they were.
        // What Accepts allows depends on the kind of constraint.
        if (!HasLeg(leg) || !element.IsAlive() || !Accepts(element))
            return E_INVALIDARG;
        // Taken before the edit overwrites the leg, because the hook below needs the element that
        // was let go.
        const KOVBaseUnknown_var old = GetLegElement(leg);
        _state.Edit().legs[static_cast<size_t>(leg - 1)].element = element;
        DependOn(element);
        OnLegReplaced(old);
        Touch();
        return S_OK;
    }
    KOVCstValMode GetMode() const override { return _state->mode; }
    void SetMode(KOVCstValMode mode) override { _state.Set(&State::mode, mode); }
    double GetCstValue() const override { return _state->value; }
    // The value is stored in the journal; neither this nor SetMode runs ApplyConstraint.
    void SetCstValue(double value) override { _state.Set(&State::value, value); }

    void Activate() override { SetActive(true); }
    void Deactivate() override { SetActive(false); }
    bool IsActive() const override { return _state->active; }

    KOVDescription Describe() const override
    {
        std::vector<KOVDescribedValue> legs;
        for (const KOVCstLeg& leg : _state->legs)
            legs.push_back(LegName(leg.element));
        // The type is written as its enumerator's number, so renumbering KOVCstType would change
        // descriptions.
        return KOVDescription{"constraint"}
            .Add("type", static_cast<int>(_type))
            .Add("legs", legs)
            .Add("active", _state->active);
    }

protected:
    // The legs are moved into the journaled state; the mode, value and activity start from the
    // defaults in State.
    CstElement(KOVCstType type, std::vector<KOVCstLeg> legs) : _type(type), _state(*this, State{std::move(legs)}) {}

    /// Whether an element may stand on a leg.
    virtual bool Accepts(const KOVBaseUnknown_var& element) const = 0;
    // Called once the new leg is stored and depended on, with the element that stood there before.
    virtual void OnLegReplaced(const KOVBaseUnknown_var& /*old*/) {}

    void OnCreated() override
    {
        Element::OnCreated();
        // Registers the legs given at creation; one that arrives later is registered by
        // ReplaceLegElement.
        for (const KOVCstLeg& leg : _state->legs)
            DependOn(leg.element);
    }

private:
    // The lower bound matters: 0 would pass the size test, and subtracting 1 from it would then
    // give an index far outside the vector.
    bool HasLeg(int leg) const { return leg >= 1 && static_cast<size_t>(leg) <= _state->legs.size(); }
    void SetActive(bool active)
    {
        // Without this test, switching to the state already in force would still record an undo
        // title.
        if (_state->active == active)
            return;
        _state.Set(&State::active, active);
        RecordActivity(active);
    }

    // The part that can change after construction and is journaled as a unit. The type stays
    // outside, since no method alters it.
    struct State
    {
        std::vector<KOVCstLeg> legs;
        KOVCstValMode mode = KOVCstValMode::Constrained;
        double value = 0;
        bool active = true;
    };

    KOVCstType _type;
    Journaled<State> _state;
};

class Constraint final : public CstElement, public KOVI2DConstraint
{
    KOV_ELEMENT(Constraint, CstElement, "ConstraintFEV");

    Constraint(KOVCstType type, std::vector<KOVCstLeg> legs) : CstElement(type, std::move(legs)) {}

    KOVIView_var GetView() const override { return Element::GetView(); }

private:
    // A connector is refused here, so replacing a leg cannot turn a plain constraint into a hybrid
    // one.
    bool Accepts(const KOVBaseUnknown_var& element) const override { return IsSketched(element); }
};

class HybConstraint final : public CstElement, public KOVI2DHybConstraint, public KOVISketchElement
{
    KOV_ELEMENT(HybConstraint, CstElement, "ConstraintHYB");

    HybConstraint(KOVCstType type, std::vector<KOVCstLeg> legs) : CstElement(type, std::move(legs)) {}

    KOVIView_var GetView() const override { return Element::GetView(); }

    std::vector<KOVCstType> GetPossibleTypes() const override
    {
        // The analysis gets what each leg stands for, in leg order, rather than the connector
        // itself.
        std::vector<KOVBaseUnknown_var> supports;
        for (const KOVCstLeg& leg : GetLegs())
            supports.push_back(KOVSupportOf(leg.element));
        return PossibleConstraintTypes(supports);
    }

    KOVResult ApplyAfterReconnection() override
    {
        // Repeats the step the factory took at creation, with the type unchanged and the legs as
        // they stand now.
        ApplyConstraint(GetCstType(), GetLegs());
        return S_OK;
    }

    // The extra entry tells this description from that of a plain constraint with the same type
    // and legs.
    KOVDescription Describe() const override { return CstElement::Describe().Add("hybrid", true); }

private:
    bool Accepts(const KOVBaseUnknown_var& element) const override
    {
        return IsSketched(element) || KOVIDrwConnector_var(element).IsAlive();
    }

    void OnLegReplaced(const KOVBaseUnknown_var& old) override { DeleteUnheld(old); }

    void OnDelete() override
    {
        // Sketched legs pass through untouched, since DeleteUnheld acts on connectors alone.
        for (const KOVCstLeg& leg : GetLegs())
            DeleteUnheld(leg.element);
        CstElement::OnDelete();
    }

    /// A connector that no other constraint holds has no use left.
    void DeleteUnheld(const KOVBaseUnknown_var& element)
    {
        // Stays null for an element that is not a connector, which makes the call harmless for
        // sketched legs.
        const KOVHandle<Feature> connector = KOVIDrwConnector_var(element) ? element : KOVBaseUnknown_var();
        if (!connector)
            return;
        for (const KOVHandle<Feature>& dependent : connector->Dependents()) {
            const KOVICst_var other = dependent;
            // This constraint is still a dependent at this point, and during deletion its legs
            // still list the connector. If it counted itself, the connector would always seem to
            // be held.
            if (dependent.Get() == this || !other)
                continue;
            // Being a dependent is not enough: the other constraint must have the connector on one
            // of its legs now.
            for (const KOVCstLeg& leg : other->GetLegs()) {
                if (leg.element && leg.element->IsEqual(connector.Get()))
                    return;
            }
        }
        connector->Delete();
    }
};

// A group of elements held as one. The set is given at construction and has no setter, so activity
// is the one thing the journal tracks here.
class FixTogether final : public Element, public KOVI2DFixTogether, public KOVIMechanicalProperties
{
    KOV_ELEMENT(FixTogether, Element, "2DFixTogether");

    explicit FixTogether(std::vector<KOVBaseUnknown_var> elements) : _elements(std::move(elements)) {}

    KOVIView_var GetView() const override { return Element::GetView(); }
    std::vector<KOVBaseUnknown_var> GetElements() const override { return _elements; }

    void Activate() override { SetActive(true); }
    void Deactivate() override { SetActive(false); }
    bool IsActive() const override { return *_active; }

    KOVDescription Describe() const override
    {
        std::vector<KOVDescribedValue> legs;
        for (const KOVBaseUnknown_var& element : _elements)
            legs.push_back(LegName(element));
        return KOVDescription{"fixTogether"}.Add("legs", legs).Add("active", *_active);
    }

private:
    void SetActive(bool active)
    {
        // As in CstElement, a switch that changes nothing records no undo title.
        if (*_active == active)
            return;
        _active.Edit() = active;
        RecordActivity(active);
    }

    void OnCreated() override
    {
        Element::OnCreated();
        // The group depends on each of its elements, as a constraint does on its legs.
        for (const KOVBaseUnknown_var& element : _elements)
            DependOn(element);
    }

    std::vector<KOVBaseUnknown_var> _elements;
    Journaled<bool> _active{*this, true};
};

class ConstraintFactory final : public Face<View>, public KOVI2DConstraintFactory
{
    KOV_FACE(ConstraintFactory, "View");

    KOVICst_var CreateConstraint(KOVCstType type, const std::vector<KOVCstLeg>& legs) override
    {
        constexpr size_t mostLegs = 3;
        const bool complete = std::ranges::all_of(legs, [](const KOVCstLeg& leg) { return leg.element.IsAlive(); });
        // The test for an empty list is needed on its own, because all_of is true for an empty
        // range. One to three live legs are accepted.
        if (!complete || legs.empty() || legs.size() > mostLegs)
            return nullptr;
        if (std::ranges::all_of(legs, [](const KOVCstLeg& leg) { return IsSketched(leg.element); })) {
            // ApplyConstraint runs before the constraint object is created, here as in the hybrid
            // case below.
            ApplyConstraint(type, legs);
            return Self().Create<Constraint>(type, legs);
        }
        // A working copy, since some legs are about to be exchanged for connectors and the
        // caller's list must stay as it is.
        std::vector<KOVCstLeg> held = legs;
        for (KOVCstLeg& leg : held) {
            // Sketched legs and ready connectors are kept. With a sketched line and a generated
            // item, only the second leg is replaced.
            if (IsSketched(leg.element) || KOVIDrwConnector_var(leg.element))
                continue;
            leg.element = ConnectorFor(leg.element);
            // One leg without a connector refuses the whole constraint, before ApplyConstraint
            // runs.
            if (!leg.element)
                return nullptr;
        }
        ApplyConstraint(type, held);
        return Self().Create<HybConstraint>(type, held);
    }

    KOVI2DFixTogether_var CreateFixTogether(const std::vector<KOVBaseUnknown_var>& elements) override
    {
        // Every element must lie in this very view and be a point or a curve.
        const bool sketched = std::ranges::all_of(elements, [this](const KOVBaseUnknown_var& element) {
            const KOVIDrwEltInView_var inView = element;
            return inView.IsAlive() && Self().IsEqual(inView->GetView().Get()) &&
                   (PUXPoint2D_var(element) || PUXCurve2D_var(element));
        });
        // The size test also turns away an empty list, which the check above lets through.
        return sketched && elements.size() >= 2 ? Self().Create<FixTogether>(elements) : nullptr;
    }

private:
    /// For a generated item, by the cell of its part that it shows; for the geometry of a dress-up line, by that.
    KOVBaseUnknown_var ConnectorFor(const KOVBaseUnknown_var& element)
    {
        const KOVISpecObject_var container = Self().GetContainer();
        // Path geometry is tried first and needs none of the item and view checks below.
        if (const KOVIPathObject_var geometry = element)
            return KOVDrwConnectorFactory::CreateDrwConnector(container, geometry, &Self());
        const KOVIDrawItem_var item = element;
        const KOVIDrwEltInView_var inView = element;
        // An item drawn in another view gets no connector from this one.
        if (!item || !inView || !Self().IsEqual(inView->GetView().Get()))
            return nullptr;
        // The cell is chosen in order: the linked cell, else the first shown edge, else the first
        // shown face. An item with no linked cell but two edges is held by the first edge. The
        // later tests on the cell keep an earlier choice from being overwritten.
        KOVCell_var cell = item->GetLinkedCell(KOVCellScope::Shown, nullptr);
        if (const std::unique_ptr<KOVIDrawItem::Cells> edges = item->GetEdges(KOVCellScope::Shown, nullptr);
            !cell && edges && !edges->empty())
            cell = edges->front();
        if (const KOVIDrawItem::Cells faces = item->GetFaces(KOVCellScope::Shown, nullptr); !cell && !faces.empty())
            cell = faces.front();
        KOVBaseUnknown_var feature;
        // Fills the feature through its argument, so this must come before the connector is
        // created.
        item->GetFeatureOfOrigin(feature);
        return KOVDrwConnectorFactory::CreateDrwConnector(container, feature, cell, item->GetBody(false), nullptr,
                                                          &Self(), nullptr, 0, nullptr, nullptr, 1, 1, false, false,
                                                          false);
    }
};

KOV_ADD_FACE(KOVI2DConstraintFactory, ConstraintFactory);

/// The connectors of the view's hybrid constraints.
class ExternalReferences final : public Face<View>, public KOVISketchExternalReferences
{
    KOV_FACE(ExternalReferences, "View");

    std::vector<KOVIDrwConnector_var> UpdateExternalReferences() override
    {
        std::vector<KOVIDrwConnector_var> connectors;
        for (const KOVHandle<Feature>& child : Self().Children()) {
            const KOVI2DHybConstraint_var constraint = child;
            if (!constraint)
                continue;
            for (const KOVCstLeg& leg : constraint->GetLegs()) {
                const KOVIDrwConnector_var connector = leg.element;
                // Sketched legs give a null connector and are skipped. A connector shared by two
                // constraints is found in the list the second time, so it is notified and returned
                // once, in the order first met.
                if (connector && std::ranges::find(connectors, connector) == connectors.end()) {
                    KOVRokVisuEventsToolbox::DispatchModify(connector);
                    connectors.push_back(connector);
                }
            }
        }
        return connectors;
    }
};

KOV_ADD_FACE(KOVISketchExternalReferences, ExternalReferences);

class ConstraintAnalysis final : public Face<View>, public KOVI2DConstraintAnalysis
{
    KOV_FACE(ConstraintAnalysis, "View");

    std::vector<KOVCstType> GetPossibleTypes(const KOVBaseUnknown_var& first, const KOVBaseUnknown_var& second,
                                             const KOVBaseUnknown_var& third) const override
    {
        // Passes on all three elements as given, nulls included.
        return PossibleConstraintTypes({first, second, third});
    }
};

KOV_ADD_FACE(KOVI2DConstraintAnalysis, ConstraintAnalysis);

} // namespace

} // namespace host

std::optional<KOVCstType> KOVCstTypeNamed(std::string_view name)
{
    for (const auto& [each, type] : host::typeNames) {
        // The match is exact and case-sensitive: Coincidence gives On, while coincidence gives
        // nothing.
        if (name == each)
            return type;
    }
    return std::nullopt;
}

std::vector<std::string> KOVCstTypeNames()
{
    std::vector<std::string> names;
    // Synonyms are listed too, and each name returned here is one that KOVCstTypeNamed accepts.
    for (const auto& each : host::typeNames)
        names.emplace_back(each.name);
    return names;
}
