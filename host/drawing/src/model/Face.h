#pragma once

#include "system/Dictionary.h"

namespace host {

/// The base of a class that gives further interfaces to a model object, so that a capability need not enlarge the
/// object's own class. Its first line is KOV_FACE, and KOV_ADD_FACE enters each of its interfaces.
template <class Owner>
class Face : public virtual KOVBaseUnknown
{
protected:
    Owner& Self() const { return dynamic_cast<Owner&>(*GetImpl()); }
};

} // namespace host

#define KOV_FACE(Class, lateType) KOV_META_CLASS(Class, KOVBaseUnknown, DataExtension, lateType, "Host")
#define KOV_ADD_FACE(Interface, Class)                                                                                 \
    static const bool added##Interface##Class = KOVDictionary::AddCreator(                                             \
        *Class::MetaObject(), Interface::InterfaceId(), &KOVCreateExtension<Interface, Class>, {})
