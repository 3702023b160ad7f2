/*
 * Times the area fill command on drawings of two shapes: many separate washers, of which one is
 * filled, and one plate pierced by many holes. Both lay out their cells with SketchCells and then
 * hand a point inside the area to FillRepeatedly, which fills and undoes in turn.
 */
#include "User.h"

#include <benchmark/benchmark.h>

namespace {

constexpr double cellSide = 20;

/// Lays `count` cells out in a square, and answers the length of its side.
double SketchCells(replay::User& user, int count, void (*sketchCell)(KOVI2DWFFactory&, KOVMathPoint2D corner))
{
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    user.Declare([&] {
        const KOVI2DWFFactory_var factory = KOVDftEditorToolbox::GetActiveWorkingView();
        for (int i = 0; i < count; ++i)
            sketchCell(*factory, {cellSide * (i % columns), cellSide * (i / columns)});
    });
    // The columns are rounded up, so the rows never outnumber them and a square of this side
    // covers every cell: 1000 cells give 32 columns and a side of 640.
    return columns * cellSide;
}

void SketchHole(KOVI2DWFFactory& factory, KOVMathPoint2D corner)
{
    factory.CreateCurve(KOVMathArc2D{corner + KOVMathVector2D{8, 8}, 3});
}

void SketchWasher(KOVI2DWFFactory& factory, KOVMathPoint2D corner)
{
    const auto corners = KOVMathBox2D::Between(corner, corner + KOVMathVector2D{16, 16}).Corners();
    // The remainder joins the last corner to the first, which closes the outline.
    for (std::size_t i = 0; i < corners.size(); ++i)
        factory.CreateLine(corners[i], corners[(i + 1) % corners.size()]);
    SketchHole(factory, corner);
}

void FillRepeatedly(benchmark::State& state, replay::User& user, KOVMathPoint2D point)
{
    user.Move(point);
    for (auto _ : state) {
        user.Start("KOVAreaFillCreationCmd");
        user.Click(point);
        // The undo is timed too, and lets each run start without the previous fill.
        if (!user.Undo())
            state.SkipWithError("no fill was made");
    }
}

/// The whole command, on one square washer among many.
void FillOneAreaAmongCurves(benchmark::State& state)
{
    constexpr int curvesPerWasher = 5;
    replay::User user;
    SketchCells(user, static_cast<int>(state.range(0)) / curvesPerWasher, SketchWasher);
    // This is (102, 102), inside the washer at column 5, row 5, and clear of its hole around (108,
    // 108).
    FillRepeatedly(state, user, {5 * cellSide + 2, 5 * cellSide + 2});
}

/// The worst case: every curve bounds the area.
void FillPlateWithHoles(benchmark::State& state)
{
    replay::User user;
    const double side = SketchCells(user, static_cast<int>(state.range(0)), SketchHole);
    user.Sketch("plate", KOVMathPolyline2D{{{0, 0}, {side, 0}, {side, side}, {0, side}}, true});
    FillRepeatedly(state, user, {2, 2});
}

BENCHMARK(FillOneAreaAmongCurves)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(FillPlateWithHoles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
