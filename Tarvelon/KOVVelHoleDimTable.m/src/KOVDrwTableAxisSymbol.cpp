/*
 * Draws a table's axes into a view and later reads them back from the drawn elements. The
 * constructor appends the origin point, the lines, the ring and the letters to _elements in a
 * fixed order, and the getters find the origin and the two axis lines by their place in that list.
 * Transform, Show and Delete work on the whole list, so the parts of the symbol stay together.
 */
#include "KOVDrwTableAxisSymbol.h"

#include "drawing/AnnotationFactory.h"
#include "drawing/Sketch.h"
#include "drawing/Text.h"
#include "drawing/Transformation.h"
#include "drawing/Views.h"

namespace {

// Places in _elements, which counts from 1. The constructor adds the point and then the strokes in
// array order, so the first two strokes must stay the vertical and the horizontal line.
enum Position
{
    Origin = 1,
    VerticalLine,
    HorizontalLine
};

struct Stroke
{
    KOVMathVector2D from;
    KOVMathVector2D to;
    int thickness;
};

/// From the origin: the two axes, then an arrow along each of them from the origin, shaft and head.
constexpr Stroke strokes[] = {{{0, -10}, {0, 5}, KOVThickness::Thin},   {{-10, 0}, {5, 0}, KOVThickness::Thin},
                              {{0, 0}, {10, 0}, KOVThickness::Thin},    {{0, 0}, {0, 10}, KOVThickness::Thin},
                              {{10, 0}, {6, -1}, KOVThickness::Medium}, {{10, 0}, {6, 1}, KOVThickness::Medium},
                              {{0, 10}, {-1, 6}, KOVThickness::Medium}, {{0, 10}, {1, 6}, KOVThickness::Medium}};
/// The arrows rise from one ring round the origin, where they cross.
constexpr double originRadius = 1;
/// Each beside the head of its arrow.
constexpr std::pair<const char*, KOVMathVector2D> letters[] = {{"X", {10, -5}}, {"Y", {-5, 10}}};

} // namespace

KOVDrwTableAxisSymbol::KOVDrwTableAxisSymbol(const KOVIView_var& view, KOVMathPoint2D origin)
{
    const KOVI2DWFFactory_var wireframe = view;
    AddGeometry(wireframe->CreatePoint(origin), std::nullopt);
    for (const Stroke& stroke : strokes)
        AddGeometry(wireframe->CreateLine(origin + stroke.from, origin + stroke.to), stroke.thickness);
    AddGeometry(wireframe->CreateCurve(KOVMathArc2D{origin, originRadius}), KOVThickness::Thin);

    const KOVIDrwAnnotationFactory_var annotations = view;
    for (const auto& [letter, offset] : letters) {
        if (const KOVIDrwTextProperties_var text =
                annotations ? annotations->CreateText(origin + offset, letter) : nullptr) {
            _elements.Append(text);
            text->SetAnchorPoint(KOVDrwAnchorPoint::MiddleCenter);
            text->Refresh();
        }
    }
}

KOVMathTransformation2D KOVDrwTableAxisSymbol::GetAxes() const
{
    const std::optional<KOVMathLine2D> first = GetFirstAxisLine();
    const std::optional<KOVMathLine2D> second = GetSecondAxisLine();
    // All three elements are needed to describe the axes. A symbol drawn at (100, 50) takes the
    // table's (0, 0) to (100, 50) in the view.
    if (!Alive<PUXPoint2D>(Origin) || !first || !second)
        return {};
    return {first->direction, second->direction, GetOrigin().AsVector()};
}

KOVMathPoint2D KOVDrwTableAxisSymbol::GetOrigin() const
{
    const PUXPoint2D_var origin = Alive<PUXPoint2D>(Origin);
    return origin ? origin->GetPoint() : KOVMathPoint2D{};
}

std::optional<KOVMathLine2D> KOVDrwTableAxisSymbol::GetFirstAxisLine() const
{
    const PUXLine2D_var line = Alive<PUXLine2D>(HorizontalLine);
    return line ? std::optional(line->GetSegment().Line()) : std::nullopt;
}

std::optional<KOVMathLine2D> KOVDrwTableAxisSymbol::GetSecondAxisLine() const
{
    const PUXLine2D_var line = Alive<PUXLine2D>(VerticalLine);
    return line ? std::optional(line->GetSegment().Line()) : std::nullopt;
}

template <class Element>
KOVHandle<Element> KOVDrwTableAxisSymbol::Alive(int position) const
{
    // A list of two elements has no place 3, so HorizontalLine then gives an empty handle. An
    // element can also be gone from the drawing while the list still holds it, hence the second
    // test.
    if (_elements.Size() < position)
        return {};
    const KOVHandle<Element> element = _elements[position];
    return element.IsAlive() ? element : nullptr;
}

void KOVDrwTableAxisSymbol::Transform(const KOVMathTransformation2D& transformation)
{
    // The list is replaced only when the operation succeeds; otherwise the symbol keeps its
    // elements. The getters go on reading by place, so they rely on the result having the same
    // order.
    if (const KOVITransfo2D_var operation = KOVNojCreateTransfo2D(transformation);
        operation && Succeeded(operation->Run(_elements)))
        _elements = operation->GetResult();
}

void KOVDrwTableAxisSymbol::Show(bool shown)
{
    for (const KOVBaseUnknown_var& element : _elements) {
        KOVDftVisPropertiesToolbox::SetShowMode(element, shown);
        KOVRokVisuEventsToolbox::DispatchModifyVisProperties(element);
    }
}

void KOVDrwTableAxisSymbol::Delete()
{
    // The list is emptied before the first deletion, so IsEmpty is already true while the elements
    // go.
    for (const KOVBaseUnknown_var& element : std::exchange(_elements, {}))
        KOVDftModelToolbox::DeleteSpec(element);
}

void KOVDrwTableAxisSymbol::AddGeometry(const KOVBaseUnknown_var& geometry, std::optional<int> thickness)
{
    if (!geometry)
        return;
    _elements.Append(geometry);
    // The origin point comes without a thickness, so its width is left as created.
    if (const KOVIVisProperties_var properties = geometry; properties && thickness)
        properties->SetPropertiesAtt({.width = thickness}, KOVVisPropertyType::Width, KOVVisGeomType::Line);
    KOVRokVisuEventsToolbox::DispatchModifyVisProperties(geometry);
}
