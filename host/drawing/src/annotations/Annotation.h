#pragma once

#include "annotations/Outline.h"
#include "drawing/Leader.h"
#include "drawing/TextProperties.h"
#include "model/Element.h"

namespace host {

class Leader;
class OrientationLink;
class PositionLink;

/// What texts, balloons and tables share: a position that may follow an element, a text style, and leaders. A kind of
/// annotation says what its body looks like.
class Annotation : public Element,
                   public KOVIDrwAnnotation,
                   public KOVIHuxAnnotationEditor,
                   public KOVIDrwEltWithLeader,
                   public KOVIDftElementWithLeader,
                   public KOVIDrwTextProperties,
                   public KOVIDrwMarkupable
{
    KOV_ELEMENT(Annotation, Element, "DrwAnnotation");

    virtual Outline GetOutline() const = 0;

    /// Whether its position or a leader's end depends on that element, however indirectly.
    bool Follows(const KOVBaseUnknown_var& element) const;
    /// Whether it could be made to follow that element.
    bool CanFollow(const KOVBaseUnknown_var& element) const;
    std::vector<KOVHandle<Leader>> Leaders() const;
    /// Leaves it where it is.
    void ForgetPositionLink();
    /// Leaves it as it is turned.
    void ForgetOrientationLink();
    /// Makes the annotations whose position or leaders follow this one follow `replacement` instead, from where they
    /// are now, as when one is remade as another.
    void HandOverFollowers(Annotation& replacement);
    /// Follows what that one follows, at the same kind of place and in the same mode, from where it is now; turns
    /// with what turns that one.
    void FollowAs(const Annotation& model);

    KOVMathPoint2D GetPosition() const override;
    void SetPosition(KOVMathPoint2D position) override;
    double GetAngle() const override;
    void SetAngle(double angle) override;
    KOVResult CreateAssociativePosition(const KOVBaseUnknown_var& element, double offset, bool keepPlace,
                                        KOVAssPositioningBehavior behavior, KOVAssProjectingMode mode) override;
    KOVIDrwPositionLink_var GetPositionLink() const override;
    KOVResult CreateAssociativeOrientation(const KOVBaseUnknown_var& element, KOVAssProjectingMode mode) override;
    KOVIDrwOrientationLink_var GetOrientationLink() const override;
    KOVAssLinkMode GetDefaultLinkMode() const override { return _state->defaultLinkMode; }
    KOVAssLinkMode GetRigidLinkMode() const override { return KOVAssLinkMode::Rigid; }
    void SetDefaultLinkMode(KOVAssLinkMode mode) override { _state.Set(&State::defaultLinkMode, mode); }

    int GetNbLeader() const override;
    KOVIDrwLeader_var GetLeader(int number) const override;
    KOVMathPoint2D GetAnchorPosition(int anchor) const override;
    KOVIDftLeader_var AddLeader(int anchor, KOVMathPoint2D end, KOVDrwSymbolType symbol) override;

    void Refresh() override { Element::Refresh(); }
    KOVDrwTextStyle GetTextStyle() const override { return _state->style; }
    /// A style with a size that is not finite and positive is ignored.
    void SetTextStyle(const KOVDrwTextStyle& style) override;

protected:
    explicit Annotation(KOVMathPoint2D position, KOVDrwTextStyle style = {});

    /// From its own axes, which stand at its position and are in millimetres of the sheet, to the view.
    KOVMathTransformation2D Placement() const;
    /// In the view's coordinates.
    virtual void DrawBody(KOV2DBagRep& bag) const = 0;
    /// Adds "at" and, for each leader, its end to "leaders" and whether it is attached to "attached"; then "angle"
    /// unless it is 0, "link" for a position link, and "orientedBy" for an orientation link.
    KOVDescription DescribePlace(KOVDescription description) const;

    void Draw(KOV2DBagRep& bag) const final;
    KOV2DBagRep* BagOfChildren() final { return _childReps.Get(); }

private:
    struct State
    {
        KOVMathPoint2D position;
        KOVDrwTextStyle style;
        double angle = 0;
        KOVAssLinkMode defaultLinkMode = KOVAssLinkMode::Free;
        KOVHandle<PositionLink> link;
        KOVHandle<OrientationLink> orientation;
    };

    Journaled<State> _state;
    KOVHandle<KOV2DBagRep> _childReps = KOVMake<KOV2DBagRep>();
};

} // namespace host
