#pragma once

#include "geometry/Region.h"
#include "system/Object.h"
#include "visualisation/GraphicAttributes.h"
#include "visualisation/Image.h"
#include "visualisation/Text.h"

#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

class KOV2DBagRep;
class KOVRep;
class KOVRepPainter;
struct KOVPen;

namespace host {
class ChildIndex;

/// A representation's place in one bag, with the box under which the bag knows it.
struct BagChild
{
    KOVHandle<KOVRep> rep;
    KOVMathBox2D box;
    /// Whether the bag's index holds it, under `box`; a search may bring the index up to date.
    mutable bool indexed = false;
};
} // namespace host

/// What wins when several things lie under the pointer, best first.
enum class KOVPickRank
{
    Point,
    Curve,
    Area
};

/// Where a primitive comes nearest to the pointer, in sheet coordinates.
struct KOVRepHit
{
    KOVMathPoint2D point;
    double distance = 0;
    KOVPickRank rank = KOVPickRank::Curve;
    /// How far the drawn mark reaches around `point`.
    double reach = 0;
};

/// A node of the scene that a viewer draws and picks in; by itself it shows nothing. It may be in several bags at once.
/// Line widths, dashes and symbols keep their size on paper whatever the matrices above; all else is scaled by them.
class KOVRep : public virtual KOVBaseUnknown
{
    KOV_HOST_CLASS(KOVRep, KOVBaseUnknown);

    KOVRep();
    KOVRep(const KOVRep&) = delete;
    ~KOVRep() override;

    const KOVGraphicAttributeSet& GetGraphicAttributeSet() const { return _attributes; }
    void SetGraphicAttributeSet(const KOVGraphicAttributeSet& attributes) { _attributes = attributes; }

    /// What is hidden is neither drawn nor picked, and leaves the boxes of its bags.
    bool IsShown() const { return _shown; }
    void SetShown(bool shown);
    bool IsPickable() const { return _pickable; }
    void SetPickable(bool pickable) { _pickable = pickable; }
    /// Drawn highlighted, with all that it holds, as a preview that stands out from the drawing.
    bool IsHighlightMode() const { return _highlightMode; }
    void SetHighlightMode(bool highlighted) { _highlightMode = highlighted; }

    /// The model object that it stands for in pick paths. It is not owned, and reads null once it has died.
    KOVBaseUnknown* GetObject() const;
    void SetObject(KOVBaseUnknown* object);
    /// Likewise, the manipulator that gestures on it go to.
    KOVBaseUnknown* GetManipulator() const;
    void SetManipulator(KOVBaseUnknown* manipulator);
    /// Tells the parts of an element apart; 0 for none.
    int GetPickCode() const { return _pickCode; }
    void SetPickCode(int code) { _pickCode = code; }

    /// In the coordinates of the bag that holds it; a symbol counts as its centre.
    virtual KOVMathBox2D GetBoundingElement() const { return {}; }
    /// The first bag that it was added to and is still in, or null.
    KOV2DBagRep* GetParent() const { return _parent.bag; }
    /// Of two that are equally near the pointer, the one with the higher number, made later, is picked.
    std::uint64_t GetSerialNumber() const { return _serialNumber; }

    virtual KOV2DBagRep* AsBag() { return nullptr; }

    /// What a primitive overrides; `toSheet` leads from its coordinates to those of the other arguments.
    virtual void Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const;
    virtual std::optional<KOVRepHit> Locate(KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet) const;
    virtual bool Touches(const KOVMathBox2D& trap, const KOVMathTransformation2D& toSheet) const;

protected:
    /// To be called whenever `GetBoundingElement` may have changed.
    void AnnounceNewBox();

private:
    friend class KOV2DBagRep;

    struct ParentLink
    {
        KOV2DBagRep* bag = nullptr;
        std::list<host::BagChild>::iterator place;
    };

    ParentLink* FindParentLink(const KOV2DBagRep* bag);
    void AddParentLink(const ParentLink& link);
    void RemoveParentLink(const ParentLink* link);

    /// Nearly every representation is in one bag, which is then held without allocating.
    ParentLink _parent;
    std::unique_ptr<std::vector<ParentLink>> _otherParents;
    KOVWeak<KOVBaseUnknown> _object;
    /// Only handles have one.
    std::unique_ptr<KOVWeak<KOVBaseUnknown>> _manipulator;
    KOVGraphicAttributeSet _attributes;
    std::uint64_t _serialNumber;
    int _pickCode = 0;
    bool _shown = true;
    bool _pickable = true;
    bool _highlightMode = false;
};
using KOV2DRep = KOVRep;

/// A group of representations under one matrix. Hiding it or making it unpickable does so to all that
/// it holds, and its attributes are their defaults. Its operations take logarithmic time however many it holds.
class KOV2DBagRep : public KOVRep
{
    KOV_HOST_CLASS(KOV2DBagRep, KOVRep);

