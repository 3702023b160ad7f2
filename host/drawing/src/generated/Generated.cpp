/*
 * Makes the drawn items of a generated view and answers which part geometry lies behind them. The
 * Declare functions find the view's GenerationResult, which creates a Generated item with its
 * Provenance and lists it by view and by product. The item then answers queries for cells, faces,
 * product and feature from that Provenance, making its face and cell objects only when they are
 * first needed. The representation mode kept in GenerationResult affects both sides: in an
 * approximate view the items give no cells, and the result offers them as stabs instead.
 */
#include "drawing/Generated.h"

#include "drawing/BRep.h"

#include "generated/Assembly.h"
#include "model/Drawing.h"
#include "model/Face.h"
#include "sketch/Geometry.h"

namespace host {

namespace {

// What an item remembers of its source. Product and feature may be empty, if the source did not
// name them.
struct Provenance
{
    KOVIProduct_var product;
    KOVBaseUnknown_var feature;
    KOVIDrawItem::Code code;
    std::optional<double> threadDiameter;
    std::vector<KOVAnnFaceKind> faces;
};

/// A face behind an item. The item owns it, so it only watches the item.
class PartFace final : public KOVFace
{
    KOV_HOST_CLASS(PartFace, KOVBaseUnknown);

    PartFace(KOVIDrawItem* item, KOVAnnFaceKind kind) : _item(item), _kind(kind) {}

    KOVIDrawItem_var GetDrawItem() const override { return _item.Get(); }
    Dimension GetDimension() const override { return Dimension::Face; }
    KOVAnnViewing GetViewing() const override { return _kind.viewing; }
    KOVAnnSurfType GetSurfaceType() const override { return _kind.surface; }
    KOVAnnFaceKind GetKind() const { return _kind; }

private:
    KOVWeak<KOVIDrawItem> _item;
    KOVAnnFaceKind _kind;
};

/// The vertex or edge that an item shows, or the face of a silhouette that has none declared.
class ItemCell final : public KOVCell
{
    KOV_HOST_CLASS(ItemCell, KOVBaseUnknown);

    ItemCell(KOVIDrawItem* item, Dimension dimension) : _item(item), _dimension(dimension) {}

    KOVIDrawItem_var GetDrawItem() const override { return _item.Get(); }
    Dimension GetDimension() const override { return _dimension; }

private:
    KOVWeak<KOVIDrawItem> _item;
    Dimension _dimension;
};

// Declared ahead because Generated asks for the mode of its view, which only GenerationResult,
// defined further down, knows.
bool IsApproximate(const Element& item);

/// The faces of a generated item.
class WithFaces
{
public:
    virtual ~WithFaces() = default;
    virtual std::vector<KOVFace_var> FacesOf(KOVAnnFaceKind kind) const = 0;
};

template <class Geometry, class... Faces>
class Generated final : public Geometry, public KOVIDrawItem, public WithFaces, public Faces...
{
public:
    template <class Shape>
    Generated(const Shape& shape, Provenance provenance) : Geometry(shape), _provenance(std::move(provenance))
    {}

    std::vector<KOVFace_var> FacesOf(KOVAnnFaceKind kind) const override
    {
        // Made at the first search, so that each is the same object at every search.
        if (_faces.empty()) {
            for (const KOVAnnFaceKind declared : _provenance.faces)
                _faces.push_back(KOVMake<PartFace>(const_cast<Generated*>(this), declared));
        }
        std::vector<KOVFace_var> faces;
        for (const KOVHandle<PartFace>& face : _faces) {
            // Several declared faces may be of the same kind, and then all of them are returned.
            if (face->GetKind() == kind)
                faces.emplace_back(face.Get());
        }
        return faces;
    }

    // Only points have a linked cell, and it is a vertex. The scope makes no difference here.
    KOVCell_var GetLinkedCell(KOVCellScope, const KOVIProduct* product) const override
    {
        if (!IsPoint || !Shows(product))
            return {};
        return OwnCell(KOVCell::Dimension::Vertex);
    }

    std::unique_ptr<Cells> GetEdges(KOVCellScope, const KOVIProduct* product) const override
    {
        // Null, not an empty list, tells that the item shows no edge: it is a point, was declared
        // with another code, or does not show the product.
        if (IsPoint || _provenance.code != Code::Edge || !Shows(product))
            return nullptr;
        auto edges = std::make_unique<Cells>();
        edges->push_back(OwnCell(KOVCell::Dimension::Edge));
        return edges;
    }

