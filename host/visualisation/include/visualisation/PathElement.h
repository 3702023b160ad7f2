#pragma once

#include "geometry/Math.h"
#include "system/Object.h"

#include <vector>

/// The objects that lead from the drawing to one element, root first. Brothers stand beside the leaf: they say more
/// about the pick, are found by searches, and play no part in comparisons.
class KOVPathElement : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVPathElement, KOVBaseUnknown);

    KOVPathElement() = default;
    explicit KOVPathElement(const KOVBaseUnknown_var& object);
    explicit KOVPathElement(const std::vector<KOVBaseUnknown_var>& objects);

    /// Both ignore an empty handle.
    void AddChildElement(const KOVBaseUnknown_var& object);
    void AddBrotherElement(const KOVBaseUnknown_var& object);

    int GetSize() const { return static_cast<int>(_elements.size()); }
    const std::vector<KOVBaseUnknown_var>& Elements() const { return _elements; }
    const std::vector<KOVBaseUnknown_var>& Brothers() const { return _brothers; }
    /// Empty for an empty path.
    KOVBaseUnknown_var Leaf() const { return _elements.empty() ? nullptr : _elements.back(); }

    /// The object nearest to the leaf that is, or offers, the type; failing that, such a brother.
    template <class Wanted>
    KOVHandle<Wanted> FindElement() const
    {
        return Find([](const KOVBaseUnknown& object) { return KOVQuery<Wanted>(&object) != nullptr; });
    }
    template <class Wanted>
    KOVHandle<Wanted> Search() const
    {
        return FindElement<Wanted>();
    }
    /// The same by the name of a class, a late type or an interface.
    KOVBaseUnknown_var FindElement(std::string_view typeName) const;

    /// From the root down to the object of that type nearest to the leaf; empty when there is none.
    KOVHandle<KOVPathElement> GetSubPath(std::string_view typeName) const;
    KOVHandle<KOVPathElement> Clone() const;

    bool operator==(const KOVPathElement& other) const { return _elements == other._elements; }

private:
    template <class Test>
    KOVBaseUnknown* Find(Test test) const
    {
        for (const auto* objects : {&_elements, &_brothers})
            for (auto object = objects->rbegin(); object != objects->rend(); ++object)
                if (test(**object))
                    return object->Get();
        return nullptr;
    }

    std::vector<KOVBaseUnknown_var> _elements;
    std::vector<KOVBaseUnknown_var> _brothers;
};

KOV_HANDLE(KOVIPlacedInstance);

/// An object of a pick path that shows, as its own, elements that belong elsewhere, which stand after it in the path.
/// What takes any element takes the instance.
class KOVIPlacedInstance : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIPlacedInstance);
};

/// The path as far as the placed instance that it leads through nearest to the root, brothers included; the path
/// itself when it leads through none.
KOVHandle<KOVPathElement> KOVPathToInstance(const KOVHandle<KOVPathElement>& path);

KOV_HANDLE(KOVISpacePlacement);

/// An object of a pick path that lies on a plane in space, as a view does.
class KOVISpacePlacement : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVISpacePlacement);

    virtual KOVMathPoint SheetToSpace(KOVMathPoint2D sheetPoint) const = 0;
};

/// The brother that a pick by the pointer leaves in its path.
class KOVGraphicElementIntersection : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVGraphicElementIntersection, KOVBaseUnknown);

    explicit KOVGraphicElementIntersection(KOVMathPoint2D sheetPoint, int code = 0) : point(sheetPoint), pickCode(code)
    {}

    /// The place on the element that is nearest to the pointer, in sheet coordinates.
    KOVMathPoint2D point;
    int pickCode;
    /// The same place in space, on the plane of the object of the path nearest to the leaf that lies in space (a view);
    /// nothing when none does.
    std::optional<KOVMathPoint> spacePoint;
};
