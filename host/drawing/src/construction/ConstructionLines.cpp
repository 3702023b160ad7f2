/*
 * Draws construction lines across a drawing view, level or in line with the key points of other
 * elements or whole views. ConstructionLines is the interface side: it finds or creates the
 * LineSet among its view's children and changes the sources there. LineSet keeps the sources only
 * and works out the lines anew at each Draw, so they follow the geometry as it is then. Points of
 * different views are compared on the sheet, the frame they share. In a series of changes, `last`
 * is false until the final one, which asks for the redraw.
 */
#include "drawing/ConstructionLines.h"
#include "drawing/AnnSelection.h"
#include "drawing/Sketch.h"
#include "model/Drawing.h"
#include "model/Face.h"
#include "visualisation/PathObject.h"

#include <algorithm>

namespace host {

namespace {

/// How far the lines run past the geometry of their view, on paper; and around the origin of a view that shows none.
constexpr double overrun = 10;
constexpr double emptySpan = 50;

using Point = KOVMathPoint2D;

/// The places of an element through which lines pass, on the sheet.
std::vector<Point> KeyPointsOf(const KOVBaseUnknown_var& element, const KOVMathTransformation2D& toSheet)
{
    const KOVAnn2DGeometry geometry = KOVAnn2DGeometry::Of(element);
    std::vector<Point> points;
    if (geometry.point)
        points.push_back(*geometry.point);
    if (const std::optional<KOVMathCurve2D>& curve = geometry.curve) {
        // A full circle of radius 5 about (0, 0) gives its centre and, having no ends, the box
        // corners (-5, -5) and (5, 5); an open arc gives its two ends as well.
        if (const KOVMathArc2D* arc = curve->As<KOVMathArc2D>())
            points.push_back(arc->centre);
        if (!curve->IsClosed()) {
            points.push_back(curve->StartPoint());
            points.push_back(curve->EndPoint());
        }
        // The box of a segment would only repeat the coordinates of its ends; other curves can
        // bulge beyond theirs.
        if (!curve->As<KOVMathSegment2D>()) {
            const KOVMathBox2D box = curve->BoundingBox();
            points.push_back(box.min);
            points.push_back(box.max);
        }
    }
    for (Point& point : points)
        point = toSheet * point;
    return points;
}

// A connector is asked for its own view, anything else for the view it lies in. Without a view the
// identity is returned, so the coordinates are then taken as sheet coordinates.
KOVMathTransformation2D ToSheetOf(const KOVBaseUnknown_var& element)
{
    if (const KOVIDrwConnector_var connector = element)
        return connector->GetView() ? connector->GetView()->GetViewToSheetMatrix() : KOVMathTransformation2D();
    const KOVIDrwEltInView_var inView = element;
    const KOVIView_var view = inView ? inView->GetView() : KOVIView_var();
    return view ? view->GetViewToSheetMatrix() : KOVMathTransformation2D();
}

/// Two connectors are the same source when they stand for the same geometry.
bool IsSame(const KOVBaseUnknown_var& first, const KOVBaseUnknown_var& second)
{
    const KOVIDrwConnector_var firstConnector = first;
    const KOVIDrwConnector_var secondConnector = second;
    // The path object is tested first because two connectors without one would otherwise compare
    // equal, null to null. A connector and a plain element are compared by identity below.
    if (firstConnector && secondConnector)
        return firstConnector->GetPathObject() && firstConnector->GetPathObject() == secondConnector->GetPathObject();
    return first == second;
}

/// The lines of a view, kept as one element of it, which is drawn and never picked.
class LineSet final : public Element
{
    KOV_ELEMENT(LineSet, Element, "DrwConstructionLines");

    struct Source
    {
        KOVBaseUnknown_var object;
        bool isView = false;

        bool operator==(const Source&) const = default;
    };