    Cells GetFaces(KOVCellScope scope, const KOVIProduct* product) const override
    {
        if (!Shows(product))
            return {};
        Cells faces;
        // A silhouette gives its face in every scope, while the other declared faces need the
        // scope Any.
        if (!IsPoint && _provenance.code == Code::Silhouette)
            faces.push_back(OwnCell(KOVCell::Dimension::Face));
        if (scope == KOVCellScope::Any) {
            for (const KOVAnnFaceKind declared : _provenance.faces) {
                for (const KOVFace_var& face : FacesOf(declared)) {
                    // FacesOf returns all faces of a kind, so a kind declared twice would bring
                    // its faces twice, and a silhouette's first face is already in the list. With
                    // kinds A, A and B, the passes yield two, two and one faces, of which three
                    // different ones remain.
                    if (std::ranges::find(faces, KOVCell_var(face)) == faces.end())
                        faces.emplace_back(face);
                }
            }
        }
        return faces;
    }

    KOVResult GetFeatureOfOrigin(KOVBaseUnknown_var& feature) const override
    {
        // An item without a known feature names its product as the origin. It fails only if both
        // are empty.
        feature = _provenance.feature ? _provenance.feature : KOVBaseUnknown_var(_provenance.product);
        return feature ? S_OK : E_FAIL;
    }

    KOVIProduct_var GetBody(bool ofReference) const override
    {
        if (!_provenance.product)
            return {};
        const KOVIProduct_var reference = _provenance.product->GetReferenceProduct();
        // Falls back to the instance itself when it has no reference product.
        return ofReference && reference ? reference : _provenance.product;
    }

    const char* GetLateType() const override { return "DrawItem"; }
    KOVIProduct_var GetProduct() const override { return _provenance.product; }
    KOVBaseUnknown_var GetFeature() const override { return _provenance.feature; }
    Code GetItemCode() const override { return _provenance.code; }
    std::optional<double> GetThreadDiameter() const override { return _provenance.threadDiameter; }
    KOVDescription Describe() const override { return Geometry::Describe().Add("generated", true); }

private:
    // Known at compile time, so each instantiation is either a point, which has a vertex, or a
    // curve, which may have an edge or faces.
    static constexpr bool IsPoint = std::is_same_v<Geometry, PointElement>;

    /// Stabs of an approximate view stand for no cell.
    bool Shows(const KOVIProduct* product) const
    {
        // A null product matches any item, but an item without a product matches only null.
        return !IsApproximate(*this) && (!product || (_provenance.product && _provenance.product->IsEqual(product)));
    }

    /// The same object at every query. A silhouette's face is the first declared, if any.
    KOVCell_var OwnCell(KOVCell::Dimension dimension) const
    {
        if (dimension == KOVCell::Dimension::Face && !_provenance.faces.empty()) {
            if (const std::vector<KOVFace_var> declared = FacesOf(_provenance.faces.front()); !declared.empty())
                return declared.front();
        }
        // One cached cell is enough, because an item asks for a single dimension: a point for
        // Vertex, and a curve for Edge or Face depending on its code, which is fixed.
        if (!_cell)
            _cell = KOVMake<ItemCell>(const_cast<Generated*>(this), dimension);
        return _cell.Get();
    }

    Provenance _provenance;
    mutable std::vector<KOVHandle<PartFace>> _faces;
    mutable KOVHandle<ItemCell> _cell;
};

class GenerationResult final : public Face<View>, public KOVIDrwResult, public KOVIHlrView
{
    KOV_FACE(GenerationResult, "View");

    template <class Item, class Shape>
    KOVIDrawItem_var Declare(const Shape& shape, const KOVDrwGeneration::Source& source)
    {
        // The same names give the same objects at every call, so items of one source share their
        // product and feature.
        const auto [product, feature] = FindInAssembly(*Self().GetDrawing(), source.product, source.feature);
        const KOVIDrawItem_var item =
            Self().Create<Item>(shape, Provenance{product, feature, source.code, source.threadDiameter, source.faces});
        // Receiving a generated item turns the view into a generated one.
        Self().SetInteractive(false);
        _items.emplace_back(item.Get());
        // Keyed by the address of the product, which works because a product name leads to one
        // object per drawing.
        _itemsOfProduct[product.Impl()].emplace_back(item.Get());
        return item;
    }

