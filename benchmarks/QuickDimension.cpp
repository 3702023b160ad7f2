/*
 * Times the quick dimension command from its start to the click that places the dimension, on
 * fields that already carry dimensions. Field::CompareFields receives the preparation, the timed
 * gesture and the tidying as separate functions. The tidying undoes the dimension and also checks
 * that one was made.
 */
#include "Field.h"
#include "Script.h"

#include "drawing/AnnSelection.h"
#include "drawing/DimensionCreation.h"

#include <benchmark/benchmark.h>

namespace {

/// Dimensions every tenth curve of the field.
void DimensionField(replay::User& user)
{
    const KOVIView_var view = KOVDftEditorToolbox::GetActiveWorkingView();
    // A copy of the list, so the dimensions created below neither lengthen the loop nor disturb
    // its indices.
    const std::vector<KOVISpecObject_var> curves = view->GetElements();
    user.Declare([&] {
        // Takes curves 5, 15, 25 and so on; a drawing of five curves or fewer gets no dimension.
        for (std::size_t index = 5; index < curves.size(); index += 10) {
            const KOVAnnSelection curve(view, curves[index]);
            const bool round = curve.Get2DType() == KOVAnn2DType::Circle;
            KOVIAnnFactory_var(view)->CreateDimension(
                {.type = round ? KOVDrwDimType::DiameterCenter : KOVDrwDimType::Length, .selections = {&curve}});
        }
    });
}

/// Start, pick, ten moves and the click. It must not grow with the drawing.
void QuickDimension(benchmark::State& state)
{
    Field::CompareFields(state,
                         {.prepare =
                              [](replay::User& user) {
                                  DimensionField(user);
                                  user.Move({0, 0});
                              },
                          .timed =
                              [](replay::User& user, int) {
                                  user.Start("KOVDrwQuickDimCmdNew");
                                  user.Click({Field::Radius, 0});
                                  // Goes from (25, 25) to (-20, -20) in strides of 5; the click
                                  // that follows is one stride further.
                                  for (int step = 1; step <= 10; ++step)
                                      user.Move({30.0 - 5 * step, 30.0 - 5 * step});
                                  user.Click({-25, -25});
                              },
                          .tidy =
                              [](replay::User& user) {
                                  // A command still running means that the last click did not
                                  // finish it.
                                  if (user.RunningCommand() || !user.Undo())
                                      throw std::runtime_error("no dimension was made");
                              }},
                         300);
}

BENCHMARK(QuickDimension)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
