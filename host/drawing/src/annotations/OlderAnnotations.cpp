#include "drawing/Migration.h"

#include "annotations/Datums.h"
#include "annotations/Leader.h"
#include "annotations/Roughness.h"
#include "annotations/Text.h"
#include "drawing/DimensionCreation.h"
#include "model/View.h"
#include "system/Dictionary.h"

#include <map>

namespace host {

namespace {

// They are texts that were kept as such.
const bool derived = KOVDictionary::DeriveLateType("DrwBalloon", "DrwText") &&
                     KOVDictionary::DeriveLateType("DrwDatumTarget", "DrwText") &&
                     KOVDictionary::DeriveLateType("DrwRough", "DrwText");

std::map<KOVString, KOVDrwOlderAnnotations::Maker>& Makers()
{
    static std::map<KOVString, KOVDrwOlderAnnotations::Maker> makers;
    return makers;
}

/// What every older kind keeps when it is remade, beside its content: its direction, its leaders and what it follows.
/// Whatever followed the old one follows the current one.
void CarryPlace(Annotation& old, Annotation& current)
{
    current.SetAngle(old.GetAngle());
    Leader::CopyLeaders(old, current);
    current.FollowAs(old);
    old.HandOverFollowers(current);
    current.Update();
}

/// What the older kinds that were texts keep besides: their lettering. The frame is the current kind's.
void Carry(Text& old, Annotation& current)
{
    KOVDrwTextStyle style = old.GetTextStyle();
    const KOVDrwTextStyle& own = current.GetTextStyle();
    style.anchor = own.anchor;
    style.frame = own.frame;
    style.frameSize = own.frameSize;
    current.SetTextStyle(style);
    CarryPlace(old, current);
}

class OldBalloon final : public Text, public KOVIDftBalloon, public KOVIDrwMigrate
{
    KOV_ELEMENT(OldBalloon, Text, "DrwBalloon");

    OldBalloon(KOVMathPoint2D position, const KOVUnicodeString& text)
        : Text(position, text, {.anchor = KOVDrwAnchorPoint::MiddleCenter, .frame = KOVDrwFrameType::Circle})
    {}

    void LinkToParameter(const KOVILurParm_var& parameter) override
    {
        DependOn(parameter);
        _content.Edit() = LinkedString::Showing(parameter);
    }
    KOVILurParm_var GetLinkedParameter() const override { return _content->GetParameter(); }

    KOVResult Migrate(const KOVInterfaceId& to, KOVBaseUnknown_var& migrated) override
    {
        const KOVIDftAnnotationFactory_var factory = GetView();
        if (IsNull() || std::string_view(to.name) != KOVIDftBalloon::ClassName() || !factory)
            return E_INVALIDARG;
        const KOVIDftBalloon_var balloon = factory->CreateBalloon(GetPosition(), GetPosition(), GetString());
        if (!balloon)
            return E_FAIL;
        if (const KOVILurParm_var parameter = GetLinkedParameter())
            balloon->LinkToParameter(parameter);
        Carry(*this, *KOVHandle<Text>(balloon));
        migrated = balloon;
        return S_OK;
    }

    KOVDescription Describe() const override
    {
        return DescribeAs("balloon").Add("linked", static_cast<bool>(GetLinkedParameter())).Add("old", true);
    }
};

class OldDatumTarget final : public Text, public KOVIDftDatumTarget, public KOVIDrwMigrate
{
    KOV_ELEMENT(OldDatumTarget, Text, "DrwDatumTarget");

    OldDatumTarget(KOVMathPoint2D position, const KOVUnicodeString& name)
        : Text(position, name,
               {.fontSize = 2.5, .anchor = KOVDrwAnchorPoint::MiddleCenter, .frame = KOVDrwFrameType::Circle}),
          _state(*this, {})
    {}

    KOVUnicodeString GetUpperText() const override { return _state->upper; }
    void SetUpperText(const KOVUnicodeString& text) override { _state.Set(&State::upper, text); }
    KOVUnicodeString GetLowerText() const override { return GetString(); }
    void SetLowerText(const KOVUnicodeString& text) override { SetString(text); }
    int GetContactAreaType() const override { return static_cast<int>(_state->contact); }
    KOVResult SetContactAreaType(int type) override
    {
        if (type != static_cast<int>(KOVDftContactArea::LineOrPoint) &&
            type != static_cast<int>(KOVDftContactArea::Circular))
            return E_INVALIDARG;
        _state.Set(&State::contact, KOVDftContactArea(type));
        return S_OK;
    }
    /// This kind knew no square areas.
    std::vector<int> GetContactAreaTypes() const override
    {
        return {static_cast<int>(KOVDftContactArea::LineOrPoint), static_cast<int>(KOVDftContactArea::Circular)};
    }

