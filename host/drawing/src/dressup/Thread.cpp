/*
 * Draws threads and taps as a three-quarter circle whose gap can be turned by a reference. A
 * thread either stands free with its own centre and radius or follows a circle of its view, from
 * which its radius is derived. Dimensions do not use the open arc but a separate full circle,
 * created on first request and fed from the thread's current centre and radius. The service
 * functions at the end reach the element behind an interface handle to get that circle or to
 * attach a 3D specification.
 */
#include "drawing/DressUp.h"
#include "drawing/Generated.h"
#include "drawing/Sketch.h"
#include "model/AnnotationFactory.h"
#include "model/Drawing.h"
#include "visualisation/PathObject.h"

namespace host {

namespace {

/// The gap of the drawn circle, counter-clockwise from the x axis of the view.
constexpr double openFrom = 0;
// Also the width of the gap: with a reference, this quarter turn is added to the reference's
// angle.
constexpr double openTo = KOVTwoPi / 4;

class ThreadSpecification final : public Feature, public KOVIThreadSpecification
{
    KOV_HOST_CLASS(ThreadSpecification, Feature);

    explicit ThreadSpecification(KOVDrwGeneration::ThreadSpecification declared) : _declared(std::move(declared)) {}

    KOVUnicodeString GetDesignation() const override { return _declared.designation; }
    KOVUnicodeString GetDescription() const override { return _declared.description; }
    bool IsDescriptionShown() const override { return _declared.descriptionShown; }
    /// It is 3D, and shows nothing in a view.
    KOVHandle<KOVRep> BuildRep() override { return {}; }

private:
    KOVDrwGeneration::ThreadSpecification _declared;
};

/// The whole circle of a thread, which dimensions measure.
class ThreadCircle final : public Element, public KOVIPathObject, public PUXCircle2D
{
    KOV_ELEMENT(ThreadCircle, Element, "DrwThreadCircle");

    const KOVMathCurve2D& GetCurve() const override
    {
        // Takes the radius that is drawn, not that of the circle the thread was put on. Once the
        // owner is gone, the last circle is kept.
        if (const KOVIDrwThread_var owner = Father(); owner.IsAlive())
            _circle = KOVMathArc2D{owner->GetCenter(), owner->GetRadius()};
        return _circle;
    }

    std::vector<KOVBaseUnknown_var> GetPath() const override { return {Father(), GetImpl()}; }
    KOVDescription Describe() const override { return {}; }

protected:
    void OnCreated() override { DependOn(Father()); }

private:
    mutable KOVMathCurve2D _circle;
};

/// How much larger than its circle a tap's drawn circle is, and how much smaller a thread's.
constexpr double threadDepth = 0.85;

/// The centre of a reference point or circle, or the direction of a reference line, as an angle from the x axis of the
/// view; nothing when it gives none.
std::optional<double> OpeningAngle(const KOVBaseUnknown_var& reference, KOVMathPoint2D centre)
{
    // A line gives its own direction from start to end, wherever it lies; the centre matters just
    // for points and circles.
    if (const PUXLine2D_var line = reference; line.IsAlive())
        return (line->GetSegment().end - line->GetSegment().start).Angle();
    std::optional<KOVMathPoint2D> target;
    if (const PUXPoint2D_var point = reference; point.IsAlive())
        target = point->GetPoint();
    else if (const PUXCircle2D_var circle = reference; circle.IsAlive())
        target = circle->GetArc().centre;
    // A target on the centre has no angle, and the caller then uses the default opening.
    if (!target || target->DistanceTo(centre) <= GetDrwTolerance(KOVDrwTolerance::Length))
        return std::nullopt;
    return (*target - centre).Angle();
}

class Thread final : public Element, public KOVIDrwThread, public KOVIPathObjectOwner
{
    KOV_ELEMENT(Thread, Element, "DrwThread");

    struct Shape
    {
        KOVMathPoint2D centre;
        double radius = 0;
    };

    // The radius is taken as it is drawn; the depth factor is applied just to threads on a circle.
    Thread(KOVMathPoint2D centre, double radius) : _shape(*this, {centre, radius}), _tap(false) {}
    Thread(KOVBaseUnknown_var circle, KOVBaseUnknown_var reference, bool tap, const Shape& shape)
        : _shape(*this, shape), _tap(tap), _circle(std::move(circle)), _reference(std::move(reference))
    {
        DependOn(_circle);
        DependOn(_reference);
    }

    KOVMathPoint2D GetCenter() const override { return GetShape().centre; }
    double GetRadius() const override { return GetShape().radius; }
    bool IsTap() const override { return _tap; }
    // A circle that is gone is returned as an empty handle, so callers need test just the handle.
    KOVBaseUnknown_var GetCircle() const override { return _circle.IsAlive() ? _circle : KOVBaseUnknown_var(); }
    KOVBaseUnknown_var GetReference() const override
    {
        return _reference.IsAlive() ? _reference : KOVBaseUnknown_var();
    }
    KOVListValKOVISpecObject_var GetAssociatedElements() const override
    {
        KOVListValKOVISpecObject_var elements;
        for (const KOVISpecObject_var element : {GetCircle(), GetReference()}) {
            if (element)
                elements.Append(element);
        }
        return elements;
    }
    KOVISpecObject_var Get3DSpecification() const override { return _specification.Get(); }

