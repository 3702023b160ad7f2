/*
 * Finds which representations lie under a point or in a rectangle of the sheet. Both searches
 * first bring the scene up to date, then descend from the layer bags with an accumulated
 * transformation and a stack of clips, and test the primitives they reach in sheet coordinates
 * against what the clips leave visible. Hits become pick paths that hold the representations from
 * outermost to innermost, without the layer bag. A point search sorts before it drops repeats, so
 * the best hit stands for its element; a rectangle search drops repeats on the way and sorts
 * afterwards.
 */
#include "visualisation/Viewer.h"

#include "Clips.h"
#include "visualisation/PathObject.h"

#include <tuple>

namespace {

/// Walks down to the pickable primitives whose boxes meet an area of the sheet.
class SceneSearch
{
public:
    using Trail = std::vector<KOVRep*>;
    /// Gets the way to a primitive, the primitive's transformation and the clips around it; answers whether to go on.
    using Visit = std::function<bool(const Trail&, const KOVMathTransformation2D&, const host::Clips&)>;

    SceneSearch(const KOVMathBox2D& area, Visit visit) : _area(area), _visit(std::move(visit)) {}

    // Clip and children are in the bag's own coordinates, so both need the transformation with the
    // bag's matrix already in it, and its inverse takes the area back to them. A false from the
    // visitor climbs out through the nested calls, yet the trail entry and the clip are still
    // popped at each level, which keeps both stacks in step with the nesting.
    bool SearchIn(const KOV2DBagRep& bag, const KOVMathTransformation2D& bagToSheet = {})
    {
        const KOVMathTransformation2D toSheet = bagToSheet * bag.GetMatrix();
        if (const KOVMathRegion2D* clip = bag.GetClip())
            _clips.Push(clip->Transformed(toSheet));
        const bool goOn = bag.VisitChildrenIn(toSheet.Inverse() * _area, [this, &toSheet](KOVRep& child) {
            if (!child.IsPickable())
                return true;
            _trail.push_back(&child);
            const KOV2DBagRep* childBag = child.AsBag();
            const bool goOn = childBag ? SearchIn(*childBag, toSheet) : _visit(_trail, toSheet, _clips);
            _trail.pop_back();
            return goOn;
        });
        if (bag.GetClip())
            _clips.Pop();
        return goOn;
    }

private:
    KOVMathBox2D _area;
    Visit _visit;
    Trail _trail;
    host::Clips _clips;
};

/// Where a primitive comes nearest to the pointer of what is seen of it.
std::optional<KOVRepHit> LocateSeen(const KOVRep& rep, KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet,
                                    const host::Clips& clips)
{
    if (clips.IsEmpty())
        return rep.Locate(pointer, toSheet);
    const auto* curveRep = dynamic_cast<const KOV2DCurveRep*>(&rep);
    if (!curveRep) {
        std::optional<KOVRepHit> hit = rep.Locate(pointer, toSheet);
        // Other primitives give a single point, which counts where the clips contain it.
        return hit && clips.Contains(hit->point) ? hit : std::nullopt;
    }
    // The nearest point of the whole curve may be clipped away while another part is still seen,
    // so the remaining pieces are measured one by one. With pieces 3 and 1 away the second wins;
    // with no piece left there is no hit.
    std::optional<KOVRepHit> nearest;
    for (const KOVMathCurve2D& piece : clips.Cut(toSheet * curveRep->GetCurve())) {
        const KOVMathPoint2D foot = piece.Project(pointer).point;
        if (!nearest || foot.DistanceTo(pointer) < nearest->distance)
            nearest = KOVRepHit{foot, foot.DistanceTo(pointer), KOVPickRank::Curve};
    }
    return nearest;
}

/// Whether what is seen of a primitive touches a rectangle of the sheet.
bool TouchesSeen(const KOVRep& rep, const KOVMathBox2D& trap, const KOVMathTransformation2D& toSheet,
                 const host::Clips& clips)
{
    if (clips.IsEmpty())
        return rep.Touches(trap, toSheet);
    if (const auto* curveRep = dynamic_cast<const KOV2DCurveRep*>(&rep)) {
        return std::ranges::any_of(clips.Cut(toSheet * curveRep->GetCurve()), [&trap](const KOVMathCurve2D& piece) {
            return trap.Contains(piece.StartPoint()) || piece.Touches(trap);
        });
    }
    // Only where it lies in the rectangle does it need to be seen.
    const KOVMathBox2D box = toSheet * rep.GetBoundingElement();
    // With a box from 0 to 10 in x and a rectangle from 6 to 20, the shared part runs from 6 to
    // 10. Boxes that lie apart give a minimum above the maximum, so the primitive's own test comes
    // first below.
    const KOVMathBox2D shared{{std::max(box.min.x, trap.min.x), std::max(box.min.y, trap.min.y)},
                              {std::min(box.max.x, trap.max.x), std::min(box.max.y, trap.max.y)}};
    return rep.Touches(trap, toSheet) && clips.Meets(shared);
}

/// An appearance of an element or a handle: its representation, which may be in several bags, and the way there.
using Appearance = std::vector<const KOVRep*>;

template <class Reps>
Appearance AppearanceOf(const Reps& reps)
{
    // The search runs from the innermost outwards, and base() points one past the entry found, so
    // the owner is kept and what lies below it is dropped. Two curves in a bag that has an object
    // both shorten to that bag and compare equal. Without an owner the whole way is kept and the
    // primitive counts for itself.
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
    // Smaller tuples come first: handles, since false sorts before true, then rank, then distance
    // in steps. Distances of 0.50000001 and 0.50000003 both round to 5000000 steps, and the
    // complemented serial number then puts the newer representation first. The pick must have a
    // hit.
    constexpr double resolution = 1e-7;
    return std::tuple(!pick.isHandle, pick.hit->rank, std::round(pick.hit->distance / resolution),
                      ~pick.reps.back()->GetSerialNumber());
}

} // namespace

