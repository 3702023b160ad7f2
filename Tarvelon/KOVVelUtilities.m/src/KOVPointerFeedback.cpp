#include "KOVPointerFeedback.h"

#include "drawing/Model.h"

KOVHandle<KOVRep> KOVBuildPointPreview(KOVMathPoint2D point, std::initializer_list<KOVMathPoint2D> ends, bool marked)
{
    constexpr double crossSize = 2.1;
    constexpr double circleSize = 3.0;
    constexpr auto solid = KOVGraphicAttributeSet{.lineType = KOVLineType::Solid}.Over(KOVPreviewAttributes);

    const auto bag = KOVMake<KOV2DBagRep>();
    for (const KOVMathPoint2D end : ends) {
        if (!point.IsNear(end, GetDrwTolerance(KOVDrwTolerance::Length)))
            bag->Add<KOV2DLineRep>(point, end, KOVPreviewAttributes);
    }
    if (marked) {
        bag->Add<KOV2DSymbolRep>(point, KOVSymbol::DiagonalCross, crossSize, solid);
        bag->Add<KOV2DSymbolRep>(point, KOVSymbol::Circle, circleSize, solid);
    }
    bag->SetPickable(false);
    return bag;
}

KOVHandle<KOVRep> KOVBuildIcon(std::string_view name, KOVMathPoint2D position)
{
    const auto icon = KOVReadIcon(name);
    return icon ? KOVMake<KOV2DImagePixelRep>(position, icon, KOVMathVector2D{0, -KOV2DImagePixelRep::Side}) : nullptr;
}

KOVHandle<KOVRep> KOVBuildGeomTypeIcon(std::string_view type, KOVMathPoint2D position)
{
    constexpr std::pair<std::string_view, std::string_view> icons[] = {
        {"Point2D", "S_DrwTypePoint"},     {"Line2D", "S_DrwTypeLine"},
        {"Circle2D", "S_DrwTypeCircle"},   {"ArcCircle2D", "S_DrwTypeArcCircle"},
        {"Ellipse2D", "S_DrwTypeEllipse"}, {"ArcEllipse2D", "S_DrwTypeArcEllipse"},
        {"Curve2D", "S_DrwTypeCurve"}};
    for (const auto& [shownType, name] : icons) {
        if (shownType == type)
            return KOVBuildIcon(name, position);
    }
    return {};
}
