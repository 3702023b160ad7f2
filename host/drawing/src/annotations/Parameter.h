#pragma once

#include "drawing/Text.h"
#include "model/Element.h"

namespace host {

/// A value of another document. It is a feature only so that texts can depend on it: it is in no drawing or history.
class Parameter final : public Feature, public KOVILurParm
{
    KOV_ELEMENT(Parameter, Feature, "Parameter");

    explicit Parameter(KOVUnicodeString value = {}) : _value(std::move(value)) {}

    void Set(const KOVUnicodeString& value);

    KOVUnicodeString Show() const override { return _value; }
    bool IsNull() const override { return false; }
    KOVHandle<KOVRep> BuildRep() override { return {}; }

private:
    KOVUnicodeString _value;
};

} // namespace host
