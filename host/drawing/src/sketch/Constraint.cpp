#include "drawing/Constraint.h"

#include "model/Face.h"
#include "model/View.h"

namespace host {

namespace {

class Constraint final : public Element, public KOVI2DConstraint
{
    KOV_ELEMENT(Constraint, Element, "ConstraintFEV");

    Constraint(KOVCstType type, std::vector<KOVCstLeg> legs) : _type(type), _legs(std::move(legs)) {}

    KOVCstType GetCstType() const override { return _type; }
    std::vector<KOVCstLeg> GetLegs() const override { return _legs; }
    KOVCstValMode GetMode() const override { return _state->mode; }
    void SetMode(KOVCstValMode mode) override { _state.Set(&State::mode, mode); }
    double GetCstValue() const override { return _state->value; }
    void SetCstValue(double value) override { _state.Set(&State::value, value); }

    KOVDescription Describe() const override
    {
        return KOVDescription{"constraint"}.Add("type", static_cast<int>(_type));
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
    };

    KOVCstType _type;
    std::vector<KOVCstLeg> _legs;
    Journaled<State> _state{*this, State()};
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
};

KOV_ADD_FACE(KOVI2DConstraintFactory, ConstraintFactory);

} // namespace

} // namespace host
