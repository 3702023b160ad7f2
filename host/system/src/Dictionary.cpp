#include "system/Dictionary.h"

#include "system/Environment.h"
#include "system/Error.h"

#include <dlfcn.h>
#include <map>

namespace {

template <class T>
using ByName = std::map<KOVString, T, std::less<>>;

struct Entries
{
    ByName<KOVCommandEntry> commands;
    ByName<ByName<KOVDictionary::Creator>> creatorsByInterface;
    ByName<KOVString> baseTypes;
};

Entries& TheEntries()
{
    static Entries entries;
    return entries;
}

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

} // namespace

void KOVDictionary::LoadLibrary(const KOVString& fileName)
{
    // Never closed: the dictionary keeps pointers into it.
    if (!dlopen((KOVHostFolder() + "/" + fileName).c_str(), RTLD_NOW | RTLD_LOCAL))
        throw KOVError(dlerror());
}

bool KOVDictionary::AddCommand(KOVCommandEntry entry)
{
    const KOVString name = entry.className;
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
    auto& creators = TheEntries().creatorsByInterface[interface.name];
    for (const char* type : furtherTypes)
        creators.emplace(type, creator);
    const bool isExtension = implementer.kind != KOVMetaClass::Kind::Implementation;
    return creators.emplace(isExtension ? implementer.lateType : implementer.name, creator).second;
}

KOVDictionary::Creator KOVDictionary::FindCreator(const KOVBaseUnknown& object, std::string_view interfaceName)
{
    const auto* creators = Find(TheEntries().creatorsByInterface, interfaceName);
    if (!creators)
        return nullptr;
    for (std::string_view type = object.GetLateType(); !type.empty(); type = BaseOf(type)) {
        if (const Creator* creator = Find(*creators, type))
            return *creator;
    }
    for (const KOVMetaClass* meta = object.GetMetaObject(); meta; meta = meta->base) {
        if (const Creator* creator = Find(*creators, meta->name))
            return *creator;
    }
    return nullptr;
}

bool KOVDictionary::DeriveLateType(const KOVString& lateType, const KOVString& baseType)
{
    return !IsLateTypeAKindOf(baseType, lateType) && TheEntries().baseTypes.emplace(lateType, baseType).second;
}

bool KOVDictionary::IsLateTypeAKindOf(std::string_view lateType, std::string_view baseType)
{
    for (; !lateType.empty(); lateType = BaseOf(lateType)) {
        if (lateType == baseType)
            return true;
    }
    return false;
}
