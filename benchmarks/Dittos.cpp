#include "Field.h"
#include "Script.h"

#include <benchmark/benchmark.h>

namespace {

constexpr KOVMathPoint2D corner{-90, -90};

/// A drag of a corner of a selected ditto beside a field of curves, out and back, costs about as much among many curves
/// as among few.
void DittoCornerDrag(benchmark::State& state)
{
    std::vector<KOVMathPoint2D> way;
    for (int step = 1; step <= 5; ++step)
        way.push_back({corner.x + step, corner.y + step});
    for (int step = 4; step >= 0; --step)
        way.push_back({corner.x + step, corner.y + step});
    Field::CompareFields(
        state,
        {.prepare =
             [](replay::User& user) {
                 const KOVIView_var field = KOVDftEditorToolbox::GetActiveWorkingView();
                 replay::Play(user, "sheet Details detail\n view dv 0 0\n circle c 0 0 10", "benchmark");
                 KOVDftEditorToolbox::GetActiveWorkingForm()->SetCurrentSheet(field->GetSheet());
                 field->GetSheet()->SetCurrentView(field);
                 replay::Play(user, "ditto d dv -100 -100\n select d", "benchmark");
             },
         .timed = [way](replay::User& user, int) { user.Editor().GetPointer().DragThrough(corner, way); },
         .tidy =
             [](replay::User& user) {
                 if (user.Editor().GetJournal().GetUndoTitles().empty())
                     throw std::runtime_error("the ditto was not scaled");
             }},
        10, Field::Small, 100'000);
}

BENCHMARK(DittoCornerDrag)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