    void Declare(const KOVDrwGeneration::ThreadSpecification& specification)
    {
        // The thread keeps a weak pointer, so it does not hold the specification alive; a further
        // declaration makes the thread point to the new one.
        _specification = Create<ThreadSpecification>(specification).Get();
    }

    // There is one object to refer to, so the place pointed at makes no difference.
    KOVIPathObject_var GetPathObjectAt(KOVMathPoint2D /*sheetPoint*/) override { return WholeCircle(); }

    KOVIPathObject_var WholeCircle()
    {
        if (!_wholeCircle) {
            // Pointing at an element is no change to the drawing.
            const KOVUndoJournal::Suspension unrecorded(*GetDrawing()->Journal());
            _wholeCircle = Create<ThreadCircle>().Get();
        }
        return _wholeCircle.Get();
    }

    KOVDescription Describe() const override
    {
        KOVDescription description{"thread"};
        description.Add("centre", GetCenter()).Add("radius", GetRadius()).Add("tap", _tap);
        if (const KOVBaseUnknown_var reference = GetReference())
            description.Add("reference", KOVDescribedName(reference));
        return description;
    }

    /// The drawn circle of a thread on that circle.
    static Shape On(const KOVMathArc2D& circle, bool tap)
    {
        // A circle of radius 10 gives a drawn radius of about 11.76 for a tap, outside it, and of
        // 8.5 for a thread, inside it.
        return {circle.centre, tap ? circle.radius / threadDepth : circle.radius * threadDepth};
    }

protected:
    void Draw(KOV2DBagRep& bag) const override
    {
        const Shape shape = GetShape();
        const double from = OpeningAngle(GetReference(), shape.centre).value_or(openFrom);
        // The arc runs counter-clockwise from the end of the gap round to its start. Without a
        // reference it goes from 90 degrees to 360, leaving the first quarter open; a reference at
        // 90 degrees leaves 90 to 180 open.
        bag.Add<KOV2DCurveRep>(KOVMathArc2D::Between(shape.centre, shape.radius, from + openTo, from));
    }

private:
    /// While its circle stands it follows it; else it stays where it last was.
    Shape GetShape() const
    {
        // The radius is worked out again from the circle each time, so a changed circle shows at
        // the next request.
        if (const PUXCircle2D_var circle = GetCircle())
            return On(circle->GetArc(), _tap);
        return *_shape;
    }

    Journaled<Shape> _shape;
    bool _tap;
    KOVBaseUnknown_var _circle;
    KOVBaseUnknown_var _reference;
    KOVWeak<ThreadSpecification> _specification;
    KOVWeak<ThreadCircle> _wholeCircle;
};

Thread* ThreadOf(const KOVIDrwThread_var& thread)
{
    // The cast gives null for another implementation of the interface, so callers must test the
    // result.
    return thread.IsAlive() ? dynamic_cast<Thread*>(thread->GetImpl()) : nullptr;
}

} // namespace

KOVIDrwThread_var AnnotationFactory::CreateThread(KOVMathPoint2D centre, double radius)
{
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    // Written as a negated whole so that a NaN is refused too: each comparison with it is false,
    // which makes the condition fail.
    if (!(radius > GetDrwTolerance(KOVDrwTolerance::Length) && radius < bound && centre.AsVector().Norm() < bound))
        return {};
    return Self().Create<Thread>(centre, radius);
}

KOVIDrwThread_var AnnotationFactory::CreateThread(const KOVBaseUnknown_var& circle, const KOVBaseUnknown_var& reference,
                                                  int value, KOVDftThreadTypeEnum kind)
{
    const PUXCircle2D_var dressed = circle;
    const KOVIDrwEltInView_var link = circle;
    // The circle must stand in this view, and a value other than 0 is refused. The reference is
    // not tested, and it may be empty.
    if (value != 0 || !dressed.IsAlive() || !link.IsAlive() || !Self().IsEqual(link->GetView().Get()))
        return {};
    // Kinds other than Tap are drawn as a thread, inside the circle.
    const bool tap = kind == KOVDftThreadTypeEnum::Tap;
    const auto shape = Thread::On(dressed->GetArc(), tap);
    if (shape.centre.AsVector().Norm() > GetDrwTolerance(KOVDrwTolerance::Infinite))
        return {};
    return Self().Create<Thread>(circle, reference, tap, shape);
}

} // namespace host

KOVIPathObject_var KOVDrwThreadServices::GetPathObject(const KOVIDrwThread_var& thread, const KOVString& name)
{
    host::Thread* const element = host::ThreadOf(thread);
    // Another name, or a handle with no thread element of this kind behind it, gives an empty
    // result.
    return element && name == ThreadCircle ? element->WholeCircle() : KOVIPathObject_var();
}

void KOVDrwGeneration::DeclareThreadSpecification(const KOVIDrwThread_var& thread,
                                                  const ThreadSpecification& specification)
{
    // Without such an element the declaration has no effect and nothing is reported.
    if (host::Thread* const element = host::ThreadOf(thread))
        element->Declare(specification);
}
