/*
 * Adds to a view what generation from 3D knows: the axis systems of the part, the 3D origin of
 * vertices, and breaks that leave out a strip of the view. The GenerativeView face holds this
 * state, and the Declare functions fill it. A placement has to be declared before the vertices of
 * its product, since AddVertex uses and copies the one it finds. The two point conversions work
 * from the same list of breaks, one going from the unbroken view to the drawn one and the other
 * back.
 */
#include "drawing/GenerativeView.h"

#include "drawing/OptionalFaces.h"
#include "model/Face.h"
#include "model/View.h"

#include <algorithm>

namespace host {
namespace {

class AxisSystem final : public KOVIMf3DAxisSystem, public KOVIAlias
{
public:
    AxisSystem(KOVUnicodeString name, const KOVMathTransformation& axes) : _name(std::move(name)), _axes(axes) {}

    KOVMathTransformation GetAxes() const override { return _axes; }
    KOVUnicodeString GetAlias() const override { return _name; }
    void SetAlias(const KOVUnicodeString& alias) override { _name = alias; }

private:
    KOVUnicodeString _name;
    KOVMathTransformation _axes;
};

class PartAxes final : public KOVIMf3DAxisSystemManager
{
public:
    KOVIMf3DAxisSystem_var Add(const KOVUnicodeString& name, const KOVMathTransformation& axes)
    {
        // Adding a system does not make it current. That takes a call of SetCurrentAxisSystem.
        return _systems.emplace_back(KOVMake<AxisSystem>(name, axes));
    }

    std::vector<KOVIMf3DAxisSystem_var> GetAxisSystems() const override { return _systems; }
    KOVIMf3DAxisSystem_var GetCurrentAxisSystem() const override { return _current; }
    void SetCurrentAxisSystem(const KOVIMf3DAxisSystem_var& axes) override { _current = axes; }

private:
    std::vector<KOVIMf3DAxisSystem_var> _systems;
    KOVIMf3DAxisSystem_var _current;
};

class GenerativeView final : public Face<View>, public KOVIDftGenView, public KOVIDftBrokenView
{
    KOV_FACE(GenerativeView, "View");

    static KOVHandle<GenerativeView> Of(const KOVIView_var& view) { return KOVIDftGenView_var(view); }

    KOVIMf3DAxisSystemManager_var GetAxisSystemManager() const override
    {
        // An interactive view has no part behind it and so gives no manager. AddAxisSystem
        // therefore makes the view non-interactive before it adds the first system.
        return Self().IsInteractive() ? nullptr : _axes;
    }

    std::optional<KOVMathPoint> Get3DPoint(const KOVIDrawItem_var& item) const override
    {
        const Vertex* vertex = Find(item);
        return vertex ? std::optional(vertex->inPart) : std::nullopt;
    }

    KOVMathTransformation GetPlacementTransformation(const KOVIDrawItem_var& item) const override
    {
        const Vertex* vertex = Find(item);
        return vertex ? vertex->placement : KOVMathTransformation();
    }

    void Place(const KOVUnicodeString& product, const KOVMathTransformation& placement)
    {
        _placements[product] = placement;
    }

    KOVIDrawItem_var AddVertex(KOVMathPoint inPart, const KOVDrwGeneration::Source& source)
    {
        // A product without a declared placement gets a default one here. The copy stays with the
        // vertex, so a later Place changes only vertices that are added after it.
        const KOVMathTransformation placement = _placements[source.product];
        const KOVIDrawItem_var item =
            KOVDrwGeneration::DeclarePoint(&Self(), Self().GetPlane().Project(placement * inPart), source);
        // Remembered only if the point could be declared, under the address of the item, by which
        // Find looks it up.
        if (item)
            _vertices[item.Impl()] = {item.Get(), inPart, placement};
        return item;
    }

    KOVIMf3DAxisSystem_var AddAxisSystem(const KOVUnicodeString& name, const KOVMathTransformation& axes)
    {
        Self().SetInteractive(false);
        return _axes->Add(name, axes);
    }

