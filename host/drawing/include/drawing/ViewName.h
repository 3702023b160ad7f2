#pragma once

#include "drawing/Text.h"

#include <vector>

KOV_HANDLE(KOVIBovActivable);
KOV_HANDLE(KOVIDrwViewNameParameters);
KOV_HANDLE(KOVILurRelationExp);

class KOVIBovActivable : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIBovActivable);

    virtual bool IsActive() const = 0;
    /// An activated relation is evaluated at once.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// A formula that joins texts.
class KOVILurRelationExp : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVILurRelationExp);

    /// The body is a sum of the arguments, which it calls a1 to a9. Fails for any other body, and while the relation
    /// is active.
    virtual KOVResult Redefine(const std::vector<KOVILurParm_var>& arguments, std::string_view body) = 0;
};

/// A face of a view: what its name is made from. The relation "Formula" gives the view its alias. Of the parameters,
/// "Prefix" names the view's type, "Ident" tells it from earlier views of that type on the sheet, and "Suffix" is the
/// option "ViewNameSuffix" of "DraftingOptions".
class KOVIDrwViewNameParameters : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwViewNameParameters);

    /// Each is empty for a name that it doesn't know.
    virtual KOVILurRelationExp_var GetRelation(std::string_view name) = 0;
    virtual KOVILurParm_var GetParameter(std::string_view name) const = 0;
};