    KOV2DBagRep();
    ~KOV2DBagRep() override;

    /// While one lives, a large bag indexes the children that it is given, and forgets those that it loses, only
    /// when the last ends, all in one pass, or before it is searched. A child that is taken out and put back as it
    /// was, or replaced by one with the same box, as when it is redrawn, costs the index nothing. Otherwise each child
    /// is indexed as it comes and goes.
    class Batch
    {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    /// Null, and a child that it holds already, are ignored.
    void AddChild(const KOVHandle<KOVRep>& child);
    /// Makes a child and adds it: `bag->Add<KOV2DLineRep>(from, to)`.
    template <class Rep, class... Arguments>
    Rep& Add(Arguments&&... arguments)
    {
        const KOVHandle<Rep> child = KOVMake<Rep>(std::forward<Arguments>(arguments)...);
        AddChild(child);
        return *child;
    }
    void RemoveChild(KOVRep* child);
    void Empty();

    /// In the order in which they were added.
    std::vector<KOVHandle<KOVRep>> GetChildren() const;
    /// Visits the shown children whose boxes meet `area`, given in their coordinates, until `visit` answers false.
    /// Answers whether all were visited. The bag must not be changed meanwhile.
    bool VisitChildrenIn(const KOVMathBox2D& area, const std::function<bool(KOVRep&)>& visit) const;

    /// From the children's coordinates to those of the bag's own parent.
    const KOVMathTransformation2D& GetMatrix() const { return _matrix; }
    void SetMatrix(const KOVMathTransformation2D& matrix);
    /// The box of the shown children, in their coordinates.
    const KOVMathBox2D& GetContentBox() const { return _contentBox; }
    /// What it holds is drawn and picked only inside this region, in the children's coordinates; null when it is not
    /// clipped. Its box bounds the bag's.
    const KOVMathRegion2D* GetClip() const { return _clip.get(); }
    void SetClip(std::optional<KOVMathRegion2D> clip);

    KOVMathBox2D GetBoundingElement() const override;
    KOV2DBagRep* AsBag() override { return this; }

private:
    friend class KOVRep;

    void UpdateChildBox(host::BagChild& child);
    void UpdateContentBox();
    void ReleaseChildren();
    /// Until the batch ends.
    void Wait();
    /// Whether the index now holds the newcomer in place of the child that left last, under the same box.
    bool TakePlaceOfLastLeaving(const host::BagChild& newcomer);
    /// Children are indexed when the bag is next searched or changed otherwise, so that many are indexed at once.
    void IndexNewChildren() const;

    std::list<host::BagChild> _children;
    mutable std::unique_ptr<host::ChildIndex> _index;
    /// How many children the index does not hold yet, all among the newest; without an index, all of them.
    mutable std::size_t _unindexed = 0;
    /// Children that the index still holds, under these boxes, although the bag has lost them.
    mutable std::unordered_map<const KOVRep*, KOVMathBox2D> _leaving;
    /// The last of them, whose place a child that comes with the same box takes, as when an element is redrawn.
    mutable const KOVRep* _lastLeaving = nullptr;
    /// Whether it waits for the end of a batch to update its index.
    bool _waiting = false;
    KOVMathTransformation2D _matrix;
    KOVMathBox2D _contentBox;
    /// Few bags are clipped.
    std::unique_ptr<KOVMathRegion2D> _clip;
};

/// A bag that is filled primitive by primitive, each with its attributes.
class KOV2DCustomRep : public KOV2DBagRep
{
public:
    void AddGP(const KOVHandle<KOVRep>& primitive, const KOVGraphicAttributeSet& attributes);
};

class KOV2DCurveRep : public KOVRep
{
public:
    explicit KOV2DCurveRep(KOVMathCurve2D curve, const KOVGraphicAttributeSet& attributes = {});

    const KOVMathCurve2D& GetCurve() const { return _curve; }

    KOVMathBox2D GetBoundingElement() const override;
    void Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const override;
    std::optional<KOVRepHit> Locate(KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet) const override;
    bool Touches(const KOVMathBox2D& trap, const KOVMathTransformation2D& toSheet) const override;

private:
    KOVMathCurve2D _curve;
};

class KOV2DLineRep : public KOV2DCurveRep
{
public:
    KOV2DLineRep(KOVMathPoint2D start, KOVMathPoint2D end, const KOVGraphicAttributeSet& attributes = {})
        : KOV2DCurveRep(KOVMathSegment2D{start, end}, attributes)
    {}
};

/// An upright mark, `size` millimetres across on paper. All of it can be hit, up to `MaxReach` from its centre.
class KOV2DSymbolRep : public KOVRep
{
public:
    static constexpr double MaxReach = 3;

