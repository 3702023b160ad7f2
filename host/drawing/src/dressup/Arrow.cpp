/*
 * Draws a straight arrow from a fixed tail to a head that may follow an element of the same view.
 * The factory method checks the points, decides whether the head gets an attachment and hands both
 * to the new element. From then on the head is asked of the attachment whenever the arrow is drawn
 * or described, and the stored head counts just when there is no attachment.
 */
#include "annotations/Attachment.h"
#include "annotations/DraftingFactory.h"
#include "annotations/LeaderSymbols.h"
#include "drawing/Leader.h"
#include "model/Element.h"

namespace host {

namespace {

class Arrow final : public Element, public KOVIDftArrow
{
    KOV_ELEMENT(Arrow, Element, "DftArrow");

    Arrow(KOVMathPoint2D tail, KOVMathPoint2D head, std::optional<Attachment> attachment)
        : _tail(tail), _head(head), _attachment(std::move(attachment))
    {}

    KOVMathPoint2D GetTail() const override { return _tail; }
    KOVMathPoint2D GetHead() const override { return _attachment ? _attachment->Point() : _head; }
    KOVBaseUnknown_var GetAttachedElement() const override
    {
        const KOVBaseUnknown_var element = _attachment ? _attachment->GetElement() : nullptr;
        return element.IsAlive() ? element : nullptr;
    }

    KOVDescription Describe() const override
    {
        return KOVDescription{"arrow"}
            .Add("from", GetTail())
            .Add("to", GetHead())
            .Add("attached", GetAttachedElement().IsAlive());
    }

protected:
    void OnCreated() override
    {
        Element::OnCreated();
        if (_attachment)
            DependOn(_attachment->GetElement());
    }

    void Draw(KOV2DBagRep& bag) const override
    {
        const KOVMathPoint2D head = GetHead();
        // Runs from the head to the tail, so the symbol's placement is turned back along the
        // shaft: tail (0, 0) and head (10, 0) give (-10, 0), an angle of half a turn. An attached
        // head can come to lie on the tail after creation, and then there is no angle to draw
        // with.
        const KOVMathVector2D back = _tail - head;
        if (back.IsZero())
            return;
        bag.Add<KOV2DLineRep>(_tail, head);
        DrawLeaderSymbol(bag, KOVDrwSymbolType::FilledArrow,
                         KOVMathTransformation2D::Placement(head, back.Angle(), OnPaper(1)));
    }

private:
    const KOVMathPoint2D _tail;
    const KOVMathPoint2D _head;
    const std::optional<Attachment> _attachment;
};

} // namespace

KOVIDftArrow_var DraftingFactory::CreateArrow(KOVMathPoint2D tail, KOVMathPoint2D head,
                                              const KOVBaseUnknown_var& element)
{
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    // The finite tests are needed beside the bounds, since a NaN compares false with any bound and
    // would pass.
    if (Self().IsLocked() || !tail.IsFinite() || !head.IsFinite() || tail.AsVector().Norm() > bound ||
        head.AsVector().Norm() > bound || tail.DistanceTo(head) <= GetDrwTolerance(KOVDrwTolerance::Length))
        return {};
    std::optional<Attachment> attachment;
    const KOVIDrwEltInView_var inView = element;
    // An element that is missing or stands in another view does not stop the creation; the arrow
    // then keeps the head as given.
    if (inView.IsAlive() && Self().IsEqual(inView->GetView().Get()))
        attachment.emplace(element, head, KOVAssProjectingMode::Nearest);
    return Self().Create<Arrow>(tail, head, std::move(attachment));
}

} // namespace host