    const std::vector<Source>& Sources() const { return *_sources; }
    bool Holds(const KOVBaseUnknown_var& object) const
    {
        return std::ranges::any_of(*_sources, [&](const Source& source) { return IsSame(source.object, object); });
    }
    // Does not look for duplicates: the caller checks Holds() first.
    void Add(Source source)
    {
        DependOn(source.object);
        _sources.Edit().push_back(std::move(source));
    }
    bool Remove(const KOVBaseUnknown_var& object)
    {
        // The early return keeps the journaled list from being edited when there is nothing to
        // remove.
        if (!Holds(object))
            return false;
        std::erase_if(_sources.Edit(), [&](const Source& source) { return IsSame(source.object, object); });
        return true;
    }

    KOVDescription Describe() const override { return {}; }

protected:
    void OnCreated() override { SetPickable(false); }

    // Each source gives a set of points, which become parallel lines through the whole span of
    // this view. With a span from (0, 0) to (100, 50) and a source centred on (200, 30), the
    // offset is (150, 5): the source lies beside, so each distinct y of its points gives a
    // horizontal line from x = 0 to x = 100.
    void Draw(KOV2DBagRep& bag) const override
    {
        const View* view = OwningView();
        if (!view)
            return;
        const KOVMathTransformation2D toSheet = view->GetViewToSheetMatrix();
        // The levels and the span are in sheet coordinates, while the bag takes the lines in the
        // frame of the view.
        const KOVMathTransformation2D toView = toSheet.Inverse();
        const KOVMathBox2D span = SpanOnSheet(*view, toSheet);
        for (const Source& source : *_sources) {
            // A deleted source stays in the list and is passed over here, as it is in
            // GetSources().
            if (!source.object.IsAlive())
                continue;
            const std::vector<Point> points = PointsOf(source);
            if (points.empty())
                continue;
            // Level with a view or element beside this one, and in line with one above or below it.
            KOVMathBox2D around;
            for (const Point point : points)
                around.Add(point);
            const KOVMathVector2D offset = around.Centre() - span.Centre();
            // On an exact diagonal the source counts as beside, so the lines run horizontally.
            const bool beside = std::abs(offset.x) >= std::abs(offset.y);
            std::vector<double> levels;
            for (const Point point : points)
                levels.push_back(beside ? point.y : point.x);
            // std::unique compares neighbours only, so the levels must be sorted first. The two
            // ends of a horizontal segment beside the view thus give one line instead of two on
            // top of each other.
            std::ranges::sort(levels);
            const auto repeated = std::ranges::unique(
                levels, [](double a, double b) { return std::abs(a - b) < GetDrwTolerance(KOVDrwTolerance::Length); });
            levels.erase(repeated.begin(), repeated.end());
            for (const double level : levels) {
                const Point from = beside ? Point{span.min.x, level} : Point{level, span.min.y};
                const Point to = beside ? Point{span.max.x, level} : Point{level, span.max.y};
                bag.Add<KOV2DLineRep>(toView * from, toView * to);
            }
        }
    }

    /// Thin, continuous and grey, as construction geometry is drawn: dots or dashes across a view would read as its
    /// hidden edges.
    KOVGraphicAttributeSet DefaultAttributes() const override
    {
        return KOVGraphicAttributeSet{.color = KOVColors::Construction, .lineType = KOVLineType::Solid}.Over(
            Element::DefaultAttributes());
    }

private:
    std::vector<Point> PointsOf(const Source& source) const
    {
        // An element brings its own transformation; the elements of a whole view share that of
        // their view.
        if (!source.isView)
            return KeyPointsOf(source.object, ToSheetOf(source.object));
        std::vector<Point> points;
        const KOVIView_var view = source.object;
        for (const KOVISpecObject_var& element : view->GetElements()) {
            const std::vector<Point> more = KeyPointsOf(element, view->GetViewToSheetMatrix());
            points.insert(points.end(), more.begin(), more.end());
        }
        return points;
    }

