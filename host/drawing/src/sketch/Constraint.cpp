#include "drawing/Constraint.h"

#include "drawing/Description.h"
#include "drawing/Sketch.h"
#include "model/Face.h"
#include "model/View.h"

namespace host {

namespace {

struct CstTypeName
{
    const char* name;
    KOVCstType type;
};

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

/// By its name, else, for a point, by its place, else by its kind.
KOVDescribedValue LegName(const KOVBaseUnknown_var& element)
{
    const KOVIAlias_var alias = element;
    const PUXPoint2D_var point = element;
    if (point.IsAlive() && (!alias || alias->GetAlias().empty()))
        return point->GetPoint();
    return KOVDescribedName(element);
}

class Constraint final : public Element, public KOVI2DConstraint, public KOVIMechanicalProperties
{
    KOV_ELEMENT(Constraint, Element, "ConstraintFEV");

    Constraint(KOVCstType type, std::vector<KOVCstLeg> legs) : _type(type), _legs(std::move(legs)) {}

    KOVCstType GetCstType() const override { return _type; }
    std::vector<KOVCstLeg> GetLegs() const override { return _legs; }
    KOVCstValMode GetMode() const override { return _state->mode; }
    void SetMode(KOVCstValMode mode) override { _state.Set(&State::mode, mode); }
    double GetCstValue() const override { return _state->value; }
    void SetCstValue(double value) override { _state.Set(&State::value, value); }
    KOVIView_var GetView() const override { return Element::GetView(); }

    void Activate() override { _state.Set(&State::active, true); }
    void Deactivate() override { _state.Set(&State::active, false); }
    bool IsActive() const override { return _state->active; }

    KOVDescription Describe() const override
    {
        std::vector<KOVDescribedValue> legs;
        for (const KOVCstLeg& leg : _legs)
            legs.push_back(LegName(leg.element));
        return KOVDescription{"constraint"}
            .Add("type", static_cast<int>(_type))
            .Add("legs", legs)
            .Add("active", _state->active);
    }

private:
    void OnCreated() override
    {
        Element::OnCreated();
        for (const KOVCstLeg& leg : _legs)
            DependOn(leg.element);
    }

    struct State
    {
        KOVCstValMode mode = KOVCstValMode::Constrained;
        double value = 0;
        bool active = true;
    };

    KOVCstType _type;
    std::vector<KOVCstLeg> _legs;
    Journaled<State> _state{*this, State()};
};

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
        if (*_active != active)
            _active.Edit() = active;
    }

    void OnCreated() override
    {
        Element::OnCreated();
        for (const KOVBaseUnknown_var& element : _elements)
            DependOn(element);
    }

    std::vector<KOVBaseUnknown_var> _elements;
    Journaled<bool> _active{*this, true};
};

class ConstraintFactory final : public Face<View>, public KOVI2DConstraintFactory
{
    KOV_FACE(ConstraintFactory, "View");

    KOVI2DConstraint_var CreateConstraint(KOVCstType type, const std::vector<KOVCstLeg>& legs) override
    {
        constexpr size_t mostLegs = 3;
        const bool complete = std::ranges::all_of(legs, [](const KOVCstLeg& leg) { return leg.element.IsAlive(); });
        return complete && !legs.empty() && legs.size() <= mostLegs ? Self().Create<Constraint>(type, legs) : nullptr;
    }

    KOVI2DFixTogether_var CreateFixTogether(const std::vector<KOVBaseUnknown_var>& elements) override
    {
        const bool sketched = std::ranges::all_of(elements, [this](const KOVBaseUnknown_var& element) {
            const KOVIDrwEltInView_var inView = element;
            return inView.IsAlive() && Self().IsEqual(inView->GetView().Get()) &&
                   (PUXPoint2D_var(element) || PUXCurve2D_var(element));
        });
        return sketched && elements.size() >= 2 ? Self().Create<FixTogether>(elements) : nullptr;
    }
};

KOV_ADD_FACE(KOVI2DConstraintFactory, ConstraintFactory);

} // namespace

} // namespace host

std::optional<KOVCstType> KOVCstTypeNamed(std::string_view name)
{
    for (const auto& [each, type] : host::typeNames) {
        if (name == each)
            return type;
    }
    return std::nullopt;
}

std::vector<std::string> KOVCstTypeNames()
{
    std::vector<std::string> names;
    for (const auto& each : host::typeNames)
        names.emplace_back(each.name);
    return names;
}
