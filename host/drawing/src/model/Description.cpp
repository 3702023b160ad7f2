#include "drawing/Description.h"

KOVDescription& KOVDescription::Add(KOVString name, const KOVDescribedValue& value)
{
    fields.emplace_back(std::move(name), value);
    return *this;
}
