/*
 * Keeps the tree of representations and the boxes by which searches find them. A bag stores its
 * children with their boxes and a content box around them; a change of a box climbs through the
 * parent links and stops at the first bag whose own box stays the same. Large bags also keep an
 * index, which is changed at once outside a batch. Inside a batch, additions and removals are
 * gathered and applied when the outermost batch ends, or earlier when a search or a new content
 * box needs them. A representation may be in several bags, so it holds a link to each.
 */
#include "visualisation/Representation.h"

#include "ChildIndex.h"

namespace {

/// Up to this many children, looking at each is cheaper than keeping an index.
constexpr size_t MostUnindexedChildren = 32;

// Starts at 1 and rises with each representation created, so a comparison of numbers tells which
// is newer.
std::uint64_t NextSerialNumber()
{
    static std::uint64_t last = 0;
    return ++last;
}

/// What has no finite box cannot be found by any search.
KOVMathBox2D BoxInBag(const KOVRep& rep)
{
    // A hidden representation counts as having no box, so it neither widens its bag nor turns up
    // in a search. Showing it again has to announce the box anew.
    const KOVMathBox2D box = rep.IsShown() ? rep.GetBoundingElement() : KOVMathBox2D{};
    return box.min.IsFinite() && box.max.IsFinite() ? box : KOVMathBox2D{};
}

// Shared by all bags: the number of batches open, nested ones included, and the bags that have
// changes to apply when the last one closes. A bag is in the list exactly while its waiting mark
// is set, and the list does not keep it alive.
int openBatches = 0;
std::vector<KOV2DBagRep*> waitingBags;

} // namespace

KOVRep::KOVRep() : _serialNumber(NextSerialNumber()) {}

KOVRep::~KOVRep() = default;

void KOVRep::SetShown(bool shown)
{
    if (std::exchange(_shown, shown) != shown)
        AnnounceNewBox();
}

KOVBaseUnknown* KOVRep::GetObject() const
{
    return _object.Get();
}

void KOVRep::SetObject(KOVBaseUnknown* object)
{
    _object = object ? object->GetImpl() : nullptr;
}

KOVBaseUnknown* KOVRep::GetManipulator() const
{
    return _manipulator ? _manipulator->Get() : nullptr;
}

void KOVRep::SetManipulator(KOVBaseUnknown* manipulator)
{
    _manipulator = manipulator ? std::make_unique<KOVWeak<KOVBaseUnknown>>(manipulator) : nullptr;
}

// A kind of representation that overrides none of these three draws nothing and is not found by a
// pick.
void KOVRep::Draw(KOVRepPainter&, const KOVMathTransformation2D&, const KOVPen&) const {}

std::optional<KOVRepHit> KOVRep::Locate(KOVMathPoint2D, const KOVMathTransformation2D&) const
{
    return std::nullopt;
}

bool KOVRep::Touches(const KOVMathBox2D&, const KOVMathTransformation2D&) const
{
    return false;
}

void KOVRep::AnnounceNewBox()
{
    // The link holds the child's place in the bag, so the bag can go straight to the entry without
    // a search.
    if (_parent.bag)
        _parent.bag->UpdateChildBox(*_parent.place);
    if (_otherParents) {
        for (const ParentLink& link : *_otherParents)
            link.bag->UpdateChildBox(*link.place);
    }
}

KOVRep::ParentLink* KOVRep::FindParentLink(const KOV2DBagRep* bag)
{
    // The bag must not be null, since a representation that is in no bag would match with its
    // empty link. The pointer returned is good until the links next change.
    if (_parent.bag == bag)
        return &_parent;
    if (!_otherParents)
        return nullptr;
    const auto link = std::ranges::find(*_otherParents, bag, &ParentLink::bag);
    return link == _otherParents->end() ? nullptr : &*link;
}

void KOVRep::AddParentLink(const ParentLink& link)
{
    // The first link is stored in place, and the list is created from the second bag on. An empty
    // first link therefore means there are no others.
    if (!_parent.bag) {
        _parent = link;
        return;
    }
    if (!_otherParents)
        _otherParents = std::make_unique<std::vector<ParentLink>>();
    _otherParents->push_back(link);
}

void KOVRep::RemoveParentLink(const ParentLink* link)
{
    // The first bag that still holds it stays first.
    if (link == &_parent) {
        // With first link A and others B and C, removing A copies B to the front and then erases B
        // from the list, which leaves B and C. The link must be one of this representation's own,
        // because its position is worked out from its address.
        _parent = {};
        if (!_otherParents)
            return;
        _parent = _otherParents->front();
        link = _otherParents->data();
    }
    _otherParents->erase(_otherParents->begin() + (link - _otherParents->data()));
    if (_otherParents->empty())
        _otherParents.reset();
}

