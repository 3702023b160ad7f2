/*
 * Fills regions of a drawing with a pattern, and finds closed regions among curves. A fill is made
 * from a single contour by the factory, or from curves in two steps:
 * IsThereAClosedAreaFromElements keeps a view and a region, and CreateOrRerouteAreaFill then uses
 * them for a new fill or an existing one. The pattern is an element of its own on which the fill
 * depends, and several fills may share it.
 */
#include "drawing/AreaFill.h"

#include "areafill/PatternDrawing.h"
#include "drawing/Editing.h"
#include "drawing/Sketch.h"
#include "model/AnnotationFactory.h"

namespace host {

namespace {

bool IsContour(const KOVMathRegion2D::Contour& points)
{
    // The size has to be tested too, because all_of holds for an empty contour.
    return points.size() >= 2 && std::ranges::all_of(points, &KOVMathPoint2D::IsFinite);
}

class AreaFill final : public Element, public KOVIDrwAreaFill, public KOVIMove2D
{
    KOV_ELEMENT(AreaFill, Element, "DrwAreaFill");

    AreaFill(KOVMathRegion2D region, bool isolated) : _shape(*this, {std::move(region), isolated}) {}

    // Region and isolation change in one edit, and the pattern stays as it was.
    void Reroute(View& view, KOVMathRegion2D region, bool isolated)
    {
        MoveTo(view);
        _shape.Edit() = {std::move(region), isolated};
    }

    const KOVMathRegion2D& GetRegion() const override { return _shape->region; }
    bool IsIsolated() const override { return _shape->isolated; }

    KOVResult AddContour(std::vector<KOVMathPoint2D> contour) override
    {
        if (!IsContour(contour))
            return E_INVALIDARG;
        _shape.Edit().region.contours.push_back(std::move(contour));
        return S_OK;
    }

    // A pattern deleted on its own counts as none, so drawing, description and colour all ask here
    // and not the field.
    KOVIDrwPattern_var GetPattern() const override { return _pattern->IsAlive() ? *_pattern : nullptr; }

    void SetPattern(const KOVIDrwPattern_var& pattern) override
    {
        _pattern.Edit() = pattern;
        // The dependency is what OnDelete counts to learn whether another element still uses the
        // pattern.
        DependOn(pattern);
    }

    void Move(const KOVMathTransformation2D& displacement) override
    {
        // The region is moved as a copy and checked before it is stored. A displacement that makes
        // any point infinite or undefined leaves the fill where it was.
        KOVMathRegion2D moved = _shape->region.Transformed(displacement);
        if (std::ranges::all_of(moved.contours, IsContour))
            _shape.Set(&Shape::region, std::move(moved));
    }

    bool IsGeomTypeDefined(KOVVisGeomType geometry) const override
    {
        return geometry == KOVVisGeomType::Area || Element::IsGeomTypeDefined(geometry);
    }

    KOVDescription Describe() const override
    {
        // Indexed by the value of the pattern's kind, with 0 for no pattern, so the order must
        // follow that enumeration.
        constexpr const char* patternNames[] = {"none", "hatching", "dotting", "colouring", "motif"};
        const KOVIDrwPattern_var pattern = GetPattern();
        const KOVMathBox2D box = GetRegion().BoundingBox();
        return KOVDescription{"areaFill"}
            .Add("area", GetRegion().Area())
            .Add("contours", static_cast<int>(GetRegion().contours.size()))
            .Add("box", std::vector{box.min, box.max})
            .Add("pattern", patternNames[pattern ? static_cast<int>(pattern->GetKind()) : 0])
            .Add("isolated", IsIsolated());
    }

protected:
    void Draw(KOV2DBagRep& bag) const override
    {
        const KOVIDrwPattern_var pattern = GetPattern();
        const bool isSolid = pattern && pattern->GetKind() == KOVDrwPatternKind::Coloring;
        // The polygon is added whatever the pattern is. Unless it is a solid colour it is
        // invisible, and then serves to pick the fill by its area.
        bag.Add<KOV2DPolygonRep>(GetRegion().contours,
                                 isSolid ? KOV2DPolygonRep::Fill::Solid : KOV2DPolygonRep::Fill::Invisible);
        if (!pattern || isSolid)
            return;

        // The fill is picked by its area, so that its marks never take a pick from the curves among them.
        auto& marks = bag.Add<KOV2DBagRep>();
        marks.SetPickable(false);
        const KOVDrwPatternProperties& properties = pattern->GetProperties();
        DrawPatternMarks(marks, GetRegion(), pattern->GetKind(), properties.angle, OnPaper(properties.pitch));
    }

