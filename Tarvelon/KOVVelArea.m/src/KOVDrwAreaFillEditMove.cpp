/*
 * Turns the drag's running total into single steps and applies each to the area fill as a
 * translation in its view's coordinates. BeginMove notes the starting point, and Move replaces it
 * at each step, so BeginMove has to come first.
 */
#include "commands/EditAdapters.h"
#include "drawing/Handles.h"
#include "drawing/Views.h"
#include "system/Dictionary.h"

/// Lets the user drag an area fill by any point of it.
class KOVDrwAreaFillEditMove : public KOVHuxEditMove2DAdapter
{
    KOV_DATA_EXTENSION(KOVDrwAreaFillEditMove, KOVHuxEditMove2DAdapter, "DrwAreaFill");

    void BeginMove(const KOVMathTransformation2D& total) override;
    void Move(const KOVMathTransformation2D& total) override;
    KOVCommand* CreateTranslateManipulator() override;
    KOVCommand* CreateRotateManipulator() override { return nullptr; }

private:
    std::optional<KOVMathPoint2D> ToView(KOVMathPoint2D sheetPoint) const;

    /// Where the previous step of the drag took the sheet's origin, in the view's coordinates.
    KOVMathPoint2D _lastPoint;
};

KOV_BOA(KOVIEditMove2D, KOVDrwAreaFillEditMove);

void KOVDrwAreaFillEditMove::BeginMove(const KOVMathTransformation2D&)
{
    // The sheet's origin need not be the view's origin; starting from its converted position keeps
    // that offset out of the first step.
    _lastPoint = ToView({}).value_or(_lastPoint);
}

void KOVDrwAreaFillEditMove::Move(const KOVMathTransformation2D& total)
{
    const KOVMathPoint2D point = ToView(total.Origin()).value_or(KOVMathPoint2D());
    // The total counts from the start of the drag. If it takes the origin to view point (10, 0)
    // and then to (15, 0), the second step is (5, 0), not (15, 0).
    const KOVMathVector2D step = point - std::exchange(_lastPoint, point);
    if (const KOVIMove2D_var areaFill = GetImpl())
        areaFill->Move(KOVMathTransformation2D::Translation(step));
}

KOVCommand* KOVDrwAreaFillEditMove::CreateTranslateManipulator()
{
    auto* agent = new KOV2DManipulatorAgent(GetImpl());
    if (const KOVI2DGeoVisu_var visu = GetImpl(); visu && visu->GiveRep())
        agent->AddTranslationHandle(
            new KOVDrwHandle(agent, "AreaFillHandle", KOV2DManipulator::ManipulationStyle::FreeTranslation, GetImpl()));
    return agent;
}

std::optional<KOVMathPoint2D> KOVDrwAreaFillEditMove::ToView(KOVMathPoint2D sheetPoint) const
{
    const KOVIDrwEltInView_var link = GetImpl();
    return link ? std::optional(KOVDrwCoordConverter(link->GetView()).SheetToView(sheetPoint)) : std::nullopt;
}