KOV2DBagRep::KOV2DBagRep() = default;

KOV2DBagRep::~KOV2DBagRep()
{
    // The list holds plain pointers, so a bag destroyed during a batch has to take itself out.
    if (_waiting)
        std::erase(waitingBags, this);
    ReleaseChildren();
}

KOV2DBagRep::Batch::Batch()
{
    ++openBatches;
}

KOV2DBagRep::Batch::~Batch()
{
    if (--openBatches > 0)
        return;
    // The list is emptied before the bags are worked on, so bags that wait later start a new one.
    for (KOV2DBagRep* bag : std::exchange(waitingBags, {})) {
        bag->_waiting = false;
        bag->IndexNewChildren();
    }
}

void KOV2DBagRep::Wait()
{
    if (!std::exchange(_waiting, true))
        waitingBags.push_back(this);
}

void KOV2DBagRep::AddChild(const KOVHandle<KOVRep>& child)
{
    // A bag holds a representation once; adding it again or adding null changes nothing.
    if (!child || child->FindParentLink(this))
        return;
    const auto place = _children.insert(_children.end(), {child, BoxInBag(*child)});
    child->AddParentLink({this, place});
    // Taken out and put back with the same box within a batch: the entry in the index still fits
    // and just has to stop leaving. Comparing address and box is enough, since the entry consists
    // of these.
    if (const auto left = _leaving.find(child.Get()); left != _leaving.end() && left->second == place->box) {
        _leaving.erase(left);
        place->indexed = true;
    } else if (TakePlaceOfLastLeaving(*place)) {
        place->indexed = true;
    } else {
        ++_unindexed;
        // In a batch, a bag that has no index and few enough children has nothing to prepare and
        // need not wait.
        if (openBatches == 0)
            IndexNewChildren();
        else if (_index || _children.size() > MostUnindexedChildren)
            Wait();
    }
    if (!place->box.IsEmpty() && !_contentBox.Contains(place->box)) {
        _contentBox.Add(place->box);
        AnnounceNewBox();
    }
}

bool KOV2DBagRep::TakePlaceOfLastLeaving(const host::BagChild& newcomer)
{
    // The last one to leave is forgotten whether or not its entry can be used, so it is tried for
    // the next newcomer alone. This serves replacing a child by another of the same box: the entry
    // is handed over and the tree keeps its shape. Only indexed children leave, so an entry found
    // here means there is an index.
    const auto last = _leaving.find(std::exchange(_lastLeaving, nullptr));
    // A newcomer that has left as well must first leave the index.
    if (last == _leaving.end() || last->second != newcomer.box || _leaving.contains(newcomer.rep.Get()) ||
        !_index->Replace(last->second, last->first, newcomer.rep.Get()))
        return false;
    _leaving.erase(last);
    return true;
}

void KOV2DBagRep::RemoveChild(KOVRep* child)
{
    if (!child)
        return;
    const ParentLink* link = child->FindParentLink(this);
    if (!link)
        return;
    // Copied first, because the link is gone after the next call.
    const auto place = link->place;
    child->RemoveParentLink(link);
    if (!place->indexed) {
        --_unindexed;
    } else if (openBatches == 0) {
        _index->Remove(*place);
    } else {
        // The entry stays in the index for now. The pointer serves as a key and is not followed,
        // since the child may be destroyed before the batch ends.
        _leaving.emplace(child, place->box);
        _lastLeaving = child;
        Wait();
    }
    // Erasing may release the last handle to the child, so its box is copied and the child is not
    // touched afterwards.
    const KOVMathBox2D box = place->box;
    _children.erase(place);
    // The others still reach each side of the content box that this one did not touch.
    if (!box.IsEmpty() && !_contentBox.ContainsStrictly(box))
        UpdateContentBox();
}

void KOV2DBagRep::Empty()
{
    ReleaseChildren();
    UpdateContentBox();
}

std::vector<KOVHandle<KOVRep>> KOV2DBagRep::GetChildren() const
{
    // The handles are copied in the order of adding, so a caller can go through them while the bag
    // changes.
    std::vector<KOVHandle<KOVRep>> reps;
    reps.reserve(_children.size());
    for (const host::BagChild& child : _children)
        reps.push_back(child.rep);
    return reps;
}

bool KOV2DBagRep::VisitChildrenIn(const KOVMathBox2D& area, const std::function<bool(KOVRep&)>& visit) const
{
    if (!_contentBox.Intersects(area))
        return true;
    // Needed even within a batch: the index may still name children that have left, and those must
    // be gone before it is searched.
    IndexNewChildren();
    if (_index)
        return _index->Visit(area, visit);
    return std::ranges::all_of(
        _children, [&](const host::BagChild& child) { return !child.box.Intersects(area) || visit(*child.rep); });
}

