#pragma once

#include <cstddef>
#include <string_view>

class KOVBaseUnknown;

/// Marks what a plug-in library exports.
#define KOV_EXPORT __attribute__((visibility("default")))

/// What the object model knows of a class at run time. Classes are told apart by name, never by address.
struct KOVMetaClass
{
    enum class Kind
    {
        Implementation = 1,
        DataExtension = 2,
        CodeExtension = 3
    };

    const char* name;
    Kind kind;
    const KOVMetaClass* base;
    /// For an extension, the type that it extends.
    const char* lateType;
    const char* framework;
    std::size_t instanceSize;

    bool IsAKindOf(std::string_view className) const;
};

/// Identifies an interface. Making one lets objects be asked for that interface by name.
struct KOVInterfaceId
{
    KOVInterfaceId(const char* name, bool (*isImplementedBy)(const KOVBaseUnknown*));

    const char* name;
    bool (*isImplementedBy)(const KOVBaseUnknown*);
};

#define KOV_META_CLASS(Class, Base, kind, lateType, framework)                                                         \
public:                                                                                                                \
    static const char* ClassName()                                                                                     \
    {                                                                                                                  \
        return #Class;                                                                                                 \
    }                                                                                                                  \
    static const char* ClassId()                                                                                       \
    {                                                                                                                  \
        return #Class;                                                                                                 \
    }                                                                                                                  \
    static const KOVMetaClass* MetaObject()                                                                            \
    {                                                                                                                  \
        static const KOVMetaClass meta{                                                                                \
            #Class, KOVMetaClass::Kind::kind, Base::MetaObject(), lateType, framework, sizeof(Class)};                 \
        return &meta;                                                                                                  \
    }                                                                                                                  \
    const KOVMetaClass* GetMetaObject() const override                                                                 \
    {                                                                                                                  \
        return MetaObject();                                                                                           \
    }                                                                                                                  \
    static_assert(true)

// Each of these is the first line of a class's body, and leaves the access public.

/// A class of the library.
#define KOV_CLASS(Class, Base) KOV_META_CLASS(Class, Base, Implementation, "KOVNull", "Tarvelon")
#define KOV_CLASS_OF_TYPE(Class, Base, lateType) KOV_META_CLASS(Class, Base, Implementation, lateType, "Tarvelon")
/// A class of the library that adds interfaces to the objects of a late type or class; see KOV_TIE and KOV_BOA.
#define KOV_DATA_EXTENSION(Class, Base, lateType) KOV_META_CLASS(Class, Base, DataExtension, lateType, "Tarvelon")
#define KOV_CODE_EXTENSION(Class, Base, lateType) KOV_META_CLASS(Class, Base, CodeExtension, lateType, "Tarvelon")
/// A class of the host.
#define KOV_HOST_CLASS(Class, Base) KOV_META_CLASS(Class, Base, Implementation, "KOVNull", "Host")

/// An interface. It derives virtually from KOVBaseUnknown or from other interfaces.
#define KOV_INTERFACE(Interface)                                                                                       \
public:                                                                                                                \
    static const KOVInterfaceId& InterfaceId()                                                                         \
    {                                                                                                                  \
        static const KOVInterfaceId id(                                                                                \
            #Interface, [](const KOVBaseUnknown* object) { return KOVQuery<Interface>(object) != nullptr; });          \
        return id;                                                                                                     \
    }                                                                                                                  \
    static const char* ClassName()                                                                                     \
    {                                                                                                                  \
        return InterfaceId().name;                                                                                     \
    }                                                                                                                  \
    static_assert(true)
