#pragma once

#include "system/Object.h"

#include <optional>
#include <string>

KOV_HANDLE(KOVISpecAttrAccess);

/// Names an attribute of a feature.
struct KOVISpecAttrKey
{
    KOVString name;
};

/// The named attributes of a feature, by their kind of value.
class KOVISpecAttrAccess : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVISpecAttrAccess);

    /// Nothing when the feature has no such attribute.
    virtual std::optional<KOVISpecAttrKey> GetAttrKey(const KOVString& name) const = 0;
    virtual std::optional<double> GetReal(const KOVISpecAttrKey& key) const = 0;
    virtual KOVResult SetReal(const KOVISpecAttrKey& key, double value) = 0;
    /// A sequence of bytes.
    virtual std::optional<std::string> GetOctets(const KOVISpecAttrKey& key) const = 0;
    virtual KOVResult SetOctets(const KOVISpecAttrKey& key, const std::string& value) = 0;
};
