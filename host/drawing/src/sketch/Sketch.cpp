/*
 * Backs the points and curves sketched in a view, and creates them. A curve derives its start, end
 * and centre from its geometry, hands out a sketched point that lies there if the view has one,
 * and otherwise a vertex that it keeps for later requests. WireframeFactory chooses the curve
 * class from the shape of the geometry. WireFactory passes free pieces of geometry through that
 * factory and then takes them out of their container.
 */
#include "drawing/Constraint.h"
#include "model/Face.h"
#include "model/View.h"
#include "sketch/Geometry.h"

namespace host {

namespace {

/// Makes geometry the user's own, which may be construction geometry.
template <class Geometry>
class Sketched : public Geometry, public KOVI2DProperties
{
public:
    using Geometry::Geometry;

    Kind GetKind() const override { return *_kind; }
    void SetKind(Kind kind) override
    {
        // Edit() is reached only on a real change, so setting the same kind twice leaves the
        // journaled value alone.
        if (kind != *_kind)
            _kind.Edit() = kind;
    }

    KOVDescription Describe() const override
    {
        KOVDescription description = Geometry::Describe();
        // The entry is written for construction geometry alone; its absence means the standard
        // kind.
        if (*_kind == Kind::Construction)
            description.Add("construction", true);
        return description;
    }

protected:
    KOVGraphicAttributeSet DefaultAttributes() const override
    {
        if (*_kind == Kind::Construction)
            return {KOVColors::Construction, KOVLineType::SmallDotted, KOVThickness::Thin};
        return Geometry::DefaultAttributes();
    }

private:
    Journaled<Kind> _kind{*this, Kind::Standard};
};

class SketchPoint final : public Sketched<PointElement>, public KOVI2DPoint
{
    KOV_ELEMENT(SketchPoint, PointElement, "2DPoint");

    using Sketched::Sketched;

    KOVResult SetPoint(KOVMathPoint2D point) override
    {
        if (!point.IsFinite())
            return E_INVALIDARG;
        _point.Edit() = point;
        return S_OK;
    }
};

enum class Place
{
    Start,
    End,
    Centre
};

// Finds a place on a curve from its geometry alone. A closed curve has no start or end, and only
// arcs and ellipses have a centre: a segment gives two ends and no centre, a full ellipse gives a
// centre and no ends.
std::optional<KOVMathPoint2D> Locate(const KOVMathCurve2D& curve, Place place)
{
    if (place != Place::Centre)
        return curve.IsClosed() ? std::nullopt
                                : std::optional(place == Place::Start ? curve.StartPoint() : curve.EndPoint());
    if (const auto* arc = curve.As<KOVMathArc2D>())
        return arc->centre;
    const auto* ellipse = curve.As<KOVMathEllipse2D>();
    return ellipse ? std::optional(ellipse->centre) : std::nullopt;
}

/// The point that a curve lends where none was sketched.
class Vertex final : public KOVI2DPoint, public KOVIDrwEltInView
{
    KOV_HOST_CLASS(Vertex, KOVBaseUnknown);

    Vertex(CurveElement* curve, Place place) : _curve(curve), _place(place) {}

    // The vertex lives only as long as its curve, even if a caller still holds it.
    bool IsNull() const override { return !_curve || _curve->IsNull(); }
    KOVIView_var GetView() const override { return _curve ? _curve->GetView() : nullptr; }
    KOVMathPoint2D GetPoint() const override
    {
        // Worked out at each call, so the vertex follows its curve. A default point stands in when
        // the curve is gone or no longer has the place, as when an arc has since been closed.
        return _curve ? Locate(_curve->GetCurve(), _place).value_or(KOVMathPoint2D()) : KOVMathPoint2D();
    }
    // A vertex stores no position that could be changed; the curve has to be changed instead.
    KOVResult SetPoint(KOVMathPoint2D) override { return E_FAIL; }

private:
    // The curve holds its vertices in _vertices, so a strong reference back would keep both alive
    // for good.
    KOVWeak<CurveElement> _curve;
    Place _place;
};

class SketchCurve : public Sketched<CurveElement>, public virtual KOVI2DCurve
{
    KOV_ELEMENT(SketchCurve, CurveElement, "2DCurve");

    using Sketched::Sketched;

    KOVResult SetCurve(const KOVMathCurve2D& curve) override
    {
        // The class and interface of a curve were chosen from its shape at creation, so a segment
        // can take another segment but not an arc.
        if (curve.GetShape().index() != _curve->GetShape().index() || !IsDrawable(curve))
            return E_INVALIDARG;
        if (curve != *_curve)
            _curve.Edit() = curve;
        return S_OK;
    }