    void AddBreak(KOVMathPoint2D at, KOVMathVector2D leftOut)
    {
        _breaks.push_back({at, leftOut});
        // A new break shifts the drawn position of whatever lies beyond it, so elements that are
        // already there have to be touched.
        for (const KOVHandle<Feature>& element : Self().Children())
            element->Touch();
    }

    // Each break pulls the point back by the part of its strip that lies before the point. With a
    // break at x = 10 that leaves out 5 along x, 30 is drawn at 25, and 8 stays at 8. A point
    // inside the strip, such as 12, is drawn at the break itself, at 10.
    std::optional<KOVMathPoint2D> ComputeCoordsInBrokenView(KOVMathPoint2D point) const override
    {
        KOVMathPoint2D drawn = point;
        for (const Break& gap : _breaks) {
            // A break is placed in drawn coordinates, so its own position is unbroken first. With
            // breaks at 10 and 20 that leave out 5 each, the second begins at 25 in the unbroken
            // view.
            const double beyond = gap.leftOut.Normalized().Dot(point - Unbreak(gap.at));
            drawn -= gap.leftOut.Normalized() * std::clamp(beyond, 0.0, gap.leftOut.Norm());
        }
        return drawn;
    }

    KOVMathPoint2D Unbreak(KOVMathPoint2D point) const
    {
        KOVMathPoint2D unbroken = point;
        for (const Break& gap : _breaks) {
            // Strictly beyond: a point on the break is not shifted by it, which also keeps a break
            // from shifting its own position in the call above. With a break at 10 that leaves out
            // 5, the drawn 25 becomes 30 again, and 10 stays 10.
            if (gap.leftOut.Dot(point - gap.at) > 0)
                unbroken += gap.leftOut;
        }
        return unbroken;
    }

private:
    struct Vertex
    {
        KOVWeak<KOVIDrawItem> image;
        KOVMathPoint inPart;
        KOVMathTransformation placement;
    };

    struct Break
    {
        KOVMathPoint2D at;
        KOVMathVector2D leftOut;
    };

    const Vertex* Find(const KOVIDrawItem_var& item) const
    {
        const auto found = _vertices.find(item.Impl());
        // Entries are not removed when an item goes. The test of the watched image keeps a new
        // object at the same address from being taken for the old vertex.
        return found != _vertices.end() && found->second.image ? &found->second : nullptr;
    }

    KOVHandle<PartAxes> _axes = KOVMake<PartAxes>();
    std::map<KOVUnicodeString, KOVMathTransformation> _placements;
    std::map<const KOVBaseUnknown*, Vertex> _vertices;
    std::vector<Break> _breaks;
};

KOV_ADD_FACE(KOVIDftGenView, GenerativeView);
KOV_ADD_FACE(KOVIDftBrokenView, GenerativeView);

} // namespace
} // namespace host

using host::GenerativeView;

std::optional<KOVMathPoint2D> GetPointInUnbreakView(const KOVIView_var& view, KOVMathPoint2D point)
{
    const KOVHandle<GenerativeView> generative = GenerativeView::Of(view);
    // Without a generative view there is no answer, whereas a view without breaks returns the
    // point unchanged.
    return generative ? std::optional(generative->Unbreak(point)) : std::nullopt;
}

void KOVDrwGeneration::DeclarePlacement(const KOVIView_var& view, const KOVUnicodeString& product,
                                        const KOVMathTransformation& placement)
{
    GenerativeView::Of(view)->Place(product, placement);
}

KOVIDrawItem_var KOVDrwGeneration::DeclareVertex(const KOVIView_var& view, KOVMathPoint inPart, const Source& source)
{
    return GenerativeView::Of(view)->AddVertex(inPart, source);
}

KOVIMf3DAxisSystem_var KOVDrwGeneration::DeclareAxisSystem(const KOVIView_var& view, const KOVUnicodeString& name,
                                                           const KOVMathTransformation& axes)
{
    return GenerativeView::Of(view)->AddAxisSystem(name, axes);
}

void KOVDrwGeneration::DeclareBreak(const KOVIView_var& view, KOVMathPoint2D at, KOVMathVector2D leftOut)
{
    GenerativeView::Of(view)->AddBreak(at, leftOut);
}
