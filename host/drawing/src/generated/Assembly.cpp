/*
 * Keeps the assembly that a drawing shows: products, their 3D features, a bill of material and
 * dimension proposals. An Assembly face on the Drawing holds all of it, and the free functions
 * reach it through Assembly::Of. Products and features are made by name on first use through
 * Intern, so later calls with the same name meet the same object. The Declare functions fill in
 * that state, while the product and bill interfaces read it back, matching instances to references
 * and bill entries by part number.
 */
#include "generated/Assembly.h"

#include "annotations/Parameter.h"
#include "drawing/Products.h"
#include "model/Drawing.h"
#include "model/Face.h"

namespace host {

namespace {

template <class Named>
using ByName = std::map<KOVUnicodeString, KOVHandle<Named>>;

/// The one object of that name, made at the first call; empty for an empty name.
template <class Named, class... Arguments>
KOVHandle<Named> Intern(ByName<Named>& known, const KOVUnicodeString& name, Arguments... arguments)
{
    if (name.empty())
        return {};
    // The subscript inserts an empty handle for a new name, and the reference lets the next lines
    // fill that same entry. A second call with the name finds the handle set and ignores its
    // arguments.
    KOVHandle<Named>& object = known[name];
    if (!object)
        object = KOVMake<Named>(name, arguments...);
    return object;
}

/// A 3D feature, of which only the name is known. It belongs to no drawing.
class SolidFeature final : public KOVINavigateObject, public KOVISpecObject, public KOVIDimVisualization
{
    KOV_HOST_CLASS(SolidFeature, KOVBaseUnknown);

    explicit SolidFeature(KOVUnicodeString name) : _name(std::move(name)) {}
    std::vector<KOVUnicodeString> GetIdentificators() const override { return {_name}; }
    KOVISpecObject_var GetFather() const override { return {}; }
    KOVISpecObject_var GetContainer() const override { return {}; }
    void Update() override {}

private:
    KOVUnicodeString _name;
};

class Product;

/// The document from which the views are generated. It owns its products.
class ProductDocument final : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(ProductDocument, KOVBaseUnknown);

    KOVHandle<Product> Root();
    KOVHandle<Product> InstanceNamed(const KOVUnicodeString& name);
    KOVHandle<Product> ReferenceOf(const KOVUnicodeString& partNumber);

private:
    // The root is kept apart from the two maps, so an instance named "Assembly" is another object
    // than the root.
    KOVHandle<Product> _root;
    ByName<Product> _instances;
    // Keyed by part number, while _instances is keyed by the name used in the declarations. One
    // name can thus stand for an instance and for a reference, which are two objects.
    ByName<Product> _references;
};

class Product final : public KOVIProduct,
                      public KOVINavigateObject,
                      public KOVILinkableObject,
                      public KOVIAccessNumbering
{
    KOV_HOST_CLASS(Product, KOVBaseUnknown);

    // The name gives both defaults: "Bolt" has the part number "Bolt" and the instance name
    // "Bolt.1" until DeclareProduct replaces them.
    Product(const KOVUnicodeString& name, ProductDocument* document, Product* father)
        : instanceName(KOVMake<Parameter>(name + ".1")), partNumber(KOVMake<Parameter>(name)), _document(document),
          _father(father)
    {}

    KOVUnicodeString GetInstanceName() const override { return instanceName->Show(); }
    KOVUnicodeString GetPartNumber() const override { return partNumber->Show(); }
    KOVIProduct_var GetFatherProduct() const override { return _father.Get(); }
    // Looked up by the part number of the moment, so instances that share a part number share one
    // reference, and a changed part number leads to another one.
    KOVIProduct_var GetReferenceProduct() const override
    {
        return _document ? _document->ReferenceOf(GetPartNumber()) : nullptr;
    }
    std::vector<KOVUnicodeString> GetIdentificators() const override { return {GetPartNumber(), GetInstanceName()}; }
    KOVBaseUnknown_var GetDocument() const override { return _document.Get(); }
    KOVILurParm_var GetNumbering() const override { return number->Show().empty() ? nullptr : number; }

    KOVBaseUnknown_var FeatureNamed(const KOVUnicodeString& name) { return Intern(_features, name); }

    // Walks up from the new father and refuses if it meets this product, since a loop of fathers
    // would make that walk endless. With A inside B, moving B into A goes from A to B, finds B
    // itself and returns false. Moving a product into itself is refused too.
    bool MoveInto(Product& father)
    {
        for (const Product* above = &father; above; above = above->_father.Get()) {
            if (above == this)
                return false;
        }
        _father = &father;
        return true;
    }

    const KOVHandle<Parameter> instanceName;
    const KOVHandle<Parameter> partNumber;
    const KOVHandle<Parameter> number = KOVMake<Parameter>();

private:
    // Weak, because the document owns its products and a strong handle back would keep both alive.
    KOVWeak<ProductDocument> _document;
    KOVWeak<Product> _father;
    ByName<SolidFeature> _features;
};

KOVHandle<Product> ProductDocument::Root()
{
    if (!_root)
        _root = KOVMake<Product>("Assembly", this, nullptr);
    return _root;
}

KOVHandle<Product> ProductDocument::InstanceNamed(const KOVUnicodeString& name)
{
    // A new instance starts under the root. DeclareProduct moves it if a parent is declared.
    return Intern(_instances, name, this, Root().Get());
}

KOVHandle<Product> ProductDocument::ReferenceOf(const KOVUnicodeString& partNumber)
{
    // References have no father, unlike instances.
    return Intern(_references, partNumber, this, nullptr);
}

class BillOfMaterial final : public KOVIAnnBOM
{
    KOV_HOST_CLASS(BillOfMaterial, KOVBaseUnknown);

