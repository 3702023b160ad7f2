/*
 * Keeps the registry that maps command names to entries, and interface names to the creators of
 * extensions. Libraries are loaded here, and the Add functions and DeriveLateType fill the tables.
 * FindCreator answers from a cache and falls back to Search, which walks the late types and then
 * the classes of an object. Every change to creators or late types must empty that cache, or old
 * answers would outlive it.
 */
#include "system/Dictionary.h"

#include "system/Environment.h"
#include "system/Error.h"

#include <dlfcn.h>
#include <map>
#include <unordered_map>

namespace {

// The transparent comparison lets a string_view be looked up without building a string.
template <class T>
using ByName = std::map<KOVString, T, std::less<>>;

/// What decides which creator an object gets for an interface.
template <class Text>
struct CreatorQuery
{
    Text interfaceName;
    Text lateType;
    const KOVMetaClass* meta = nullptr;
};

struct CreatorQueryHash
{
    using is_transparent = void;

    // Both text types are hashed as string_view, so a query made of views finds the entry stored
    // with strings.
    template <class Text>
    std::size_t operator()(const CreatorQuery<Text>& query) const
    {
        const std::hash<std::string_view> hash;
        std::size_t value = hash(query.interfaceName);
        value = value * 31 + hash(query.lateType);
        return value * 31 + std::hash<const KOVMetaClass*>()(query.meta);
    }
};

struct CreatorQueryEqual
{
    using is_transparent = void;

    template <class Left, class Right>
    bool operator()(const CreatorQuery<Left>& left, const CreatorQuery<Right>& right) const
    {
        return left.meta == right.meta && std::string_view(left.interfaceName) == right.interfaceName &&
               std::string_view(left.lateType) == right.lateType;
    }
};

struct Entries
{
    ByName<KOVCommandEntry> commands;
    ByName<ByName<KOVDictionary::Creator>> creatorsByInterface;
    ByName<KOVString> baseTypes;
    /// The answers found so far, absent creators included: every object of a kind asks the same questions. Emptied
    /// whenever a creator or a late type is added.
    std::unordered_map<CreatorQuery<KOVString>, KOVDictionary::Creator, CreatorQueryHash, CreatorQueryEqual> found;
};

// Built at first use, so registrations may arrive from static initialisers in whatever order those
// run.
Entries& TheEntries()
{
    static Entries entries;
    return entries;
}

// The pointer stays valid while further names are added, since a map never moves its nodes.
template <class T>
const T* Find(const ByName<T>& map, std::string_view name)
{
    const auto found = map.find(name);
    return found == map.end() ? nullptr : &found->second;
}

std::string_view BaseOf(std::string_view lateType)
{
    const KOVString* base = Find(TheEntries().baseTypes, lateType);
    return base ? std::string_view(*base) : std::string_view();
}

/// The creator for the object's late type, the types that one derives from, then its class and base classes.
KOVDictionary::Creator Search(const KOVBaseUnknown& object, std::string_view interfaceName)
{
    const auto* creators = Find(TheEntries().creatorsByInterface, interfaceName);
    if (!creators)
        return nullptr;
    // Late types go first: a creator bound to a distant base type beats one bound to the object's
    // own class. If B derives from A and only A has a creator, an object of type B gets that one.
    for (std::string_view type = object.GetLateType(); !type.empty(); type = BaseOf(type)) {
        if (const KOVDictionary::Creator* creator = Find(*creators, type))
            return *creator;
    }
    for (const KOVMetaClass* meta = object.GetMetaObject(); meta; meta = meta->base) {
        if (const KOVDictionary::Creator* creator = Find(*creators, meta->name))
            return *creator;
    }
    return nullptr;
}

} // namespace

// All symbols are resolved at once, so a library with an unresolved one fails here and not at a
// later call.
void KOVDictionary::LoadLibrary(const KOVString& fileName)
{
    // Never closed: the dictionary keeps pointers into it.
    if (!dlopen((KOVHostFolder() + "/" + fileName).c_str(), RTLD_NOW | RTLD_LOCAL))
        throw KOVError(dlerror());
}

bool KOVDictionary::AddCommand(KOVCommandEntry entry)
{
    const KOVString name = entry.className;
    // The first entry under a name stays; a second is dropped and answered with false.
    return TheEntries().commands.emplace(name, std::move(entry)).second;
}

const KOVCommandEntry* KOVDictionary::FindCommand(std::string_view className)
{
    return Find(TheEntries().commands, className);
}

std::vector<KOVString> KOVDictionary::CommandNames()
{
    std::vector<KOVString> names;
    for (const auto& command : TheEntries().commands)
        names.push_back(command.first);
    return names;
}

bool KOVDictionary::AddCreator(const KOVMetaClass& implementer, const KOVInterfaceId& interface, Creator creator,
                               std::initializer_list<const char*> furtherTypes)
{
    // Absent creators are cached too, so without this an object asked before the registration
    // would never get its extension.
    TheEntries().found.clear();
    auto& creators = TheEntries().creatorsByInterface[interface.name];
    for (const char* type : furtherTypes)
        creators.emplace(type, creator);
    const bool isExtension = implementer.kind != KOVMetaClass::Kind::Implementation;
    // An extension is bound to a late type, an implementation to its own class name. An existing
    // binding is kept, and the answer tells only about this last one, not about the further types.
    return creators.emplace(isExtension ? implementer.lateType : implementer.name, creator).second;
}

KOVDictionary::Creator KOVDictionary::FindCreator(const KOVBaseUnknown& object, std::string_view interfaceName)
{
    const char* lateType = object.GetLateType();
    const CreatorQuery<std::string_view> query{interfaceName, lateType ? lateType : "", object.GetMetaObject()};
    auto& found = TheEntries().found;
    if (const auto known = found.find(query); known != found.end())
        return known->second;
    // A miss is the only case that copies the two names into strings; a null result is stored like
    // any other.
    const Creator creator = Search(object, interfaceName);
    found.emplace(CreatorQuery<KOVString>{KOVString(query.interfaceName), KOVString(query.lateType), query.meta},
                  creator);
    return creator;
}

// Looks at exactly this late type: neither base types nor classes are tried, and the cache is not
// used.
KOVDictionary::Creator KOVDictionary::FindOwnCreator(std::string_view lateType, std::string_view interfaceName)
{
    const auto* creators = Find(TheEntries().creatorsByInterface, interfaceName);
    const Creator* creator = creators ? Find(*creators, lateType) : nullptr;
    return creator ? *creator : nullptr;
}

bool KOVDictionary::DeriveLateType(const KOVString& lateType, const KOVString& baseType)
{
    TheEntries().found.clear();
    // Refuses a base that already derives from the type, or is the type itself. With B derived
    // from A, deriving A from B would close a ring, and the walks along BaseOf would not end. A
    // type keeps its first base.
    return !IsLateTypeAKindOf(baseType, lateType) && TheEntries().baseTypes.emplace(lateType, baseType).second;
}

bool KOVDictionary::IsLateTypeAKindOf(std::string_view lateType, std::string_view baseType)
{
    // A type is a kind of itself; an empty name is a kind of nothing.
    for (; !lateType.empty(); lateType = BaseOf(lateType)) {
        if (lateType == baseType)
            return true;
    }
    return false;
}
