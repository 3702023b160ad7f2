/*
 * Makes balloons, which are texts centred in a fixed circle with a leader to the thing they name,
 * and can show a parameter's value in place of plain text. The factory creates the balloon first
 * and then adds its leader, whose end symbol comes from the current style.
 */
#include "annotations/DraftingFactory.h"
#include "annotations/Text.h"
#include "drawing/Defaults.h"

namespace host {

namespace {

class Balloon final : public Text, public KOVIDftBalloon
{
    KOV_ELEMENT(Balloon, Text, "DftBalloon");

    Balloon(KOVMathPoint2D position, const KOVUnicodeString& text)
        : Text(position, text, {.anchor = KOVDrwAnchorPoint::MiddleCenter, .frame = KOVDrwFrameType::FixedCircle})
    {}

    void LinkToParameter(const KOVILurParm_var& parameter) override
    {
        // The dependency is set up first and the notice goes out last, when the content already
        // shows the parameter.
        DependOn(parameter);
        _content.Edit() = LinkedString::Showing(parameter);
        Publish(KOVDrwTextNotifUpdate::Origin::LinkChanged);
    }
    KOVILurParm_var GetLinkedParameter() const override { return _content->GetParameter(); }

    KOVDescription Describe() const override
    {
        return DescribeAs("balloon").Add("linked", static_cast<bool>(GetLinkedParameter()));
    }
};

} // namespace

KOV_ADD_FACE(KOVIDftAnnotationFactory, DraftingFactory);

KOVIDftBalloon_var DraftingFactory::CreateBalloon(KOVMathPoint2D anchor, KOVMathPoint2D position,
                                                  const KOVUnicodeString& text)
{
    // Checked before anything is created, so a refused call leaves the drawing as it was.
    if (!anchor.IsFinite() || !position.IsFinite() || Self().IsLocked())
        return {};
    const KOVHandle<Balloon> balloon = Self().Create<Balloon>(position, text);
    balloon->AddLeader(KOVLeaderAnchor::Radial, anchor, LeaderSymbolOf("Balloon"));
    return balloon;
}

KOVDrwSymbolType LeaderSymbolOf(const KOVUnicodeString& styleKind)
{
    const KOVIDftStyle_var style = KOVDrwAnnotationServices::GetCurrentStyle(styleKind);
    const KOVUnicodeString symbol = style ? style->GetParameter("Leader.Symbol").value_or("") : "";
    // A name that matches no symbol becomes Unspecified, so callers need not handle a missing one.
    return GetSymbolTypeFromStandardEnum(symbol).value_or(KOVDrwSymbolType::Unspecified);
}

} // namespace host
