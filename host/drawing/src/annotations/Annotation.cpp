/*
 * Holds an annotation's position and angle, which are either its own or derived from other
 * elements. A PositionLink or OrientationLink is a child of the annotation; while it exists
 * GetPosition and GetAngle ask it first, and when it is deleted it calls back so that the
 * annotation stores the last value as its own. Leaders are children too and can attach to
 * elements. CanFollow guards new links against loops, which Follows relies on because it walks
 * from annotation to annotation.
 */
#include "annotations/Annotation.h"

#include "annotations/Leader.h"
#include "drawing/Sketch.h"
#include "model/View.h"

#include <algorithm>

namespace host {

/// Keeps its father at a distance from a place on an element. Deleting it frees the annotation.
class PositionLink final : public Feature, public KOVIDrwPositionLink
{
    KOV_ELEMENT(PositionLink, Feature, "DrwPositionLink");

    PositionLink(Attachment attachment, KOVMathVector2D offset)
        : _attachment(*this, std::move(attachment)), _state(*this, {offset})
    {
        DependOn(_attachment->GetElement());
    }

    const Attachment& GetAttachment() const { return *_attachment; }
    KOVMathPoint2D Position() const { return _attachment->Point() + _state->offset; }
    // A free link takes the move as a new offset: with the attachment point at (10, 0), moving to
    // (12, 5) stores (2, 5). In another mode the move is ignored for as long as the linked element
    // is there.
    void MoveTo(KOVMathPoint2D position)
    {
        if (_state->mode == KOVAssLinkMode::Free || !GetLinkedElement())
            _state.Set(&State::offset, position - _attachment->Point());
    }
    /// Follows another element from where its father is now.
    void Retarget(const KOVBaseUnknown_var& element)
    {
        // The place has to be read before the attachment changes, as it depends on the old point.
        // If the point goes from (10, 0) to (30, 0) and the offset was (0, 5), the new offset is
        // (-20, 5) and the annotation stays at (10, 5).
        const KOVMathPoint2D position = Position();
        _attachment.Edit() = _attachment->MovedTo(element);
        _state.Edit().offset = position - _attachment->Point();
        DependOn(element);
    }

    KOVBaseUnknown_var GetLinkedElement() const override
    {
        return _attachment->GetElement().IsAlive() ? _attachment->GetElement() : nullptr;
    }
    KOVAssLinkMode GetLinkMode() const override { return _state->mode; }
    void SetLinkMode(KOVAssLinkMode mode) override { _state.Set(&State::mode, mode); }
    KOVHandle<KOVRep> BuildRep() override { return {}; }

protected:
    // The cast needs the father to be an Annotation, which holds as long as links are created only
    // by one.
    void OnDelete() override { static_cast<Annotation*>(Father())->ForgetPositionLink(); }

private:
    struct State
    {
        KOVMathVector2D offset;
        KOVAssLinkMode mode = KOVAssLinkMode::Free;
    };

    Journaled<Attachment> _attachment;
    Journaled<State> _state;
};

/// Turns its father with a straight element. Deleting it leaves the father as it is turned.
class OrientationLink final : public Feature, public KOVIDrwOrientationLink
{
    KOV_ELEMENT(OrientationLink, Feature, "DrwOrientationLink");

    OrientationLink(KOVIDrwOrientable_var element, KOVAssProjectingMode mode)
        : _element(std::move(element)), _mode(mode)
    {
        DependOn(_element);
    }

    /// Of the sheet, when the element is still there.
    std::optional<double> Angle() const
    {
        const KOVHandle<Element> element = _element;
        if (!_element.IsAlive() || !element)
            return std::nullopt;
        // The element's direction is relative to its view, so the rotation of the view is added:
        // 20 degrees in a view turned by 30 makes 50 on the sheet.
        const View* view = element->OwningView();
        const double viewAngle = view ? view->GetViewToSheetMatrix().Angle() : 0;
        return KOVLineAngle(viewAngle + _element->GetDirection().Angle());
    }

    KOVAssProjectingMode GetMode() const { return _mode; }

