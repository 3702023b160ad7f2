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

class Thread final : public Element, public KOVIDrwThread, public KOVIPathObjectOwner
{
    KOV_ELEMENT(Thread, Element, "DrwThread");

    struct Shape
    {
        KOVMathPoint2D centre;
        double radius = 0;
    };

    Thread(KOVMathPoint2D centre, double radius, bool tap = false, KOVBaseUnknown_var reference = {})
        : _shape(*this, {centre, radius}), _tap(tap), _reference(std::move(reference))
    {
        DependOn(_reference);
    }

    KOVMathPoint2D GetCenter() const override { return _shape->centre; }
    double GetRadius() const override { return _shape->radius; }
    bool IsTap() const override { return _tap; }
    KOVBaseUnknown_var GetReference() const override
    {
        return _reference.IsAlive() ? _reference : KOVBaseUnknown_var();
    }
    KOVISpecObject_var Get3DSpecification() const override { return _specification.Get(); }

    void Declare(const KOVDrwGeneration::ThreadSpecification& specification)
    {
        _specification = Create<ThreadSpecification>(specification).Get();
    }

    KOVIPathObject_var GetPathObjectAt(KOVMathPoint2D /*sheetPoint*/) override { return Circle(); }

    KOVIPathObject_var Circle()
    {
        if (!_circle) {
            // Pointing at an element is no change to the drawing.
            const KOVUndoJournal::Suspension unrecorded(*GetDrawing()->Journal());
            _circle = Create<ThreadCircle>().Get();
        }
        return _circle.Get();
    }

    KOVDescription Describe() const override
    {
        return KOVDescription{"thread"}.Add("centre", GetCenter()).Add("radius", GetRadius());
    }

protected:
    void Draw(KOV2DBagRep& bag) const override
    {
        bag.Add<KOV2DCurveRep>(KOVMathArc2D::Between(GetCenter(), GetRadius(), openTo, openFrom));
    }

private:
    Journaled<Shape> _shape;
    bool _tap;
    KOVBaseUnknown_var _reference;
    KOVWeak<ThreadSpecification> _specification;
    KOVWeak<ThreadCircle> _circle;
};

Thread* ThreadOf(const KOVIDrwThread_var& thread)
{
    return thread.IsAlive() ? dynamic_cast<Thread*>(thread->GetImpl()) : nullptr;
}

} // namespace

KOVIDrwThread_var AnnotationFactory::CreateThread(KOVMathPoint2D centre, double radius)
{
    const double bound = GetDrwTolerance(KOVDrwTolerance::Infinite);
    if (!(radius > GetDrwTolerance(KOVDrwTolerance::Length) && radius < bound && centre.AsVector().Norm() < bound))
        return {};
    return Self().Create<Thread>(centre, radius);
}

} // namespace host

KOVIPathObject_var KOVDrwThreadServices::GetPathObject(const KOVIDrwThread_var& thread, const KOVString& name)
{
    host::Thread* const element = host::ThreadOf(thread);
    return element && name == ThreadCircle ? element->Circle() : KOVIPathObject_var();
}

void KOVDrwGeneration::DeclareThreadSpecification(const KOVIDrwThread_var& thread,
                                                  const ThreadSpecification& specification)
{
    if (host::Thread* const element = host::ThreadOf(thread))
        element->Declare(specification);
}