    KOVI2DPoint_var GetStartPoint() const override { return PointAt(Place::Start); }
    KOVI2DPoint_var GetEndPoint() const override { return PointAt(Place::End); }
    KOVI2DPoint_var GetCenterPoint() const override { return PointAt(Place::Centre); }

private:
    KOVI2DPoint_var PointAt(Place place) const
    {
        const std::optional<KOVMathPoint2D> position = Locate(*_curve, place);
        // Without a view there is nowhere to look for sketched points, and no vertex is made
        // either.
        if (!position || !OwningView())
            return {};
        const auto around = KOVMathBox2D::Around(*position, GetDrwTolerance(KOVDrwTolerance::Length));
        // Elements that aren't points convert to null and are skipped; the first point within the
        // length tolerance wins. The search comes before the stored vertices, so a point sketched
        // later takes over from a vertex already handed out.
        for (const KOVI2DPoint_var sketched : OwningView()->GetElementsIn(around)) {
            if (sketched)
                return sketched;
        }
        if (!_vertices)
            _vertices = std::make_unique<std::map<Place, KOVI2DPoint_var>>();
        KOVI2DPoint_var& vertex = (*_vertices)[place];
        // Repeated requests for a place get the same vertex. The cast is needed because the
        // getters are const while Vertex refers to a curve that isn't.
        if (!vertex)
            vertex = KOVMake<Vertex>(const_cast<SketchCurve*>(this), place);
        return vertex;
    }

    /// Made at the first request: most curves are never asked for their points.
    mutable std::unique_ptr<std::map<Place, KOVI2DPoint_var>> _vertices;
};

template <class Interface>
class SketchCurveOf final : public SketchCurve, public Interface
{
public:
    using SketchCurve::SketchCurve;
};

class WireframeFactory final : public Face<View>, public KOVI2DWFFactory
{
    KOV_FACE(WireframeFactory, "View");

    KOVI2DPoint_var CreatePoint(KOVMathPoint2D point) override
    {
        return point.IsFinite() ? Self().Create<SketchPoint>(point) : nullptr;
    }

    KOVI2DCurve_var CreateCurve(const KOVMathCurve2D& curve) override
    {
        if (!IsDrawable(curve))
            return {};
        if (curve.As<KOVMathSegment2D>())
            return Self().Create<SketchCurveOf<KOVI2DLine>>(curve);
        if (curve.As<KOVMathArc2D>())
            return Self().Create<SketchCurveOf<KOVI2DCircle>>(curve);
        if (curve.As<KOVMathEllipse2D>())
            return Self().Create<SketchCurveOf<KOVI2DEllipse>>(curve);
        // Any other drawable shape still becomes a curve, without an interface for its particular
        // shape.
        return Self().Create<SketchCurve>(curve);
    }
};

KOV_ADD_FACE(KOVI2DWFFactory, WireframeFactory);

class WireFactory final : public Face<View>, public KOVI2DWireFactory
{
    KOV_FACE(WireFactory, "View");

    KOVResult CreateElements(const std::vector<KOVCurve2D_var>& pieces, KOVListValKOVI2DPoint_var& points,
                             KOVListValKOVI2DCurve_var& curves) override
    {
        // All pieces are checked before the first is converted, because the loop below removes
        // them from their containers; a null or undrawable piece in the middle would otherwise
        // leave the work half done.
        const bool drawable = std::ranges::all_of(
            pieces, [](const KOVCurve2D_var& piece) { return piece && IsDrawable(piece->GetCurve()); });
        const KOVI2DWFFactory_var factory = &Self();
        if (!drawable || !factory)
            return E_INVALIDARG;
        for (const KOVCurve2D_var& piece : pieces) {
            const KOVI2DCurve_var curve = factory->CreateCurve(piece->GetCurve());
            curves.Append(curve);
            // A closed curve has no start, so the point passed on for it is empty.
            points.Append(curve->GetStartPoint());
            // The geometry has been copied into the new curve by now. A piece without a container
            // has nothing to be removed from.
            if (KOVGeoFactory* container = piece->GetContainer())
                container->Remove(piece.Get());
        }
        return S_OK;
    }

    KOVI2DConstraintFactory_var GetConstraintFactory() override { return &Self(); }
};

KOV_ADD_FACE(KOVI2DWireFactory, WireFactory);

} // namespace

} // namespace host
