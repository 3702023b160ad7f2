#include "visualisation/Viewer.h"

#include "visualisation/PathObject.h"

#include <tuple>

namespace {

/// Walks down to the pickable primitives whose boxes meet an area of the sheet.
class SceneSearch
{
public:
    using Trail = std::vector<KOVRep*>;
    /// Gets the way to a primitive and the primitive's transformation; answers whether to go on.
    using Visit = std::function<bool(const Trail&, const KOVMathTransformation2D&)>;

    SceneSearch(const KOVMathBox2D& area, Visit visit) : _area(area), _visit(std::move(visit)) {}

    bool SearchIn(const KOV2DBagRep& bag, const KOVMathTransformation2D& bagToSheet = {})
    {
        const KOVMathTransformation2D toSheet = bagToSheet * bag.GetMatrix();
        return bag.VisitChildrenIn(toSheet.Inverse() * _area, [this, &toSheet](KOVRep& child) {
            if (!child.IsPickable())
                return true;
            _trail.push_back(&child);
            const KOV2DBagRep* childBag = child.AsBag();
            const bool goOn = childBag ? SearchIn(*childBag, toSheet) : _visit(_trail, toSheet);
            _trail.pop_back();
            return goOn;
        });
    }

private:
    KOVMathBox2D _area;
    Visit _visit;
    Trail _trail;
};

/// An appearance of an element or a handle: its representation, which may be in several bags, and the way there.
using Appearance = std::vector<const KOVRep*>;

template <class Reps>
Appearance AppearanceOf(const Reps& reps)
{
    const auto owner = std::find_if(reps.rbegin(), reps.rend(),
                                    [](const auto& rep) { return rep->GetObject() || rep->GetManipulator(); });
    Appearance appearance;
    std::transform(reps.begin(), owner == reps.rend() ? reps.end() : owner.base(), std::back_inserter(appearance),
                   [](const auto& rep) { return &*rep; });
    return appearance;
}

/// Distances that differ only by rounding must not decide a pick.
auto Merit(const KOVPickPath& pick)
{
    constexpr double resolution = 1e-7;
    return std::tuple(!pick.isHandle, pick.hit->rank, std::round(pick.hit->distance / resolution),
                      ~pick.reps.back()->GetSerialNumber());
}

} // namespace

KOVHandle<KOVPathElement> KOVPickPath::Path() const
{
    const auto path = KOVMake<KOVPathElement>();
    for (const KOVHandle<KOVRep>& rep : reps) {
        if (KOVBaseUnknown* object = rep->GetObject(); object != path->Leaf().Get())
            path->AddChildElement(object);
    }
    if (!hit)
        return path;
    const auto intersection = KOVMake<KOVGraphicElementIntersection>(hit->point, PickCode());
    if (const KOVISpacePlacement_var placed = path->FindElement<KOVISpacePlacement>())
        intersection->spacePoint = placed->SheetToSpace(hit->point);
    path->AddBrotherElement(intersection);
    if (const KOVHandle<KOVIPathObjectOwner> owner = path->Leaf())
        path->AddBrotherElement(owner->GetPathObjectAt(hit->point));
    return path;
}

KOVBaseUnknown* KOVPickPath::Manipulator() const
{
    const auto rep = std::find_if(reps.rbegin(), reps.rend(), [](const auto& each) { return each->GetManipulator(); });
    return rep == reps.rend() ? nullptr : (*rep)->GetManipulator();
}

int KOVPickPath::PickCode() const
{
    const auto rep = std::find_if(reps.rbegin(), reps.rend(), [](const auto& each) { return each->GetPickCode(); });
    return rep == reps.rend() ? 0 : (*rep)->GetPickCode();
}

KOVPickPathList KOVViewer::Pick(KOVMathPoint2D sheetPoint)
{
    UpdateScene();
    KOVPickPathList picks;
    if (!sheetPoint.IsFinite())
        return picks;

    const KOVMathBox2D area = KOVMathBox2D::Around(sheetPoint, Aperture + KOV2DSymbolRep::MaxReach);
    for (const KOV2DBagRep* layer : {_overlay.Get(), _model.Get()}) {
        SceneSearch(area, [&](const SceneSearch::Trail& trail, const KOVMathTransformation2D& toSheet) {
            const std::optional<KOVRepHit> hit = trail.back()->Locate(sheetPoint, toSheet);
            if (!hit || !(hit->distance - hit->reach <= Aperture + KOVMathLengthTolerance))
                return true;
            KOVPickPath pick{{trail.begin(), trail.end()}, hit};
            if (layer == _overlay.Get()) {
                if (!pick.Manipulator())
                    return true;
                pick.isHandle = true;
            }
            picks.push_back(std::move(pick));
            return true;
        }).SearchIn(*layer);
    }

    std::ranges::stable_sort(picks, {}, Merit);
    std::set<std::pair<Appearance, int>> seen;
    std::erase_if(
        picks, [&](const KOVPickPath& pick) { return !seen.emplace(AppearanceOf(pick.reps), pick.PickCode()).second; });
    return picks;
}

KOVPickPathList KOVViewer::PickInRectangle(const KOVMathBox2D& sheetBox, size_t limit)
{
    UpdateScene();
    KOVPickPathList picks;
    if (limit == 0 || sheetBox.IsEmpty())
        return picks;

    std::set<Appearance> seen;
    SceneSearch(sheetBox, [&](const SceneSearch::Trail& trail, const KOVMathTransformation2D& toSheet) {
        if (trail.back()->Touches(sheetBox, toSheet) && seen.insert(AppearanceOf(trail)).second)
            picks.push_back({{trail.begin(), trail.end()}});
        return picks.size() < limit;
    }).SearchIn(*_model);
    std::ranges::stable_sort(picks, {}, [](const KOVPickPath& pick) { return pick.reps.back()->GetSerialNumber(); });
    return picks;
}
