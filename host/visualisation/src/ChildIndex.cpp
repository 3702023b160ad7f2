#include "ChildIndex.h"

#define BOOST_ALLOW_DEPRECATED_HEADERS
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/algorithms/intersects.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>
#include <boost/range/adaptor/filtered.hpp>
#include <boost/range/adaptor/transformed.hpp>

namespace host {
namespace {

namespace geometry = boost::geometry;

using Point = geometry::model::point<double, 2, geometry::cs::cartesian>;
using Box = geometry::model::box<Point>;
using Entry = std::pair<Box, KOVRep*>;

struct SameRep
{
    bool operator()(const Entry& a, const Entry& b) const { return a.second == b.second; }
};

/// The tree compares areas, which must not overflow.
Box ToBox(const KOVMathBox2D& box)
{
    const auto bounded = [](double value) { return std::clamp(value, -1e100, 1e100); };
    return {{bounded(box.min.x), bounded(box.min.y)}, {bounded(box.max.x), bounded(box.max.y)}};
}

} // namespace

/// Nodes at least half full: a tree that grows child by child then takes about half the memory, and is built and
/// searched more quickly, than one whose nodes may be a quarter full.
struct ChildIndex::Tree
    : geometry::index::rtree<Entry, geometry::index::quadratic<16, 8>, geometry::index::indexable<Entry>, SameRep>
{
    using rtree::rtree;
};

ChildIndex::ChildIndex() : _tree(std::make_unique<Tree>()) {}

ChildIndex::~ChildIndex() = default;

void ChildIndex::Insert(const BagChild& child)
{
    if (!child.box.IsEmpty())
        _tree->insert(Entry{ToBox(child.box), child.rep.Get()});
}

void ChildIndex::Remove(const KOVMathBox2D& box, const KOVRep* rep)
{
    if (!box.IsEmpty())
        _tree->remove(Entry{ToBox(box), const_cast<KOVRep*>(rep)});
}

bool ChildIndex::Replace(const KOVMathBox2D& box, const KOVRep* leaving, KOVRep* newcomer)
{
    if (box.IsEmpty())
        return false;
    const Box place = ToBox(box);
    auto found = _tree->qbegin(geometry::index::intersects(place) &&
                               geometry::index::satisfies([&](const Entry& entry) { return entry.second == leaving; }));
    if (found == _tree->qend() || !geometry::equals(found->first, place))
        return false;
    // The tree hands its entries out as constants only so that their boxes, by which it is arranged, stay as they
    // are; the entry itself is not a constant, and the representation beside the box is free to change.
    const_cast<Entry&>(*found).second = newcomer;
    return true;
}

void ChildIndex::Pack(const std::list<BagChild>& children)
{
    // Read straight from the list, so that packing a large bag holds no copy of all its entries.
    const auto entries = children |
                         boost::adaptors::filtered([](const BagChild& child) { return !child.box.IsEmpty(); }) |
                         boost::adaptors::transformed([](const BagChild& child) {
                             return Entry{ToBox(child.box), child.rep.Get()};
                         });
    _tree = std::make_unique<Tree>(entries);
}

KOVMathBox2D ChildIndex::Bounds() const
{
    if (_tree->empty())
        return {};
    const Box box = _tree->bounds();
    return {{box.min_corner().get<0>(), box.min_corner().get<1>()},
            {box.max_corner().get<0>(), box.max_corner().get<1>()}};
}

bool ChildIndex::Visit(const KOVMathBox2D& area, const std::function<bool(KOVRep&)>& visit) const
{
    return std::all_of(_tree->qbegin(geometry::index::intersects(ToBox(area))), _tree->qend(),
                       [&](const Entry& entry) { return visit(*entry.second); });
}

} // namespace host
