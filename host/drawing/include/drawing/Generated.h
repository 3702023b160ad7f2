#pragma once

#include "geometry/Curve.h"
#include "system/Object.h"

#include <memory>
#include <vector>

KOV_HANDLE(KOVCell);
KOV_HANDLE(KOVIBRepAccess);
KOV_HANDLE(KOVIDrawItem);
KOV_HANDLE(KOVIDrawShape);
KOV_HANDLE(KOVIDrwResult);
KOV_HANDLE(KOVIDrwThread);
KOV_HANDLE(KOVIHlrView);
KOV_HANDLE(KOVINavigateObject);
KOV_HANDLE(KOVIProduct);
KOV_HANDLE(KOVIThreadSpecification);
KOV_HANDLE(KOVIPrtPart);
KOV_HANDLE(KOVIView);

/// An instance of a part in the assembly from which views are generated.
class KOVIProduct : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIProduct);

    virtual KOVUnicodeString GetInstanceName() const = 0;
    virtual KOVUnicodeString GetPartNumber() const = 0;
    /// Empty for the root, and for a reference.
    virtual KOVIProduct_var GetFatherProduct() const = 0;
    /// What all the instances of one part share.
    virtual KOVIProduct_var GetReferenceProduct() const = 0;
};

/// How an object is listed in a tree.
class KOVINavigateObject : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVINavigateObject);

    /// The main name comes first.
    virtual std::vector<KOVUnicodeString> GetIdentificators() const = 0;
};

/// A part, as it stands in the path of a pick made in 3D.
class KOVIPrtPart : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIPrtPart);

    virtual KOVIProduct_var GetProduct() const = 0;
};

/// A face, edge or vertex of a part, picked in 3D.
class KOVIBRepAccess : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIBRepAccess);
};

/// Something that a view generates from a product.
class KOVIDrawShape : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrawShape);

    /// Empty when it belongs to none.
    virtual KOVIProduct_var GetProduct() const = 0;
};

/// A vertex, edge or face of a part, as the generated items of views show it.
class KOVCell : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVCell);

    enum class Dimension
    {
        Vertex = 0,
        Edge = 1,
        Face = 2
    };

    virtual Dimension GetDimension() const = 0;
    /// The item that shows it; empty once that is gone.
    virtual KOVIDrawItem_var GetDrawItem() const = 0;
};

/// Which cells of its part an item answers for.
enum class KOVCellScope
{
    /// Those that it shows and those that lie behind it.
    Any = 0,
    /// Only those that it shows itself.
    Shown = 1
};

/// A generated curve or point. It offers the PUX interfaces of its shape, and none of the sketch's.
class KOVIDrawItem : public KOVIDrawShape
{
    KOV_INTERFACE(KOVIDrawItem);

    using Cells = std::vector<KOVCell_var>;

    enum class Code : char
    {
        Edge = 'e',
        /// The outline of a curved face.
        Silhouette = 's'
    };

    virtual Code GetItemCode() const = 0;
    /// The 3D feature from which it comes, or empty.
    virtual KOVBaseUnknown_var GetFeature() const = 0;
    /// The diameter of the 3D thread that it stands for; nothing when it stands for none.
    virtual std::optional<double> GetThreadDiameter() const = 0;

    /// The cells of its part that it shows, as a whole item: a point shows its vertex (its linked cell), an edge one
    /// edge, a silhouette one face. `product` narrows them to the cells of one instance, null for any. An item of an
    /// approximate view shows none.
    virtual KOVCell_var GetLinkedCell(KOVCellScope scope, const KOVIProduct* product) const = 0;
    /// The caller owns the list; none for an item that shows no edge.
    virtual std::unique_ptr<Cells> GetEdges(KOVCellScope scope, const KOVIProduct* product) const = 0;
    virtual Cells GetFaces(KOVCellScope scope, const KOVIProduct* product) const = 0;
    /// The 3D feature from which it comes, else its product as a whole; fails for an item of neither.
    virtual KOVResult GetFeatureOfOrigin(KOVBaseUnknown_var& feature) const = 0;
    /// The product whose body it shows, or with `ofReference` the reference of that product; empty for none.
    virtual KOVIProduct_var GetBody(bool ofReference) const = 0;
};

/// What hidden-line removal has made of the products in one view.
class KOVIHlrView : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIHlrView);

    /// An approximate view holds stabs, which only outline a product, in place of its edges.
    virtual bool IsApproximate() const = 0;
    virtual int GetItemCount() const = 0;
    /// All three in the order in which they were generated.
    virtual std::vector<KOVIDrawItem_var> GetDrawItems() const = 0;
    virtual std::vector<KOVIDrawItem_var> GetDrawItems(const KOVIProduct_var& product) const = 0;
    virtual std::vector<KOVBaseUnknown_var> GetStabs(const KOVIProduct_var& product) const = 0;
};

/// A face of every view.
class KOVIDrwResult : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIDrwResult);

    enum class RepresentationMode
    {
        Exact = 0,
        Approximate = 2
    };

    /// Empty for a view that generates nothing.
    virtual KOVIHlrView_var GetResult() const = 0;
    virtual RepresentationMode GetRepresentationMode() const = 0;
    virtual void SetRepresentationMode(RepresentationMode mode) = 0;
};

/// What a 3D thread or tapped hole says of itself.
class KOVIThreadSpecification : public virtual KOVBaseUnknown
{
    KOV_INTERFACE(KOVIThreadSpecification);

    /// The key of its standard designation, such as "M"; empty when it has none.
    virtual KOVUnicodeString GetDesignation() const = 0;
    /// Such as "M10x1.5-6H"; may be empty.
    virtual KOVUnicodeString GetDescription() const = 0;
    /// Whether a dimension shows the description in place of its value.
    virtual bool IsDescriptionShown() const = 0;
};

/// How a face of a part is seen in a view: edge-on, as a line, or as the outline of a curved face.
enum class KOVAnnViewing
{
    EdgeOn = 0,
    Outline = 1
};

enum class KOVAnnSurfType
{
    Plane = 1,
    Cylinder = 2,
    Cone = 3
};

/// What kind of face of the part lies behind a generated item.
struct KOVAnnFaceKind
{
    KOVAnnViewing viewing;
    KOVAnnSurfType surface;

    bool operator==(const KOVAnnFaceKind&) const = default;
};

/// Stands in for the generation of views, which needs a 3D kernel.
namespace KOVDrwGeneration {

struct Source
{
    /// Names. A drawing has one product of each name, and a product one feature of each; empty for none.
    KOVUnicodeString product;
    KOVUnicodeString feature;
    KOVIDrawItem::Code code = KOVIDrawItem::Code::Edge;
    std::optional<double> threadDiameter;
    /// Those that lie behind a curve, each a face of its own.
    std::vector<KOVAnnFaceKind> faces;
};

KOVIDrawItem_var DeclareCurve(const KOVIView_var& view, const KOVMathCurve2D& curve, const Source& source);
KOVIDrawItem_var DeclarePoint(const KOVIView_var& view, KOVMathPoint2D point, const Source& source);

struct ThreadSpecification
{
    KOVUnicodeString designation;
    KOVUnicodeString description;
    bool descriptionShown = false;
};

/// Gives a thread of the drawing the 3D specification from which it would come.
void DeclareThreadSpecification(const KOVIDrwThread_var& thread, const ThreadSpecification& specification);

} // namespace KOVDrwGeneration
