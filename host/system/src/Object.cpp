/*
 * Carries the base object: its reference count, the answers about its type, and the extensions
 * hung on it. Type questions go to the metaclass that GetMetaObject returns, or to a table of
 * interfaces that fills as KOVInterfaceId objects are constructed. The lifetime token and the
 * extensions sit in an annex made on first use. Release and the destructor both run Detach, which
 * ends the token before it destroys the extensions.
 */
#include "system/Object.h"

#include "system/Dictionary.h"
#include "system/Error.h"
#include "system/List.h"

#include <limits>
#include <map>

namespace {

// Far from zero, so that handles made and dropped by a destructor can't destroy the object a second time.
constexpr int beingDestroyed = std::numeric_limits<int>::max() / 2;

// Local to a function, so that the table exists before the first KOVInterfaceId enters itself,
// even one constructed during static initialization.
auto& KnownInterfaces()
{
    // The keys are views, so a registered name must outlive the table.
    static std::map<std::string_view, const KOVInterfaceId*> interfaces;
    return interfaces;
}

} // namespace

bool KOVMetaClass::IsAKindOf(std::string_view className) const
{
    return className == name || (base && base->IsAKindOf(className));
}

KOVInterfaceId::KOVInterfaceId(const char* name, bool (*isImplementedBy)(const KOVBaseUnknown*))
    : name(name), isImplementedBy(isImplementedBy)
{
    KnownInterfaces().emplace(name, this);
}

/// What few objects need, kept out of all the others.
struct KOVBaseUnknown::Annex
{
    std::shared_ptr<const void> lifetime;
    std::vector<std::unique_ptr<KOVBaseUnknown>> extensions;
};

KOVBaseUnknown::KOVBaseUnknown() = default;

// Copies nothing on purpose: the count, the annex and the link to an extended object belong to one
// object alone.
KOVBaseUnknown::KOVBaseUnknown(const KOVBaseUnknown&) {}

KOVBaseUnknown::~KOVBaseUnknown()
{
    Detach();
}

const KOVMetaClass* KOVBaseUnknown::MetaObject()
{
    static const KOVMetaClass meta{
        ClassName(), KOVMetaClass::Kind::Implementation, nullptr, "KOVNull", "Host", sizeof(KOVBaseUnknown)};
    return &meta;
}

const KOVMetaClass* KOVBaseUnknown::GetMetaObject() const
{
    return MetaObject();
}

const char* KOVBaseUnknown::IsA() const
{
    return GetMetaObject()->name;
}

bool KOVBaseUnknown::IsAKindOf(std::string_view className) const
{
    return GetMetaObject()->IsAKindOf(className);
}

const char* KOVBaseUnknown::GetLateType() const
{
    return GetMetaObject()->lateType;
}

void KOVBaseUnknown::AddRef() const
{
    ++GetImpl()->_references;
}

void KOVBaseUnknown::Release() const
{
    const KOVBaseUnknown* impl = GetImpl();
    if (--impl->_references > 0)
        return;
    impl->_references = beingDestroyed;
    // Extensions go first, while the object that they may still call is whole.
    impl->Detach();
    delete impl;
}

bool KOVBaseUnknown::Implements(std::string_view typeName) const
{
    // For a registered interface its own test is final; only other names are compared with classes
    // and late types.
    if (const auto known = KnownInterfaces().find(typeName); known != KnownInterfaces().end())
        return known->second->isImplementedBy(this);
    const KOVBaseUnknown* impl = GetImpl();
    return impl->IsAKindOf(typeName) || KOVDictionary::IsLateTypeAKindOf(impl->GetLateType(), typeName);
}

KOVBaseUnknown* KOVBaseUnknown::QueryExtension(std::string_view interfaceName) const
{
    KOVBaseUnknown* impl = GetImpl();
    const KOVDictionary::Creator create = KOVDictionary::FindCreator(*impl, interfaceName);
    return create ? create(impl) : nullptr;
}

KOVBaseUnknown* KOVBaseUnknown::AttachExtension(const KOVMetaClass& extensionClass, KOVBaseUnknown* (*create)())
{
    for (const auto& extension : GetAnnex().extensions) {
        if (std::string_view(extension->IsA()) == extensionClass.name)
            return extension.get();
    }
    std::unique_ptr<KOVBaseUnknown> extension(create());
    extension->_extended = this;
    return GetAnnex().extensions.emplace_back(std::move(extension)).get();
}

std::weak_ptr<const void> KOVBaseUnknown::Lifetime() const
{
    // Handles made during destruction move the count a little off its mark, so anything above half
    // the mark counts as being destroyed and gets no token.
    if (_references > beingDestroyed / 2)
        return {};
    Annex& annex = GetAnnex();
    if (!annex.lifetime)
        annex.lifetime = std::make_shared<char>();
    return annex.lifetime;
}

void KOVBaseUnknown::Prefetch(int step) const
{
    // Steps 1 and 2 read pointers that the step before has fetched, so they go in the order 0, 1,
    // 2.
    if (step == 0)
        __builtin_prefetch(this);
    else if (step == 1 && _annex)
        __builtin_prefetch(_annex.get());
    else if (step == 2 && _annex && _annex->lifetime)
        __builtin_prefetch(_annex->lifetime.get());
}

KOVBaseUnknown::Annex& KOVBaseUnknown::GetAnnex() const
{
    if (!_annex)
        _annex = std::make_unique<Annex>();
    return *_annex;
}

void KOVBaseUnknown::Detach() const
{
    // The annex is moved out first, so that an extension's destructor finds none here. Members are
    // destroyed in reverse order, so without the reset the token would outlive the extensions.
    if (const std::unique_ptr<Annex> annex = std::move(_annex))
        annex->lifetime.reset();
}

void KOVThrowEmptyHandle()
{
    throw KOVError("An empty handle was used.");
}

void KOVThrowBadPosition(int position, int size)
{
    throw KOVError("Position " + std::to_string(position) + " was asked of a list of " + std::to_string(size) + ".");
}