KOVHandle<KOVPathElement> KOVPickPath::Path() const
{
    const auto path = KOVMake<KOVPathElement>();
    for (const KOVHandle<KOVRep>& rep : reps) {
        // A bag and the primitive in it may stand for the same object, which must not follow
        // itself in the path.
        if (KOVBaseUnknown* object = rep->GetObject(); object != path->Leaf().Get())
            path->AddChildElement(object);
    }
    // Picks from a rectangle carry no hit, so their path ends with the elements.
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
    // Searched from the innermost outwards, so a manipulator on a primitive wins over one on a bag
    // around it.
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
    Look();
    KOVPickPathList picks;
    if (!sheetPoint.IsFinite())
        return picks;

    // Wider than the aperture by the greatest reach, because a symbol can be hit although its
    // centre lies that much further away.
    const KOVMathBox2D area = KOVMathBox2D::Around(sheetPoint, Aperture + KOV2DSymbolRep::MaxReach);
    for (const KOV2DBagRep* layer : {_overlay.Get(), _model.Get()}) {
        SceneSearch(area, [&](const SceneSearch::Trail& trail, const KOVMathTransformation2D& toSheet,
                              const host::Clips& clips) {
            const std::optional<KOVRepHit> hit = LocateSeen(*trail.back(), sheetPoint, toSheet, clips);
            // Written as a negated comparison so that a distance that is not a number is rejected
            // too.
            if (!hit || !(hit->distance - hit->reach <= Aperture + KOVMathLengthTolerance))
                return true;
            KOVPickPath pick{{trail.begin(), trail.end()}, hit};
            if (layer == _overlay.Get()) {
                // The overlay also holds things that are merely shown; without a manipulator on
                // the way they give no pick.
                if (!pick.Manipulator())
                    return true;
                pick.isHandle = true;
            }
            picks.push_back(std::move(pick));
            return true;
        }).SearchIn(*layer);
    }

    std::ranges::stable_sort(picks, {}, Merit);
    // Runs over the sorted list, so the best pick of an appearance stays. The pick code belongs to
    // the key: an element hit with two different codes is kept twice.
    std::set<std::pair<Appearance, int>> seen;
    std::erase_if(
        picks, [&](const KOVPickPath& pick) { return !seen.emplace(AppearanceOf(pick.reps), pick.PickCode()).second; });
    return picks;
}

KOVPickPathList KOVViewer::PickInRectangle(const KOVMathBox2D& sheetBox, size_t limit)
{
    Look();
    KOVPickPathList picks;
    // The limit is checked after a pick has been added, so a limit of zero has to be caught here.
    if (limit == 0 || sheetBox.IsEmpty())
        return picks;

    std::set<Appearance> seen;
    SceneSearch(sheetBox, [&](const SceneSearch::Trail& trail, const KOVMathTransformation2D& toSheet,
                              const host::Clips& clips) {
        // The order of the two tests matters: a primitive that misses the rectangle must not mark
        // its element as seen, or another primitive of that element could no longer bring it in.
        if (TouchesSeen(*trail.back(), sheetBox, toSheet, clips) && seen.insert(AppearanceOf(trail)).second)
            picks.push_back({{trail.begin(), trail.end()}});
        return picks.size() < limit;
    }).SearchIn(*_model);
    // Oldest first. The limit has already taken effect, so this orders the picks found but does
    // not choose them.
    std::ranges::stable_sort(picks, {}, [](const KOVPickPath& pick) { return pick.reps.back()->GetSerialNumber(); });
    return picks;
}
