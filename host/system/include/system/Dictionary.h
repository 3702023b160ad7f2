#pragma once

#include "system/Object.h"

#include <vector>

class KOVCommand;

/// What a command's factory expects its argument to point at. The argument may always be null.
enum class KOVArgumentKind
{
    None,
    /// A 32-bit integer or enumeration.
    Mode,
    /// A KOVString.
    Text
};

struct KOVCommandEntry
{
    KOVString className;
    KOVCommand* (*factory)(void* argument);
    KOVArgumentKind argumentKind = KOVArgumentKind::None;
    /// The texts that select a variant of the command.
    std::vector<KOVString> variants;
};

/// All that the host knows of a library: what the library entered here while it was being loaded.
class KOVDictionary
{
public:
    /// Gives an object the extension that implements an interface, and returns that extension.
    using Creator = KOVBaseUnknown* (*)(KOVBaseUnknown* object);

    /// Loads a library that lies beside the host's own, such as "libTarvelon.so". Raises a host error when it can't.
    static void LoadLibrary(const KOVString& fileName);

    static bool AddCommand(KOVCommandEntry entry);
    static const KOVCommandEntry* FindCommand(std::string_view className);
    /// In alphabetical order.
    static std::vector<KOVString> CommandNames();

    /// Binds an interface to the type that the class extends (for an implementation class, to the class itself) and to
    /// the further types.
    static bool AddCreator(const KOVMetaClass& implementer, const KOVInterfaceId& interface, Creator creator,
                           std::initializer_list<const char*> furtherTypes);
    /// The creator for the object's late type, the types that one derives from, then its class and base classes.
    static Creator FindCreator(const KOVBaseUnknown& object, std::string_view interfaceName);
    /// The creator entered for the late type itself, none that it would take from a type that it derives from.
    static Creator FindOwnCreator(std::string_view lateType, std::string_view interfaceName);

    /// Objects of the late type also get the extensions of the base type.
    static bool DeriveLateType(const KOVString& lateType, const KOVString& baseType);
    static bool IsLateTypeAKindOf(std::string_view lateType, std::string_view baseType);
};

/// What every creator does. A class that implements the interface for itself needs no extension.
template <class Interface, class Class>
KOVBaseUnknown* KOVCreateExtension(KOVBaseUnknown* object)
{
    static_assert(std::is_base_of_v<Interface, Class>);
    if constexpr (std::is_default_constructible_v<Class>) {
        if (Class::MetaObject()->kind != KOVMetaClass::Kind::Implementation)
            return object->AttachExtension(*Class::MetaObject(), []() -> KOVBaseUnknown* { return new Class; });
    }
    return dynamic_cast<Class*>(object);
}

#define KOV_REGISTER_FACTORY(Class, creation, ...)                                                                     \
    extern "C" KOV_EXPORT KOVCommand* fctCreate##Class([[maybe_unused]] void* argument)                                \
    {                                                                                                                  \
        return creation;                                                                                               \
    }                                                                                                                  \
    static const bool registered##Class = KOVDictionary::AddCommand({#Class, &fctCreate##Class, __VA_ARGS__})

#define KOV_REGISTER_CREATOR(Creator, Interface, Class, ...)                                                           \
    extern "C" KOV_EXPORT KOVBaseUnknown* Creator(KOVBaseUnknown* object)                                              \
    {                                                                                                                  \
        return KOVCreateExtension<Interface, Class>(object);                                                           \
    }                                                                                                                  \
    static const bool registered##Creator =                                                                            \
        KOVDictionary::AddCreator(*Class::MetaObject(), Interface::InterfaceId(), &Creator, {__VA_ARGS__})

/// Exports fctCreate<Class> and enters it in the dictionary. The constructor takes nothing, a `const Type*` or a
/// `const KOVString*`.
#define KOV_COMMAND(Class) KOV_REGISTER_FACTORY(Class, new Class, KOVArgumentKind::None)
#define KOV_COMMAND_WITH_MODE(Class, Type)                                                                             \
    KOV_REGISTER_FACTORY(Class, new Class(static_cast<const Type*>(argument)), KOVArgumentKind::Mode)
#define KOV_COMMAND_WITH_TEXT(Class, ...)                                                                              \
    KOV_REGISTER_FACTORY(Class, new Class(static_cast<const KOVString*>(argument)), KOVArgumentKind::Text,             \
                         {__VA_ARGS__})

/// Exports CreateTIE<Interface><Class> or CreateBOA<Interface><Class> and enters it in the dictionary; any further
/// arguments are more late types to extend. The class derives from the interface, so that the compiler writes a TIE's
/// forwarding, and one instance serves all the interfaces that the class gives an object.
#define KOV_TIE(Interface, Class, ...) KOV_REGISTER_CREATOR(CreateTIE##Interface##Class, Interface, Class, __VA_ARGS__)
#define KOV_BOA(Interface, Class, ...) KOV_REGISTER_CREATOR(CreateBOA##Interface##Class, Interface, Class, __VA_ARGS__)