    KOVBaseUnknown_var GetLinkedElement() const override { return _element.IsAlive() ? _element : nullptr; }
    KOVHandle<KOVRep> BuildRep() override { return {}; }

protected:
    void OnDelete() override { static_cast<Annotation*>(Father())->ForgetOrientationLink(); }

private:
    const KOVIDrwOrientable_var _element;
    /// Every place of a straight element has its direction; the mode is kept for whoever reads the link.
    const KOVAssProjectingMode _mode;
};

Annotation::Annotation(KOVMathPoint2D position, KOVDrwTextStyle style) : _state(*this, {position, std::move(style)}) {}

// Looks through the position link and the leaders, and on through each annotation found there: if
// A is linked to B and B has a leader on C, A follows C. The orientation link is not considered.
// The recursion ends only if these chains contain no loop.
bool Annotation::Follows(const KOVBaseUnknown_var& element) const
{
    const auto leadsThere = [&](const Attachment& attachment) {
        const KOVHandle<Annotation> next = attachment.GetElement();
        return attachment.GetElement() == element || (next && next->Follows(element));
    };
    if (_state->link && leadsThere(_state->link->GetAttachment()))
        return true;
    return std::ranges::any_of(Leaders(), [&](const KOVHandle<Leader>& leader) {
        return leader->GetAttachment() && leadsThere(*leader->GetAttachment());
    });
}

// The element must be alive and in the same view, and it can be neither this annotation nor a
// leader. An annotation that already follows this one is refused too, since the two positions
// would then depend on each other.
bool Annotation::CanFollow(const KOVBaseUnknown_var& element) const
{
    const KOVIDrwEltInView_var inView = element;
    if (!inView.IsAlive() || inView->GetView() != GetView() || IsEqual(element.Get()) || KOVIDrwLeader_var(element))
        return false;
    const KOVHandle<Annotation> other = element;
    return !other || !other->Follows(this);
}

// Keeps the order of the children. GetLeader numbers the leaders by their place in this list, so
// removing one shifts the numbers of those after it.
std::vector<KOVHandle<Leader>> Annotation::Leaders() const
{
    std::vector<KOVHandle<Leader>> leaders;
    for (const KOVHandle<Leader> child : Children()) {
        if (child)
            leaders.push_back(child);
    }
    return leaders;
}

void Annotation::ForgetPositionLink()
{
    // Read while the link is still set, since GetPosition takes the place from it. Clearing the
    // link first would bring back an outdated stored position.
    const KOVMathPoint2D position = GetPosition();
    State& state = _state.Edit();
    state.position = position;
    state.link = nullptr;
}

void Annotation::ForgetOrientationLink()
{
    // As with the position, the followed angle has to be read before the link is cleared.
    const double angle = GetAngle();
    State& state = _state.Edit();
    state.angle = angle;
    state.orientation = nullptr;
}

// Makes whatever was attached to this annotation follow the replacement instead. Leaders are
// attached anew with the mode they had, and position links are retargeted so that their
// annotations stay where they are. The annotation's own leaders and its own link are left alone.
void Annotation::HandOverFollowers(Annotation& replacement)
{
    const KOVBaseUnknown_var self(this);
    const KOVBaseUnknown_var other(&replacement);
    for (const KOVHandle<Feature>& dependent : Dependents()) {
        if (const KOVHandle<Leader> leader = dependent) {
            if (leader->Father() != this && leader->GetAttachment() && leader->GetAttachment()->GetElement() == self)
                leader->AttachTo(other, leader->GetAttachment()->GetMode());
            continue;
        }
        const KOVHandle<PositionLink> link = dependent;
        const Annotation* follower = link ? static_cast<const Annotation*>(link->Father()) : nullptr;
        // A dependent counts only if it is the link its father uses now and it still aims at this
        // annotation.
        if (follower && follower != this && follower->_state->link == link &&
            link->GetAttachment().GetElement() == self)
            link->Retarget(other);
    }
}

void Annotation::FollowAs(const Annotation& model)
{
    // Gives this annotation the same links as the model, made as new objects of its own. A link
    // whose element this annotation cannot follow is passed over, and the present link then stays.
    if (const KOVHandle<PositionLink>& link = model._state->link; link && CanFollow(link->GetLinkedElement())) {
        KOVDftModelToolbox::DeleteSpec(_state->link);
        const Attachment& attachment = link->GetAttachment();
        // The attachment is the model's but the offset is measured from this annotation's own
        // position, so it does not jump to the model's place.
        const KOVHandle<PositionLink> own = Create<PositionLink>(attachment, GetPosition() - attachment.Point());
        own->SetLinkMode(link->GetLinkMode());
        DependOn(own);
        _state.Edit().link = own;
    }
    // The result is not needed: if the element is refused, the present orientation remains.
    if (const KOVHandle<OrientationLink>& link = model._state->orientation; link && link->GetLinkedElement())
        CreateAssociativeOrientation(link->GetLinkedElement(), link->GetMode());
}

// The link's angle is used while its element is alive; otherwise the stored angle applies.
double Annotation::GetAngle() const
{
    const std::optional<double> followed = _state->orientation ? _state->orientation->Angle() : std::nullopt;
    return followed.value_or(_state->angle);
}

KOVMathPoint2D Annotation::GetPosition() const
{
    return _state->link ? _state->link->Position() : _state->position;
}

void Annotation::SetPosition(KOVMathPoint2D position)
{
    if (!position.IsFinite())
        return;
    // With a link the position is not stored here but handed to the link, which may ignore it, so
    // GetPosition can return something else afterwards.
    if (_state->link)
        _state->link->MoveTo(position);
    else
        _state.Set(&State::position, position);
}

void Annotation::SetAngle(double angle)
{
    // While it turns with an element, the element has the last word.
    if (std::isfinite(angle))
        _state.Set(&State::angle, angle);
}

KOVResult Annotation::CreateAssociativePosition(const KOVBaseUnknown_var& element, double offset, bool keepPlace,
                                                KOVAssPositioningBehavior behavior, KOVAssProjectingMode mode)
{
    // Checked before the old link is deleted, so a refused element leaves the annotation as it
    // was.
    if (IsNull() || !CanFollow(element))
        return E_INVALIDARG;
    KOVDftModelToolbox::DeleteSpec(_state->link);

    // Asking for OnAnnotation with an element that is not an annotation falls back to an ordinary
    // attachment near the present position.
    const KOVIDrwAnnotation_var other = behavior == KOVAssPositioningBehavior::OnAnnotation ? element : nullptr;
    const Attachment attachment = other ? Attachment::AtPositionOf(other) : Attachment(element, GetPosition(), mode);
    // With keepPlace the offset is whatever separates the annotation from the attachment point: at
    // (12, 5) with the point at (10, 0) it is (2, 5). Otherwise the annotation is put outwards
    // from the point at the given distance.
    const KOVHandle<PositionLink> link = Create<PositionLink>(
        attachment, keepPlace ? GetPosition() - attachment.Point() : attachment.Outwards() * OnPaper(offset));
    DependOn(link);
    _state.Edit().link = link;
    return S_OK;
}

// A link whose element is gone is reported as none, although GetPosition still takes the place
// from it.
KOVIDrwPositionLink_var Annotation::GetPositionLink() const
{
    return _state->link && _state->link->GetLinkedElement() ? _state->link : nullptr;
}

KOVResult Annotation::CreateAssociativeOrientation(const KOVBaseUnknown_var& element, KOVAssProjectingMode mode)
{
    const KOVIDrwOrientable_var straight = element;
    if (IsNull() || !straight || !CanFollow(element))
        return E_INVALIDARG;
    // The checks come first here too, so a failed call keeps the old orientation.
    KOVDftModelToolbox::DeleteSpec(_state->orientation);
    const KOVHandle<OrientationLink> link = Create<OrientationLink>(straight, mode);
    DependOn(link);
    State& state = _state.Edit();
    state.orientation = link;
    // So that it keeps this angle should the element go.
    state.angle = link->Angle().value_or(state.angle);
    return S_OK;
}

KOVIDrwOrientationLink_var Annotation::GetOrientationLink() const
{
    return _state->orientation && _state->orientation->GetLinkedElement() ? _state->orientation : nullptr;
}

int Annotation::GetNbLeader() const
{
    return static_cast<int>(Leaders().size());
}

KOVIDrwLeader_var Annotation::GetLeader(int number) const
{
    const KOVList<KOVHandle<Leader>> leaders = Leaders();
    // Numbers start at 1; any number outside the list, including 0, gives null.
    return number >= 1 && number <= leaders.Size() ? leaders[number] : nullptr;
}

KOVMathPoint2D Annotation::GetAnchorPosition(int anchor) const
{
    const Outline outline = GetOutline();
    // The outline must have at least one place, and the departure at least one point.
    return outline.Departure(anchor, outline.Places().front()).front();
}

KOVIDftLeader_var Annotation::AddLeader(int anchor, KOVMathPoint2D end, KOVDrwSymbolType symbol)
{
    // An end point that is not finite creates no leader, and the caller gets null.
    return IsNull() || !end.IsFinite() ? nullptr : Create<Leader>(nullptr, anchor, end, symbol);
}

void Annotation::SetTextStyle(const KOVDrwTextStyle& style)
{
    const auto isSize = [](double size) { return std::isfinite(size) && size > 0; };
    // The style is taken whole or not at all. The sizes must be positive, while the spacing may be
    // zero or negative.
    if (isSize(style.fontSize) && isSize(style.widthRatio) && isSize(style.frameSize) && std::isfinite(style.spacing))
        _state.Set(&State::style, style);
}

KOVMathTransformation2D Annotation::Placement() const
{
    const View* view = OwningView();
    const double viewAngle = view ? view->GetViewToSheetMatrix().Angle() : 0;
    return KOVMathTransformation2D::Placement(GetPosition(), _state->angle - viewAngle,
                                              _state->style.followsViewScale ? 1 : OnPaper(1));
}

KOVDescription Annotation::DescribePlace(KOVDescription description) const
{
    // The two lists run in parallel: entry n of each belongs to the same leader.
    std::vector<KOVMathPoint2D> ends;
    KOVDescribedValue::List attached;
    for (const KOVHandle<Leader>& leader : Leaders()) {
        ends.push_back(leader->GetEndPoint());
        attached.emplace_back(static_cast<bool>(leader->GetAttachedElement()));
    }
    description.Add("at", GetPosition()).Add("leaders", ends).Add("attached", attached);
    if (const double angle = KOVToDegrees(GetAngle()); std::abs(angle) > KOVMathAngleTolerance)
        description.Add("angle", angle);
    if (const KOVIDrwPositionLink_var link = GetPositionLink())
        description.Add("link", link->GetLinkMode() == KOVAssLinkMode::Rigid ? "rigid" : "free");
    if (const KOVIDrwOrientationLink_var link = GetOrientationLink())
        description.Add("orientedBy", KOVDescribedName(link->GetLinkedElement()));
    return description;
}

void Annotation::Draw(KOV2DBagRep& bag) const
{
    DrawBody(bag);
    bag.AddChild(_childReps);
}

} // namespace host

bool IsLinkedWithAssocElt(const KOVIDrwAnnotation_var& first, const KOVIDrwAnnotation_var& second)
{
    const KOVHandle<host::Annotation> a = first;
    const KOVHandle<host::Annotation> b = second;
    // The relation is tested both ways, so the order of the arguments does not matter. Two
    // annotations that merely follow the same third element are not linked, and a null argument
    // gives false.
    return a && b && (a->Follows(b) || b->Follows(a));
}

KOVResult KOVDrwAnnotationServices::CreateAssociativePosition(const KOVIDrwAnnotation_var& annotation,
                                                              const KOVBaseUnknown_var& element, bool keepPlace,
                                                              KOVAssPositioningBehavior behavior,
                                                              KOVAssProjectingMode mode)
{
    if (!annotation)
        return E_INVALIDARG;
    const KOVResult result = annotation->CreateAssociativePosition(element, 0, keepPlace, behavior, mode);
    // The link mode is set only after success. The element was then accepted as alive, so
    // GetPositionLink returns the link just made.
    if (const KOVIHuxAnnotationEditor_var editor = annotation; editor && Succeeded(result))
        annotation->GetPositionLink()->SetLinkMode(editor->GetDefaultLinkMode());
    return result;
}
