#include "frame/Selection.h"

namespace {

const KOVBaseUnknown* KeyOf(const KOVBaseUnknown* element)
{
    if (const auto* path = KOVSysDynamicCast<const KOVPathElement>(element))
        element = path->Leaf().Get();
    return element ? element->GetImpl() : nullptr;
}

} // namespace

void KOVSO::AddElement(const Path& path)
{
    const KOVBaseUnknown* key = KeyOf(path.Get());
    if (!key || _byLeaf.contains(key))
        return;
    _byLeaf.emplace(key, _paths.insert(_paths.end(), path));
    KOVSOChanged change(path, true);
    DispatchCallbacks(&change);
}

void KOVSO::RemoveElement(const KOVBaseUnknown* element)
{
    const auto found = _byLeaf.find(KeyOf(element));
    if (found == _byLeaf.end())
        return;
    KOVSOChanged change(*found->second, false);
    _paths.erase(found->second);
    _byLeaf.erase(found);
    DispatchCallbacks(&change);
}

bool KOVSO::Contains(const KOVBaseUnknown* element) const
{
    return _byLeaf.contains(KeyOf(element));
}

void KOVSO::Empty()
{
    // In the order of selection, not of addresses: what the subscribers do must be the same in every run. What they
    // add meanwhile comes after the last element that was there, and stays.
    if (_paths.empty())
        return;
    // Held, so that no element that comes meanwhile can take its key.
    const Path lastPath = _paths.back();
    const KOVBaseUnknown* last = KeyOf(lastPath.Get());
    while (!_paths.empty() && _byLeaf.contains(last)) {
        const Path first = _paths.front();
        RemoveElement(first.Get());
    }
}