    KOVGraphicAttributeSet DefaultAttributes() const override
    {
        const KOVIDrwPattern_var pattern = GetPattern();
        return {.color = pattern ? pattern->GetProperties().color : KOVColors::Black,
                .thickness = KOVThickness::Thin,
                .priority = KOVPriority::Fill};
    }

    void OnDelete() override
    {
        // One dependent means that this fill is the pattern's last user, so the pattern goes with
        // it. With a second dependent it stays.
        if (const KOVHandle<Feature> pattern = GetPattern(); pattern && pattern->Dependents().size() == 1)
            pattern->Delete();
    }

private:
    // Kept together in one journaled value, so that an edit of both is a single change.
    struct Shape
    {
        KOVMathRegion2D region;
        bool isolated;
    };

    Journaled<Shape> _shape;
    Journaled<KOVIDrwPattern_var> _pattern{*this};
};

} // namespace

KOVIDrwAreaFill_var AnnotationFactory::CreateAreaFill(std::vector<KOVMathPoint2D> contour,
                                                      const KOVIDrwPattern_var& pattern)
{
    // Checked before anything is created, so a refused call leaves no fill behind.
    if (!IsContour(contour) || Self().IsLocked())
        return {};
    const KOVIDrwAreaFill_var areaFill = Self().Create<AreaFill>(KOVMathRegion2D{{std::move(contour)}}, true);
    areaFill->SetPattern(pattern);
    return areaFill;
}

} // namespace host

double KOVDrwAreaFillServices::GetTolerance(AFTolType type)
{
    // With a session scale factor of 10, the tight tolerance is 0.01 and the other 0.2.
    return (type == AFTolType::Tight ? 0.001 : 0.02) * KOVDrawingTolerances::GetSessionScaleFactor();
}

KOVResult KOVDrwAreaFillCompute_J5::IsThereAClosedAreaFromElements(KOVDrwAreaFillServices::AFTolType tolerance,
                                                                   const KOVListValKOVBaseUnknown_var& elements,
                                                                   std::optional<KOVMathPoint2D> point)
{
    // Forgets the view of an earlier search, since the loop takes a view only while there is none.
    _view = nullptr;
    std::vector<KOVMathCurve2D> curves;
    curves.reserve(elements.Size());
    for (const KOVBaseUnknown_var& element : elements) {
        const PUXCurve2D_var curve = element;
        const KOVIDrwEltInView_var link = element;
        if (!curve.IsAlive() || !link)
            continue;
        // The first live curve that lies in a view settles which view is searched. Curves of other
        // views are passed over, as their coordinates belong to another system.
        if (!_view)
            _view = link->GetView();
        if (link->GetView() == _view)
            curves.push_back(curve->GetCurve());
    }
    // Overwritten even when nothing is found, so a failed search can't leave an older region for
    // CreateOrRerouteAreaFill.
    _region = KOVFindClosedArea(curves, point, KOVDrwAreaFillServices::GetTolerance(tolerance));
    return _region ? S_OK : E_FAIL;
}

KOVResult KOVDrwAreaFillCompute_J5::CreateOrRerouteAreaFill(KOVIDrwAreaFill_var& areaFill, bool isolated) const
{
    const auto isEditable = [](const KOVIView_var& view) { return KOVHuxViewEditability::IsEditable(view) == S_OK; };
    // The caller's handle is emptied at once, so it is null after any failure and set again only
    // at the end.
    const KOVHandle<host::AreaFill> existing = std::exchange(areaFill, nullptr);
    // An existing fill may lie in another view than the one searched. Rerouting takes it out of
    // there, so both views have to be editable.
    if (!_region || !isEditable(_view) || (existing && !(existing.IsAlive() && isEditable(existing->GetView()))))
        return E_FAIL;

    const KOVHandle<host::View> view = _view;
    if (existing)
        existing->Reroute(*view, *_region, isolated);
    // A rerouted fill is handed back as the same element with its pattern; a new one has no
    // pattern until SetPattern is called.
    areaFill = existing ? existing : view->Create<host::AreaFill>(*_region, isolated);
    return S_OK;
}
