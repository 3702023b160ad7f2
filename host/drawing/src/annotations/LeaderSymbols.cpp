#include "annotations/LeaderSymbols.h"

#include "visualisation/Representation.h"

namespace {

constexpr double ArrowLength = 3;
constexpr double ArrowHalfWidth = 0.55;
constexpr double DotRadius = 0.6;
constexpr double CircleRadius = 0.9;
constexpr double MarkHalfSize = 1.3;
constexpr double DotSag = 0.01;

struct NamedSymbol
{
    std::string_view name;
    KOVDrwSymbolType symbol;
};

constexpr NamedSymbol StandardSymbols[] = {{"None", KOVDrwSymbolType::None},
                                           {"OpenArrow", KOVDrwSymbolType::OpenArrow},
                                           {"FilledArrow", KOVDrwSymbolType::FilledArrow},
                                           {"Dot", KOVDrwSymbolType::Dot},
                                           {"Circle", KOVDrwSymbolType::Circle},
                                           {"Slash", KOVDrwSymbolType::Slash},
                                           {"FilledTriangle", KOVDrwSymbolType::FilledTriangle}};

} // namespace

std::optional<KOVDrwSymbolType> GetSymbolTypeFromStandardEnum(std::string_view name)
{
    for (const NamedSymbol& known : StandardSymbols) {
        if (known.name == name)
            return known.symbol;
    }
    return std::nullopt;
}

void host::DrawLeaderSymbol(KOV2DBagRep& bag, KOVDrwSymbolType symbol, const KOVMathTransformation2D& placement)
{
    using Points = std::vector<KOVMathPoint2D>;
    const Points arrow{{ArrowLength, ArrowHalfWidth}, {0, 0}, {ArrowLength, -ArrowHalfWidth}};

    auto& mark = bag.Add<KOV2DBagRep>();
    mark.SetMatrix(placement);
    switch (symbol) {
    case KOVDrwSymbolType::Unspecified:
    case KOVDrwSymbolType::OpenArrow:
        mark.Add<KOV2DCurveRep>(KOVMathPolyline2D{arrow});
        break;
    case KOVDrwSymbolType::FilledArrow:
        mark.Add<KOV2DPolygonRep>(arrow);
        break;
    case KOVDrwSymbolType::Dot:
        mark.Add<KOV2DPolygonRep>(KOVMathCurve2D(KOVMathArc2D{{}, DotRadius}).Tessellate(DotSag));
        break;
    case KOVDrwSymbolType::Circle:
        mark.Add<KOV2DCurveRep>(KOVMathArc2D{{}, CircleRadius});
        break;
    case KOVDrwSymbolType::Slash:
        mark.Add<KOV2DLineRep>(KOVMathPoint2D{-MarkHalfSize, -MarkHalfSize},
                               KOVMathPoint2D{MarkHalfSize, MarkHalfSize});
        break;
    case KOVDrwSymbolType::FilledTriangle:
        mark.Add<KOV2DPolygonRep>(Points{{0, MarkHalfSize}, {0, -MarkHalfSize}, {2 * MarkHalfSize, 0}});
        break;
    case KOVDrwSymbolType::None:
    case KOVDrwSymbolType::TargetJoint:
        break;
    }
}