void KOV2DBagRep::SetMatrix(const KOVMathTransformation2D& matrix)
{
    if (std::exchange(_matrix, matrix) != matrix)
        AnnounceNewBox();
}

void KOV2DBagRep::SetClip(std::optional<KOVMathRegion2D> clip)
{
    // Nothing to do when there is no clip before or after, or when both are equal.
    if (clip ? _clip && *_clip == *clip : !_clip)
        return;
    _clip = clip ? std::make_unique<KOVMathRegion2D>(std::move(*clip)) : nullptr;
    AnnounceNewBox();
}

KOVMathBox2D KOV2DBagRep::GetBoundingElement() const
{
    if (!_clip)
        return _matrix * _contentBox;
    const KOVMathBox2D clipBox = _clip->BoundingBox();
    // A content box from 0 to 10 in x and a clip from 4 to 20 leave 4 to 10. Without overlap the
    // result is turned upside down and is replaced by an empty box before the matrix is applied.
    const KOVMathBox2D shown{{std::max(_contentBox.min.x, clipBox.min.x), std::max(_contentBox.min.y, clipBox.min.y)},
                             {std::min(_contentBox.max.x, clipBox.max.x), std::min(_contentBox.max.y, clipBox.max.y)}};
    return shown.IsEmpty() ? KOVMathBox2D{} : _matrix * shown;
}

void KOV2DBagRep::UpdateChildBox(host::BagChild& child)
{
    const KOVMathBox2D box = BoxInBag(*child.rep);
    if (box == child.box)
        return;
    // The child must be in the index before it can be moved there, and it has to be removed under
    // its old box, which is what the index knows it by.
    IndexNewChildren();
    if (_index)
        _index->Remove(child);
    child.box = box;
    if (_index)
        _index->Insert(child);
    UpdateContentBox();
}

void KOV2DBagRep::UpdateContentBox()
{
    KOVMathBox2D box;
    IndexNewChildren();
    if (_index) {
        box = _index->Bounds();
    } else {
        for (const host::BagChild& child : _children)
            box.Add(child.box);
    }
    // Announcing just real changes ends the climb through the parents early.
    if (std::exchange(_contentBox, box) != box)
        AnnounceNewBox();
}

void KOV2DBagRep::ReleaseChildren()
{
    // Children held elsewhere live on, so their links back to this bag must go before the handles
    // do.
    for (const host::BagChild& child : _children)
        child.rep->RemoveParentLink(child.rep->FindParentLink(this));
    _index.reset();
    _unindexed = 0;
    _leaving.clear();
    _lastLeaving = nullptr;
    _children.clear();
}

void KOV2DBagRep::IndexNewChildren() const
{
    // Without an index nothing happens up to 32 children; the 33rd brings one about. Once built it
    // stays, even if children leave, until the bag is emptied.
    if ((_unindexed == 0 && _leaving.empty()) || (!_index && _children.size() <= MostUnindexedChildren))
        return;
    // Packing all is quicker than changing more than the tree keeps, and it gives a better tree.
    const std::size_t kept = _children.size() - _unindexed;
    // With 1000 children of which 300 are new, 700 are kept; if 450 have left, 750 changes
    // outweigh them and everything is packed. With 5 new and 3 gone the tree is changed in place.
    // Packing reads the present children alone, so it drops those that left as well.
    if (!_index || _unindexed + _leaving.size() > kept) {
        if (!_index)
            _index = std::make_unique<host::ChildIndex>();
        _index->Pack(_children);
        for (const host::BagChild& child : _children)
            child.indexed = true;
    } else {
        // What left goes first: a child that came since may have taken the address of one that left.
        for (const auto& [child, box] : _leaving)
            _index->Remove(box, child);
        // The newcomers are among the newest children, after any that were put back as they were.
        for (auto child = _children.rbegin(); _unindexed > 0; ++child) {
            // The loop ends by the count, so the count must equal the number of children not
            // marked as indexed.
            if (!child->indexed) {
                _index->Insert(*child);
                child->indexed = true;
                --_unindexed;
            }
        }
    }
    _leaving.clear();
    _lastLeaving = nullptr;
    _unindexed = 0;
}

void KOV2DCustomRep::AddGP(const KOVHandle<KOVRep>& primitive, const KOVGraphicAttributeSet& attributes)
{
    // The primitive must not be null here. The attributes are stored in the primitive itself, so
    // they apply in every bag that holds it.
    primitive->SetGraphicAttributeSet(attributes);
    AddChild(primitive);
}
