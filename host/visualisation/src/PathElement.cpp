/*
 * Keeps an ordered list of objects, with brothers beside it that belong to no position in the
 * list. Null objects are dropped on the way in, which lets the searches use each element
 * unchecked. Shortening a path builds a new one and leaves the given path as it was.
 */
#include "visualisation/PathElement.h"

KOVPathElement::KOVPathElement(const KOVBaseUnknown_var& object)
{
    AddChildElement(object);
}

KOVPathElement::KOVPathElement(const std::vector<KOVBaseUnknown_var>& objects)
{
    _elements.reserve(objects.size());
    for (const KOVBaseUnknown_var& object : objects)
        AddChildElement(object);
}

void KOVPathElement::AddChildElement(const KOVBaseUnknown_var& object)
{
    if (object)
        _elements.emplace_back(object.Impl());
}

void KOVPathElement::AddBrotherElement(const KOVBaseUnknown_var& object)
{
    if (object)
        _brothers.emplace_back(object.Impl());
}

KOVBaseUnknown_var KOVPathElement::FindElement(std::string_view typeName) const
{
    return Find([&](const KOVBaseUnknown& object) { return object.Implements(typeName); });
}

KOVHandle<KOVPathElement> KOVPathElement::GetSubPath(std::string_view typeName) const
{
    // Searching from the back finds the last match, and base() then points just past it, so the
    // match itself is kept: for A, B, C with B the last match, the result is A, B.
    const auto last = std::find_if(_elements.rbegin(), _elements.rend(),
                                   [&](const KOVBaseUnknown_var& object) { return object->Implements(typeName); });
    if (last == _elements.rend())
        return nullptr;
    // Brothers are not carried over.
    return KOVMake<KOVPathElement>(std::vector<KOVBaseUnknown_var>(_elements.begin(), last.base()));
}

KOVHandle<KOVPathElement> KOVPathElement::Clone() const
{
    return KOVMake<KOVPathElement>(*this);
}

KOVHandle<KOVPathElement> KOVPathToInstance(const KOVHandle<KOVPathElement>& path)
{
    if (!path)
        return path;
    const std::vector<KOVBaseUnknown_var>& objects = path->Elements();
    // This takes the first instance from the front, where GetSubPath cuts at the last match.
    const auto instance = std::ranges::find_if(objects, [](const KOVBaseUnknown_var& object) {
        return KOVQuery<KOVIPlacedInstance>(object.Get()) != nullptr;
    });
    // With no instance, or nothing after it, the caller gets the same path object back and not a
    // copy, all its brothers included.
    if (instance == objects.end() || instance + 1 == objects.end())
        return path;
    const auto cut = KOVMake<KOVPathElement>(std::vector<KOVBaseUnknown_var>(objects.begin(), instance + 1));
    // Where the pointer met the drawing still says where the instance was picked; the rest is about the element shown.
    for (const KOVBaseUnknown_var& brother : path->Brothers()) {
        if (KOVSysDynamicCast<KOVGraphicElementIntersection>(brother.Get()))
            cut->AddBrotherElement(brother);
    }
    return cut;
}
