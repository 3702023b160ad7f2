#include "visualisation/Representation.h"

#include "ChildIndex.h"

namespace {

/// Up to this many children, looking at each is cheaper than keeping an index.
constexpr size_t MostUnindexedChildren = 32;

std::uint64_t NextSerialNumber()
{
    static std::uint64_t last = 0;
    return ++last;
}

/// What has no finite box cannot be found by any search.
KOVMathBox2D BoxInBag(const KOVRep& rep)
{
    const KOVMathBox2D box = rep.IsShown() ? rep.GetBoundingElement() : KOVMathBox2D{};
    return box.min.IsFinite() && box.max.IsFinite() ? box : KOVMathBox2D{};
}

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
    if (_parent.bag)
        _parent.bag->UpdateChildBox(*_parent.place);
    if (_otherParents) {
        for (const ParentLink& link : *_otherParents)
            link.bag->UpdateChildBox(*link.place);
    }
}

KOVRep::ParentLink* KOVRep::FindParentLink(const KOV2DBagRep* bag)
{
    if (_parent.bag == bag)
        return &_parent;
    if (!_otherParents)
        return nullptr;
    const auto link = std::ranges::find(*_otherParents, bag, &ParentLink::bag);
    return link == _otherParents->end() ? nullptr : &*link;
}

void KOVRep::AddParentLink(const ParentLink& link)
{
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
    for (KOV2DBagRep* bag : std::exchange(waitingBags, {})) {
        bag->_waiting = false;
        bag->IndexNewChildren();
    }
}

void KOV2DBagRep::AddChild(const KOVHandle<KOVRep>& child)
{
    if (!child || child->FindParentLink(this))
        return;
    const auto place = _children.insert(_children.end(), {child, BoxInBag(*child)});
    child->AddParentLink({this, place});
    ++_unindexed;
    if (openBatches == 0) {
        IndexNewChildren();
    } else if (!_waiting && (_index || _children.size() > MostUnindexedChildren)) {
        _waiting = true;
        waitingBags.push_back(this);
    }
    if (!place->box.IsEmpty() && !_contentBox.Contains(place->box)) {
        _contentBox.Add(place->box);
        AnnounceNewBox();
    }
}

void KOV2DBagRep::RemoveChild(KOVRep* child)
{
    if (!child)
        return;
    const ParentLink* link = child->FindParentLink(this);
    if (!link)
        return;
    const auto place = link->place;
    child->RemoveParentLink(link);
    IndexNewChildren();
    if (_index)
        _index->Remove(*place);
    else
        --_unindexed;
    _children.erase(place);
    UpdateContentBox();
}

void KOV2DBagRep::Empty()
{
    ReleaseChildren();
    UpdateContentBox();
}

std::vector<KOVHandle<KOVRep>> KOV2DBagRep::GetChildren() const
{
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
    const KOVMathBox2D shown{{std::max(_contentBox.min.x, clipBox.min.x), std::max(_contentBox.min.y, clipBox.min.y)},
                             {std::min(_contentBox.max.x, clipBox.max.x), std::min(_contentBox.max.y, clipBox.max.y)}};
    return shown.IsEmpty() ? KOVMathBox2D{} : _matrix * shown;
}

void KOV2DBagRep::UpdateChildBox(host::BagChild& child)
{
    const KOVMathBox2D box = BoxInBag(*child.rep);
    if (box == child.box)
        return;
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
    if (std::exchange(_contentBox, box) != box)
        AnnounceNewBox();
}

void KOV2DBagRep::ReleaseChildren()
{
    for (const host::BagChild& child : _children)
        child.rep->RemoveParentLink(child.rep->FindParentLink(this));
    _index.reset();
    _unindexed = 0;
    _children.clear();
}

void KOV2DBagRep::IndexNewChildren() const
{
    if (_unindexed == 0 || (!_index && _children.size() <= MostUnindexedChildren))
        return;
    // Packing all is quicker than inserting more than the tree holds, and it gives a better tree.
    if (!_index || _unindexed > _children.size() - _unindexed) {
        if (!_index)
            _index = std::make_unique<host::ChildIndex>();
        _index->Pack(_children);
    } else {
        for (auto child = std::prev(_children.end(), static_cast<std::ptrdiff_t>(_unindexed)); child != _children.end();
             ++child)
            _index->Insert(*child);
    }
    _unindexed = 0;
}

void KOV2DCustomRep::AddGP(const KOVHandle<KOVRep>& primitive, const KOVGraphicAttributeSet& attributes)
{
    primitive->SetGraphicAttributeSet(attributes);
    AddChild(primitive);
}
