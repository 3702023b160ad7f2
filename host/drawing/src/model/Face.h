#pragma once

#include "system/Dictionary.h"

namespace host {

/// The base of a class that gives further interfaces to a model object, so that a capability need not enlarge the
/// object's own class. Its first line is KOV_FACE, and KOV_ADD_FACE enters each of its interfaces.
template <class Owner>
class Face : public virtual KOVBaseUnknown
{
public:
    using OwnerClass = Owner;

protected:
    Owner& Self() const { return dynamic_cast<Owner&>(*GetImpl()); }
};

/// A face is made only for an object of its owner's class: another class of the same late type has none.
template <class Interface, class Class>
KOVBaseUnknown* CreateFace(KOVBaseUnknown* object)
{
    if constexpr (requires { typename Class::OwnerClass; }) {
        if (!dynamic_cast<typename Class::OwnerClass*>(object->GetImpl()))
            return nullptr;
    }
    return KOVCreateExtension<Interface, Class>(object);
}

} // namespace host

#define KOV_FACE(Class, lateType) KOV_META_CLASS(Class, KOVBaseUnknown, DataExtension, lateType, "Host")
#define KOV_ADD_FACE(Interface, Class)                                                                                 \
    static const bool added##Interface##Class = KOVDictionary::AddCreator(                                             \
        *Class::MetaObject(), Interface::InterfaceId(), &host::CreateFace<Interface, Class>, {})