    KOVResult Migrate(const KOVInterfaceId& to, KOVBaseUnknown_var& migrated) override
    {
        const KOVIAnnFactory_var factory = GetView();
        KOVIDftDatumTarget_var target;
        if (IsNull() || std::string_view(to.name) != KOVIDftDatumTarget::ClassName() || !factory)
            return E_INVALIDARG;
        if (Failed(factory->CreateDatumTarget(GetPosition(), GetPosition(), target)) || !target)
            return E_FAIL;
        target->SetUpperText(GetUpperText());
        target->SetLowerText(GetLowerText());
        target->SetContactAreaType(GetContactAreaType());
        Carry(*this, *KOVHandle<DatumTarget>(target));
        migrated = target;
        return S_OK;
    }

    KOVDescription Describe() const override
    {
        return DescribeAs("datumTarget")
            .Add("upper", GetUpperText())
            .Add("lower", GetLowerText())
            .Add("contact", GetContactAreaType())
            .Add("old", true);
    }

private:
    struct State
    {
        KOVUnicodeString upper;
        KOVDftContactArea contact = KOVDftContactArea::LineOrPoint;
    };

    Journaled<State> _state;
};

/// A roughness symbol that was kept as a text: its value, if any, and where it stands.
class OldRoughness final : public Text, public KOVIDrwMigrate
{
    KOV_ELEMENT(OldRoughness, Text, "DrwRough");

    OldRoughness(KOVMathPoint2D position, const KOVUnicodeString& value)
        : Text(position, value, {.fontSize = 2.5, .anchor = KOVDrwAnchorPoint::BottomLeft})
    {}

    /// The value becomes the new symbol's maximum.
    KOVResult Migrate(const KOVInterfaceId& to, KOVBaseUnknown_var& migrated) override
    {
        const KOVIDftAnnotationFactory_var factory = GetView();
        if (IsNull() || std::string_view(to.name) != KOVIDftRough::ClassName() || !factory)
            return E_INVALIDARG;
        const KOVHandle<Roughness> roughness = factory->CreateRoughness(GetPosition());
        if (!roughness)
            return E_FAIL;
        roughness->SetText(DftRoughnessText::Max, GetString());
        CarryPlace(*this, *roughness);
        migrated = KOVIDftRough_var(roughness);
        return S_OK;
    }

    KOVDescription Describe() const override { return DescribeAs("roughness").Add("old", true); }
};

template <class Kind>
KOVISpecObject_var Make(const KOVIView_var& view, KOVMathPoint2D position, const KOVUnicodeString& text)
{
    View* owner = dynamic_cast<View*>(view.Get() ? view->GetImpl() : nullptr);
    return owner && !owner->IsLocked() && position.IsFinite() ? owner->Create<Kind>(position, text) : nullptr;
}

const bool added = KOVDrwOlderAnnotations::AddKind("balloon", &Make<OldBalloon>) &&
                   KOVDrwOlderAnnotations::AddKind("datum-target", &Make<OldDatumTarget>) &&
                   KOVDrwOlderAnnotations::AddKind("roughness", &Make<OldRoughness>);

} // namespace

} // namespace host

bool KOVDrwOlderAnnotations::AddKind(const KOVString& kind, Maker maker)
{
    return maker && host::Makers().emplace(kind, maker).second;
}

std::vector<KOVString> KOVDrwOlderAnnotations::Kinds()
{
    std::vector<KOVString> kinds;
    for (const auto& [kind, maker] : host::Makers())
        kinds.push_back(kind);
    return kinds;
}

KOVISpecObject_var KOVDrwOlderAnnotations::Create(const KOVString& kind, const KOVIView_var& view,
                                                  KOVMathPoint2D position, const KOVUnicodeString& text)
{
    const auto entry = host::Makers().find(kind);
    return entry == host::Makers().end() || !view.IsAlive() ? nullptr : entry->second(view, position, text);
}
