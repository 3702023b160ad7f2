/*
 * Implements four kinds of pattern with one class template, creates them through a factory
 * attached to the drawing, and copies a pattern into another container. A copy is created by kind
 * and then given the properties of the original, so nothing but kind and properties is carried
 * over. Callers get the factory from an object of the drawing, through that object's container.
 */
#include "drawing/Pattern.h"

#include "model/Drawing.h"
#include "model/Face.h"

namespace host {

namespace {

template <class Interface, KOVDrwPatternKind kind>
class Pattern final : public Feature, public Interface
{
    KOV_ELEMENT(Pattern, Feature, "DrwPattern");

    KOVDrwPatternKind GetKind() const override { return kind; }
    const KOVDrwPatternProperties& GetProperties() const override { return *_properties; }

    KOVResult SetProperties(const KOVDrwPatternProperties& properties) override
    {
        // A zero, NaN, infinite or denormal pitch fails isnormal, so a pitch that is stored can be
        // divided by. The angle may be any finite number, negative or beyond a full turn. A
        // refused call leaves the stored properties as they were.
        if (!std::isfinite(properties.angle) || !std::isnormal(properties.pitch) || properties.pitch < 0)
            return E_INVALIDARG;
        _properties.Edit() = properties;
        return S_OK;
    }

    KOVHandle<KOVRep> BuildRep() override { return {}; }

private:
    Journaled<KOVDrwPatternProperties> _properties{*this};
};

class PatternFactory final : public Face<Drawing>, public KOVIDrwFactory
{
    KOV_FACE(PatternFactory, "DrwDrawing");

    KOVIDrwPattern_var CreatePattern(KOVDrwPatternKind kind) override
    {
        using enum KOVDrwPatternKind;
        switch (kind) {
        case Hatching:
            return Self().Create<Pattern<KOVIDrwHatchingPattern, Hatching>>();
        case Dotting:
            return Self().Create<Pattern<KOVIDrwDottingPattern, Dotting>>();
        case Coloring:
            return Self().Create<Pattern<KOVIDrwColoringPattern, Coloring>>();
        case Motif:
            return Self().Create<Pattern<KOVIDrwMotifPattern, Motif>>();
        }
        // Reached only for a value outside the four enumerators. The empty pointer is what
        // InstanciateForCopy tests before it sets the properties.
        return {};
    }
};

KOV_ADD_FACE(KOVIDrwFactory, PatternFactory);

} // namespace

} // namespace host

KOVIDrwFactory_var KOVAnnViewContAccessTool::GetDrwCont(const KOVBaseUnknown_var& object)
{
    const KOVISpecObject_var spec = object;
    return spec && spec.IsAlive() ? KOVIDrwFactory_var(spec->GetContainer()) : KOVIDrwFactory_var();
}

KOVBaseUnknown* InstanciateForCopy(const KOVISpecObject_var& original, const KOVString& /*name*/,
                                   const KOVIDrwFactory_var& container, const KOVString& interfaceName,
                                   const void* /*associations*/)
{
    const KOVIDrwPattern_var pattern = original;
    if (!pattern || !pattern.IsAlive() || !container)
        return nullptr;
    const KOVIDrwPattern_var copy = container->CreatePattern(pattern->GetKind());
    if (!copy || Failed(copy->SetProperties(pattern->GetProperties())))
        return nullptr;
    KOVBaseUnknown* offered = nullptr;
    if (interfaceName == KOVISpecObject::ClassName())
        offered = KOVISpecObject_var(copy).Get();
    else if (interfaceName == KOVIDrwPattern::ClassName())
        offered = copy.Get();
    // The caller gets a reference of its own, taken while `copy` still holds the pattern. An
    // interface name other than the two above gives null.
    if (offered)
        offered->AddRef();
    return offered;
}
