#pragma once

#include "visualisation/Representation.h"

namespace host {

/// The spatial index of a large bag. It knows a child under the box that it had when inserted.
class ChildIndex
{
public:
    ChildIndex();
    ~ChildIndex();

    /// All three ignore a child whose box is empty.
    void Insert(const BagChild& child);
    void Remove(const BagChild& child) { Remove(child.box, child.rep.Get()); }
    /// The rep is only compared: it may be gone.
    void Remove(const KOVMathBox2D& box, const KOVRep* rep);
    /// Has `newcomer` take the place of `leaving`, which it holds under `box`; false, and nothing done, if it does not.
    bool Replace(const KOVMathBox2D& box, const KOVRep* leaving, KOVRep* newcomer);
    /// Forgets what it held and takes these in one pass, which also makes a tree that is quicker to search.
    void Pack(const std::list<BagChild>& children);

    KOVMathBox2D Bounds() const;
    bool Visit(const KOVMathBox2D& area, const std::function<bool(KOVRep&)>& visit) const;

private:
    struct Tree;
    std::unique_ptr<Tree> _tree;
};

} // namespace host
