#pragma once

#include "system/Notification.h"
#include "visualisation/PathElement.h"

#include <list>
#include <unordered_map>

/// Pick paths in the order in which they came, each leaf at most once.
class KOVSO : public KOVCallbackManager
{
    KOV_HOST_CLASS(KOVSO, KOVCallbackManager);

    using Path = KOVHandle<KOVPathElement>;

    KOVSO() = default;
    KOVSO(const KOVSO&) = delete;
    KOVSO& operator=(const KOVSO&) = delete;

    void AddElement(const Path& path);
    /// Takes a path, or the object that is its leaf.
    void RemoveElement(const KOVBaseUnknown* element);
    bool Contains(const KOVBaseUnknown* element) const;
    void Empty();

    int GetSize() const { return static_cast<int>(_paths.size()); }
    /// A copy, which stays valid while the set changes.
    std::vector<Path> GetElements() const { return {begin(), end()}; }
    std::list<Path>::const_iterator begin() const { return _paths.begin(); }
    std::list<Path>::const_iterator end() const { return _paths.end(); }

private:
    std::list<Path> _paths;
    std::unordered_map<const KOVBaseUnknown*, std::list<Path>::iterator> _byLeaf;
};

/// The current selection.
using KOVCSO = KOVSO;

/// What a KOVSO dispatches after each element that comes or goes.
class KOVSOChanged : public KOVNotification
{
    KOV_HOST_CLASS(KOVSOChanged, KOVNotification);

    KOVSOChanged(KOVSO::Path path, bool added) : path(std::move(path)), added(added) {}

    const KOVSO::Path path;
    const bool added;
};