    KOV2DSymbolRep(KOVMathPoint2D centre, KOVSymbol symbol, double size, const KOVGraphicAttributeSet& attributes = {});

    KOVMathPoint2D GetCenter() const { return _centre; }
    KOVSymbol GetSymbol() const { return _symbol; }

    KOVMathBox2D GetBoundingElement() const override { return {_centre, _centre}; }
    void Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const override;
    std::optional<KOVRepHit> Locate(KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet) const override;
    bool Touches(const KOVMathBox2D& trap, const KOVMathTransformation2D& toSheet) const override;

private:
    KOVMathPoint2D _centre;
    KOVSymbol _symbol;
    double _size;
};

/// A point of the model: only the point itself is hit, whatever marks it.
class KOV2DPointRep : public KOV2DSymbolRep
{
public:
    explicit KOV2DPointRep(KOVMathPoint2D point, KOVSymbol symbol = KOVSymbol::Plus,
                           const KOVGraphicAttributeSet& attributes = {});

    std::optional<KOVRepHit> Locate(KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet) const override;
};

/// An area without an outline. A place is inside when an odd number of its rings surround it, so holes are rings too.
class KOV2DPolygonRep : public KOVRep
{
public:
    using Ring = KOVMathRegion2D::Contour;
    enum class Fill
    {
        Solid,
        /// Nothing is drawn, but the area can be picked.
        Invisible,
        /// A background that hides what lies under it: always in its own colour, since a highlighted one would bury
        /// what is drawn on it.
        Mask
    };

    explicit KOV2DPolygonRep(std::vector<Ring> rings, Fill fill = Fill::Solid,
                             const KOVGraphicAttributeSet& attributes = {});
    explicit KOV2DPolygonRep(Ring outline, Fill fill = Fill::Solid, const KOVGraphicAttributeSet& attributes = {});

    KOVMathBox2D GetBoundingElement() const override;
    void Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const override;
    std::optional<KOVRepHit> Locate(KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet) const override;
    bool Touches(const KOVMathBox2D& trap, const KOVMathTransformation2D& toSheet) const override;

private:
    KOVMathRegion2D _region;
    Fill _fill;
};

/// A text, which is hit anywhere in its box and ranks with curves. It is never drawn mirrored.
class KOV2DTextRep : public KOV2DPolygonRep
{
public:
    explicit KOV2DTextRep(KOVTextShape text, const KOVGraphicAttributeSet& attributes = {});

    const KOVTextShape& GetText() const { return _text; }

    void Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const override;
    std::optional<KOVRepHit> Locate(KOVMathPoint2D pointer, const KOVMathTransformation2D& toSheet) const override;

private:
    KOVTextShape _text;
};

/// A picture that fills a rectangle.
class KOV2DImageRep : public KOV2DPolygonRep
{
public:
    KOV2DImageRep(std::shared_ptr<const KOVEncodedImage> image, const KOVMathBox2D& frame);

    void Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const override;

private:
    std::shared_ptr<const KOVEncodedImage> _image;
    KOVMathBox2D _frame;
};

/// A label beside a point, as shown near the pointer: upright, of a fixed size on paper, and never picked.
class KOV2DAnnotationTextGP : public KOVRep
{
public:
    KOV2DAnnotationTextGP(KOVMathPoint2D position, std::string text, KOVTextAnchor anchor = KOVTextAnchor::BaseLeft);

    const std::string& GetText() const { return _text.text; }
    KOVMathPoint2D GetPosition() const { return _text.position; }

    KOVMathBox2D GetBoundingElement() const override { return {_text.position, _text.position}; }
    void Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const override;

private:
    KOVTextShape _text;
};

/// An icon beside a point: upright, of a fixed size on paper, and never picked.
class KOV2DImagePixelRep : public KOVRep
{
public:
    /// The side of an icon, in millimetres.
    static constexpr double Side = 6;

    /// `offset` leads from the position to the icon's lower left corner, on paper.
    KOV2DImagePixelRep(KOVMathPoint2D position, std::shared_ptr<const KOVEncodedImage> icon,
                       KOVMathVector2D offset = {});

    const std::shared_ptr<const KOVEncodedImage>& GetImage() const { return _icon; }
    KOVMathPoint2D GetPosition() const { return _position; }

    KOVMathBox2D GetBoundingElement() const override { return {_position, _position}; }
    void Draw(KOVRepPainter& painter, const KOVMathTransformation2D& toSheet, const KOVPen& pen) const override;

private:
    KOVMathPoint2D _position;
    std::shared_ptr<const KOVEncodedImage> _icon;
    KOVMathVector2D _offset;
};

/// The look of labels near the pointer.
inline constexpr KOVGraphicAttributeSet KOVCursorLabelAttributes{.color = KOVColors::CursorLabel,
                                                                 .priority = KOVPriority::Preview};
