#pragma once

#include "drawing/Generated.h"

KOV_HANDLE(KOVIAccessNumbering);
KOV_HANDLE(KOVIAnnBOM);
KOV_HANDLE(KOVIAnnBOMs);
KOV_HANDLE(KOVIDrawing);
KOV_HANDLE(KOVILinkableObject);
KOV_HANDLE(KOVILurParm);

/// An object of another document, to which the drawing refers.
class KOVILinkableObject : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVILinkableObject);

    virtual KOVBaseUnknown_var GetDocument() const = 0;
};

/// Empty for a document that holds no assembly.
KOVIProduct_var PrdGiveDocRootProduct(const KOVBaseUnknown_var& document);

/// The number that a product has in its assembly.
class KOVIAccessNumbering : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIAccessNumbering);

    /// Empty when it was given none.
    virtual KOVILurParm_var GetNumbering() const = 0;
};

/// Both are empty for a product whose names are not parameters.
class KOVPrdParmServices
{
public:
    static KOVILurParm_var GetInstanceNameAsLiteral(const KOVIProduct_var& product);
    static KOVILurParm_var GetPartNumberAsLiteral(const KOVIProduct_var& product);
};

/// A bill of material: it numbers the references of one assembly.
class KOVIAnnBOM : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIAnnBOM);

    enum class Mode
    {
        /// Lists the components of the root.
        FirstLevel = 0,
        /// Lists the parts, however deep they lie.
        Recursive = 1
    };

    virtual Mode GetMode() const = 0;
    /// Empty for a reference that it does not list.
    virtual KOVILurParm_var GetNumbering(const KOVIProduct_var& reference) const = 0;
};

/// A face of the drawing.
class KOVIAnnBOMs : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIAnnBOMs);

    /// Empty when the drawing has none for that assembly.
    virtual KOVIAnnBOM_var GetBOM(const KOVIProduct_var& root) const = 0;
};

namespace KOVDrwGeneration {

/// What is left empty stays as it is. To begin with, a product is a component of the root, its part number is its name,
/// its instance name that and ".1", and it has no number.
struct ProductDeclaration
{
    KOVUnicodeString parent;
    KOVUnicodeString partNumber;
    KOVUnicodeString instanceName;
    KOVUnicodeString number;
};

/// Makes the product and its parent if need be. Empty for an empty name, and for a parent that lies in the product.
KOVIProduct_var DeclareProduct(const KOVIDrawing_var& drawing, const KOVUnicodeString& name,
                               const ProductDeclaration& declaration);
/// Gives the drawing its bill of material, or adds to it and renumbers it. The pairs are part numbers and their
/// numbers.
void DeclareBOM(const KOVIDrawing_var& drawing, KOVIAnnBOM::Mode mode,
                const std::vector<std::pair<KOVUnicodeString, KOVUnicodeString>>& numbers);

} // namespace KOVDrwGeneration
