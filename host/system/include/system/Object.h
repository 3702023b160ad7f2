#pragma once

#include "system/MetaClass.h"
#include "system/Result.h"
#include "system/Strings.h"

#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>

/// The root of the object model; always a virtual base. An object is born with one reference, which its maker owns.
///
/// An object offers an interface by deriving from it, or through an extension that the dictionary binds to its late
/// type or class. An extension is made at the first query, shares its object's reference count and dies with it.
class KOVBaseUnknown
{
public:
    KOVBaseUnknown();
    /// A copy is a new object: references and extensions stay with the source.
    KOVBaseUnknown(const KOVBaseUnknown&);
    KOVBaseUnknown& operator=(const KOVBaseUnknown&) { return *this; }
    virtual ~KOVBaseUnknown();

    static const char* ClassName() { return "KOVBaseUnknown"; }
    static const KOVMetaClass* MetaObject();
    virtual const KOVMetaClass* GetMetaObject() const;
    virtual const char* IsA() const;
    virtual bool IsAKindOf(std::string_view className) const;

    /// The type by which extensions are bound to a model object, such as "View".
    virtual const char* GetLateType() const;
    /// Whether this is a model object that has been deleted. It is then safe to use, and in no drawing.
    virtual bool IsNull() const { return false; }

    void AddRef() const;
    void Release() const;

    /// The object itself or, for an extension, the object that it extends (known once its constructor has returned).
    KOVBaseUnknown* GetImpl() const { return _extended ? _extended : const_cast<KOVBaseUnknown*>(this); }
    bool IsEqual(const KOVBaseUnknown* other) const { return other && other->GetImpl() == GetImpl(); }

    /// Whether the object is of that class or late type, or offers that interface. Take an interface's name from its
    /// ClassName(), which also makes it known.
    bool Implements(std::string_view typeName) const;

    /// The extension that gives this object an interface, or null.
    KOVBaseUnknown* QueryExtension(std::string_view interfaceName) const;
    /// For creators: this object's one extension of a class, made if there is none yet.
    KOVBaseUnknown* AttachExtension(const KOVMetaClass& extensionClass, KOVBaseUnknown* (*create)());

    /// Expires when the object's destruction begins.
    std::weak_ptr<const void> Lifetime() const;

    /// For a walk over many objects that lie far apart in memory: asks the processor for what the reference count and
    /// Lifetime read, ahead of use. Each step reaches one pointer further than the one before, so a walk takes step 0
    /// of an object far ahead, step 1 of a nearer one and step 2 of the next but one.
    void Prefetch(int step) const;

private:
    struct Annex;

    Annex& GetAnnex() const;
    void Detach() const;

    mutable int _references = 1;
    KOVBaseUnknown* _extended = nullptr;
    mutable std::unique_ptr<Annex> _annex;
};

/// The object as one of its own classes or interfaces, or null; extensions are not asked. It answers as
/// `dynamic_cast` does, which walks the names of all the object's classes, but walks them once for each layout.
///
/// Under the Itanium C++ ABI, which the host is built for, a polymorphic subobject begins with the address of its
/// virtual table, and each table belongs to one layout: one complete class, or one class while it is being built or
/// destroyed inside another. Where any base stands from the root is therefore fixed by the root's table.
template <class Wanted>
Wanted* KOVSysDynamicCast(const KOVBaseUnknown* object)
{
    if (!object)
        return nullptr;
    static std::unordered_map<const void*, std::ptrdiff_t> offsets;
    constexpr std::ptrdiff_t nowhere = PTRDIFF_MIN;
    auto* root = const_cast<char*>(reinterpret_cast<const char*>(object));
    const auto [place, added] = offsets.try_emplace(*reinterpret_cast<const void* const*>(object), nowhere);
    if (added) {
        if (Wanted* face = dynamic_cast<Wanted*>(const_cast<KOVBaseUnknown*>(object)))
            place->second = reinterpret_cast<const char*>(face) - root;
    }
    return place->second == nowhere ? nullptr : reinterpret_cast<Wanted*>(root + place->second);
}

