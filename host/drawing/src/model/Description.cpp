/*
 * Fills descriptions field by field, with Add returning the description for chaining, and names an
 * element by its alias, else its described kind, else an empty string.
 */
#include "drawing/Description.h"

#include "drawing/Model.h"

KOVDescription& KOVDescription::Add(KOVString name, const KOVDescribedValue& value)
{
    fields.emplace_back(std::move(name), value);
    return *this;
}

KOVUnicodeString KOVDescribedName(const KOVBaseUnknown_var& element)
{
    if (const KOVIAlias_var alias = element; alias.IsAlive() && !alias->GetAlias().empty())
        return alias->GetAlias();
    const KOVIDescribed_var described = element;
    return described.IsAlive() ? KOVUnicodeString(described->Describe().kind) : KOVUnicodeString();
}