    // Null until a first item has been declared in the view.
    KOVIHlrView_var GetResult() const override
    {
        return _items.empty() ? nullptr : const_cast<GenerationResult*>(this);
    }
    RepresentationMode GetRepresentationMode() const override { return _mode; }
    void SetRepresentationMode(RepresentationMode mode) override { _mode = mode; }

    bool IsApproximate() const override { return _mode == RepresentationMode::Approximate; }
    int GetItemCount() const override { return static_cast<int>(_items.size()); }
    std::vector<KOVIDrawItem_var> GetDrawItems() const override { return Living(_items); }

    std::vector<KOVIDrawItem_var> GetDrawItems(const KOVIProduct_var& product) const override
    {
        const auto items = _itemsOfProduct.find(product.Impl());
        return Living(items == _itemsOfProduct.end() ? Items() : items->second);
    }

    // In an approximate view the items of the product themselves serve as stabs. In an exact one
    // there are none.
    std::vector<KOVBaseUnknown_var> GetStabs(const KOVIProduct_var& product) const override
    {
        if (!IsApproximate())
            return {};
        const std::vector<KOVIDrawItem_var> items = GetDrawItems(product);
        return {items.begin(), items.end()};
    }

private:
    using Items = std::vector<KOVWeak<KOVIDrawItem>>;

    static std::vector<KOVIDrawItem_var> Living(const Items& items)
    {
        std::vector<KOVIDrawItem_var> living;
        for (const KOVWeak<KOVIDrawItem>& item : items) {
            // The lists only watch the items, so those that are gone, or still exist but are null,
            // are left out here.
            if (item && !item->IsNull())
                living.emplace_back(item.Get());
        }
        return living;
    }

    Items _items;
    std::map<const KOVBaseUnknown*, Items> _itemsOfProduct;
    RepresentationMode _mode = RepresentationMode::Exact;
};

KOV_ADD_FACE(KOVIDrwResult, GenerationResult);

// Null for a view that is not alive or whose result is of another class, so callers must test it.
GenerationResult* ResultOf(const KOVIView_var& view)
{
    return view.IsAlive() ? dynamic_cast<GenerationResult*>(KOVQuery<KOVIDrwResult>(view.Get())) : nullptr;
}

// An item whose view has no generation result counts as exact.
bool IsApproximate(const Element& item)
{
    const GenerationResult* result = ResultOf(item.GetView());
    return result && result->IsApproximate();
}

} // namespace

} // namespace host

KOVIDrawItem_var KOVDrwGeneration::DeclareCurve(const KOVIView_var& view, const KOVMathCurve2D& curve,
                                                const Source& source)
{
    using namespace host;
    GenerationResult* result = ResultOf(view);
    if (!result || !IsDrawable(curve))
        return {};
    // The kind of curve decides which automation interface the item also implements. A curve that
    // is no segment, arc or ellipse becomes a plain curve item without one.
    if (curve.As<KOVMathSegment2D>())
        return result->Declare<Generated<CurveElement, PUXLine2D>>(curve, source);
    if (curve.As<KOVMathArc2D>())
        return result->Declare<Generated<CurveElement, PUXCircle2D>>(curve, source);
    if (curve.As<KOVMathEllipse2D>())
        return result->Declare<Generated<CurveElement, PUXEllipse2D>>(curve, source);
    return result->Declare<Generated<CurveElement>>(curve, source);
}

KOVIDrawItem_var KOVDrwGeneration::DeclarePoint(const KOVIView_var& view, KOVMathPoint2D point, const Source& source)
{
    host::GenerationResult* result = host::ResultOf(view);
    // A point with a coordinate that is not finite is refused, and so is a view without a result.
    return result && point.IsFinite() ? result->Declare<host::Generated<host::PointElement>>(point, source) : nullptr;
}

KOVResult KOVDftBRepToolBox::ChooseFace(const KOVIDrawItem_var& item, const KOVIView_var& view, KOVAnnViewing viewing,
                                        KOVAnnSurfType type, std::vector<KOVFace_var>& faces)
{
    // Cleared first, so that the caller sees no faces of an earlier search when this one fails.
    faces.clear();
    const KOVIDrwEltInView_var inView = item;
    const auto* generated = item.IsAlive() ? dynamic_cast<const host::WithFaces*>(item->GetImpl()) : nullptr;
    // The item must be a generated one and lie in the very view that was asked for.
    if (!generated || !inView || !view.IsAlive() || inView->GetView() != view)
        return E_FAIL;
    faces = generated->FacesOf({viewing, type});
    return faces.empty() ? E_FAIL : S_OK;
}