/// The object as an interface or class, or null. No reference is added.
template <class Wanted>
Wanted* KOVQuery(const KOVBaseUnknown* object)
{
    if (!object)
        return nullptr;
    if (auto* face = KOVSysDynamicCast<Wanted>(object))
        return face;
    KOVBaseUnknown* impl = object->GetImpl();
    if (auto* face = impl == object ? nullptr : KOVSysDynamicCast<Wanted>(impl))
        return face;
    if constexpr (requires { Wanted::InterfaceId(); })
        return KOVSysDynamicCast<Wanted>(impl->QueryExtension(Wanted::InterfaceId().name));
    return nullptr;
}

[[noreturn]] void KOVThrowEmptyHandle();

/// Holds one reference on an object, seen as T. Made from any pointer or handle, it queries the object for T, and is
/// empty when the object has none. Dereferencing an empty handle raises a host error. T may be incomplete wherever a
/// handle is only copied, tested or destroyed.
template <class T>
class KOVHandle
{
public:
    KOVHandle() = default;
    KOVHandle(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, const KOVBaseUnknown*> KOVHandle(U* object) { Hold(object, object); }
    template <class U>
    KOVHandle(const KOVHandle<U>& other)
    {
        Hold(other.Get(), other._object);
    }
    KOVHandle(const KOVHandle& other) : _face(other._face), _object(other._object)
    {
        if (_object)
            _object->AddRef();
    }
    KOVHandle(KOVHandle&& other) noexcept
        : _face(std::exchange(other._face, nullptr)), _object(std::exchange(other._object, nullptr))
    {}
    KOVHandle& operator=(KOVHandle other) noexcept
    {
        std::swap(_face, other._face);
        std::swap(_object, other._object);
        return *this;
    }
    ~KOVHandle()
    {
        if (_object)
            _object->Release();
    }

    /// Takes over a reference that the caller owns.
    static KOVHandle Adopt(T* object)
    {
        KOVHandle handle;
        handle._face = object;
        handle._object = object;
        return handle;
    }

    /// Gives the reference to the caller.
    [[nodiscard]] T* Detach()
    {
        _object = nullptr;
        return std::exchange(_face, nullptr);
    }

    T* Get() const { return _face; }
    /// The object's identity, the same through each of its interfaces.
    KOVBaseUnknown* Impl() const { return _object ? _object->GetImpl() : nullptr; }
    T* operator->() const
    {
        if (!_face)
            KOVThrowEmptyHandle();
        return _face;
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return _face != nullptr; }
    /// Neither empty nor a deleted model object.
    bool IsAlive() const { return _object && !Impl()->IsNull(); }

    template <class U>
    bool operator==(const KOVHandle<U>& other) const
    {
        return Impl() == other.Impl();
    }
    bool operator==(std::nullptr_t) const { return !_face; }

private:
    template <class U>
    friend class KOVHandle;

    template <class U>
    void Hold(U* face, const KOVBaseUnknown* object)
    {
        if constexpr (std::is_convertible_v<U*, T*>)
            _face = face;
        else
            _face = KOVQuery<T>(object);
        _object = _face;
        if (_object)
            _object->AddRef();
    }

    T* _face = nullptr;
    KOVBaseUnknown* _object = nullptr;
};

using KOVBaseUnknown_var = KOVHandle<KOVBaseUnknown>;

/// Declares an interface and its handle, Interface_var.
#define KOV_HANDLE(Interface)                                                                                          \
    class Interface;                                                                                                   \
    using Interface##_var = KOVHandle<Interface>

template <class T, class... Arguments>
KOVHandle<T> KOVMake(Arguments&&... arguments)
{
    return KOVHandle<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Points at an object without keeping it alive; null once the object is gone.
template <class T>
class KOVWeak
{
public:
    KOVWeak() = default;
    KOVWeak(T* object) : _object(object)
    {
        if (object)
            _lifetime = object->Lifetime();
    }

    T* Get() const { return _lifetime.expired() ? nullptr : _object; }
    T* operator->() const
    {
        if (_lifetime.expired())
            KOVThrowEmptyHandle();
        return _object;
    }
    explicit operator bool() const { return !_lifetime.expired(); }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _lifetime;
};