    Mode GetMode() const override { return mode; }
    KOVILurParm_var GetNumbering(const KOVIProduct_var& reference) const override
    {
        // The numbers are found by part number, so every instance of a part gets the same entry.
        // No product, or a part number without an entry, gives null.
        const auto entry = reference ? numbers.find(reference->GetPartNumber()) : numbers.end();
        return entry == numbers.end() ? nullptr : entry->second;
    }

    Mode mode = Mode::FirstLevel;
    ByName<Parameter> numbers;
};

/// What a drawing knows of the assembly that it shows.
class Assembly final : public Face<Drawing>, public KOVIAnnBOMs
{
    KOV_FACE(Assembly, "DrwDrawing");

    static Assembly& Of(const KOVIAnnBOMs_var& drawing) { return dynamic_cast<Assembly&>(*drawing); }

    // Only the root of this drawing's own document has a bill, and it is null until DeclareBOM has
    // made one.
    KOVIAnnBOM_var GetBOM(const KOVIProduct_var& root) const override
    {
        return root == document->Root() ? bill : nullptr;
    }

    const KOVHandle<ProductDocument> document = KOVMake<ProductDocument>();
    KOVHandle<BillOfMaterial> bill;
    std::vector<DeclaredProposal> proposals;
};

KOV_ADD_FACE(KOVIAnnBOMs, Assembly);

} // namespace

ProductAndFeature FindInAssembly(Drawing& drawing, const KOVUnicodeString& product, const KOVUnicodeString& feature)
{
    const KOVHandle<Product> found = Assembly::Of(&drawing).document->InstanceNamed(product);
    return {found, found ? found->FeatureNamed(feature) : nullptr};
}

const std::vector<DeclaredProposal>& ProposalsOf(Drawing& drawing)
{
    return Assembly::Of(&drawing).proposals;
}

} // namespace host

using namespace host;

bool KOVDrwGeneration::DeclareProposal(const KOVIDrawing_var& drawing, ProposalDeclaration declaration)
{
    Drawing* own = dynamic_cast<Drawing*>(drawing.Get());
    if (!own || declaration.picks.empty())
        return false;
    // The lookup makes the product and the feature if they are new, and they stay even when the
    // proposal is refused below.
    const KOVBaseUnknown_var feature = FindInAssembly(*own, declaration.product, declaration.feature).feature;
    // The partner counts as absent only if both of its names are empty. With just one of them
    // given, the lookup yields no feature and the proposal is refused.
    const bool alone = declaration.otherProduct.empty() && declaration.otherFeature.empty();
    const KOVBaseUnknown_var partner =
        alone ? nullptr : FindInAssembly(*own, declaration.otherProduct, declaration.otherFeature).feature;
    if (!feature || (!alone && !partner))
        return false;
    // The declaration is moved from here, so its names must have been looked up before.
    Assembly::Of(drawing).proposals.push_back({feature, partner, std::move(declaration)});
    return true;
}

KOVIProduct_var PrdGiveDocRootProduct(const KOVBaseUnknown_var& document)
{
    const KOVHandle<ProductDocument> products = document;
    return products ? products->Root() : nullptr;
}

KOVILurParm_var KOVPrdParmServices::GetInstanceNameAsLiteral(const KOVIProduct_var& product)
{
    const KOVHandle<Product> own = product;
    return own ? own->instanceName : nullptr;
}

KOVILurParm_var KOVPrdParmServices::GetPartNumberAsLiteral(const KOVIProduct_var& product)
{
    const KOVHandle<Product> own = product;
    return own ? own->partNumber : nullptr;
}

KOVIProduct_var KOVDrwGeneration::DeclareProduct(const KOVIDrawing_var& drawing, const KOVUnicodeString& name,
                                                 const ProductDeclaration& declaration)
{
    ProductDocument& document = *Assembly::Of(drawing).document;
    const KOVHandle<Product> product = document.InstanceNamed(name);
    const KOVHandle<Product> parent = document.InstanceNamed(declaration.parent);
    // The move comes before any value is set, so a refused declaration leaves the part number,
    // instance name and number as they were. Without a parent, the product stays where it is.
    if (!product || (parent && !product->MoveInto(*parent)))
        return {};

    // An empty value means "not declared" and keeps what the parameter already holds, be it the
    // default or the value of an earlier declaration.
    const auto declare = [](Parameter& parameter, const KOVUnicodeString& value) {
        if (!value.empty())
            parameter.Set(value);
    };
    declare(*product->partNumber, declaration.partNumber);
    declare(*product->instanceName, declaration.instanceName);
    declare(*product->number, declaration.number);
    return product;
}

void KOVDrwGeneration::DeclareBOM(const KOVIDrawing_var& drawing, KOVIAnnBOM::Mode mode,
                                  const std::vector<std::pair<KOVUnicodeString, KOVUnicodeString>>& numbers)
{
    KOVHandle<BillOfMaterial>& bill = Assembly::Of(drawing).bill;
    // A later call reuses the bill: it replaces the mode and the listed numbers, and entries that
    // are not listed stay.
    if (!bill)
        bill = KOVMake<BillOfMaterial>();
    bill->mode = mode;
    for (const auto& [partNumber, number] : numbers) {
        // A new entry first shows its part number as its value, which Set replaces at once. Empty
        // part numbers are skipped, and of duplicates the last one wins.
        if (const KOVHandle<Parameter> entry = Intern(bill->numbers, partNumber))
            entry->Set(number);
    }
}