    KOVMathBox2D SpanOnSheet(const View& view, const KOVMathTransformation2D& toSheet) const
    {
        KOVMathBox2D box;
        for (const KOVISpecObject_var& element : view.GetElements()) {
            // The set is itself an element of the view and must not have a say in how long its own
            // lines are.
            if (element.Get() == static_cast<const KOVISpecObject*>(this))
                continue;
            for (const Point point : KeyPointsOf(element, toSheet))
                box.Add(point);
        }
        // With no points to enclose, the span is laid around the view's origin, so that lines can
        // still be drawn in an empty view.
        return box.IsEmpty() ? KOVMathBox2D::Around(toSheet * Point{}, emptySpan) : box.Inflated(overrun);
    }

    Journaled<std::vector<Source>> _sources{*this};
};

// Has no data of its own: whatever must outlast a call lies in the LineSet, which is created by
// the first source added.
class ConstructionLines final : public Face<View>, public KOVIDrwConstructionLines
{
    KOV_FACE(ConstructionLines, "View");

    KOVResult AddLinesFromView(const KOVIView_var& view) override
    {
        // A view cannot be its own source; a deleted or null one is refused as well.
        if (!view.IsAlive() || view == KOVIView_var(&Self()))
            return E_INVALIDARG;
        return AddSource({view, true}, true);
    }

    KOVResult AddElementLines(const KOVBaseUnknown_var& element, bool last) override
    {
        // Refuses what has no recognised geometry, since no line could be drawn through it.
        if (KOVAnn2DGeometry::Of(element).GetGeometryType() == KOVAnn2DType::Unknown)
            return E_INVALIDARG;
        return AddSource({element, false}, last);
    }

    KOVResult RemoveElementLines(const KOVBaseUnknown_var& element, bool last) override
    {
        return RemoveSource(element, last);
    }

    // Unlike single elements, a view is added or removed with its redraw at once, as if it were
    // the last of a series.
    KOVResult RemoveLinesFromView(const KOVIView_var& view) override { return RemoveSource(view, true); }

    KOVListValKOVBaseUnknown_var GetSources() const override
    {
        KOVListValKOVBaseUnknown_var sources;
        if (const LineSet* set = Find()) {
            for (const LineSet::Source& source : set->Sources()) {
                if (source.object.IsAlive())
                    sources.Append(source.object);
            }
        }
        return sources;
    }

private:
    // Returns null until a source has been added. AddSource() creates a set only in that case,
    // which keeps it to one per view.
    LineSet* Find() const
    {
        for (const KOVHandle<Feature>& child : Self().Children()) {
            if (auto* set = dynamic_cast<LineSet*>(child.Get()))
                return set;
        }
        return nullptr;
    }

    KOVResult AddSource(LineSet::Source source, bool last)
    {
        LineSet* set = Find();
        if (!set)
            set = Self().Create<LineSet>().Get();
        // Adding what is already held changes nothing and answers S_FALSE, as does removing what
        // is not held.
        if (set->Holds(source.object))
            return S_FALSE;
        set->Add(std::move(source));
        Show(*set, last);
        return S_OK;
    }

    KOVResult RemoveSource(const KOVBaseUnknown_var& object, bool last)
    {
        LineSet* set = Find();
        if (!set || !set->Remove(object))
            return S_FALSE;
        Show(*set, last);
        return S_OK;
    }

    /// A series of changes is drawn once, at its end.
    static void Show(LineSet& set, bool last)
    {
        if (last)
            set.Touch();
    }
};

/// A background view shows no construction lines.
KOVBaseUnknown* CreateConstructionLines(KOVBaseUnknown* object)
{
    const auto* view = dynamic_cast<const View*>(object->GetImpl());
    if (!view || view->GetViewType() == KOVDrwViewType::Background)
        return nullptr;
    return KOVCreateExtension<KOVIDrwConstructionLines, ConstructionLines>(object);
}

// The initialiser registers the creator while static objects are set up; the constant exists only
// to make that call run.
const bool added = KOVDictionary::AddCreator(*ConstructionLines::MetaObject(), KOVIDrwConstructionLines::InterfaceId(),
                                             &CreateConstructionLines, {});

} // namespace

} // namespace host
