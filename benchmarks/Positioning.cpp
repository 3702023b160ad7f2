// What spacing many selected texts from the positioning panel costs against ten times fewer, both timed in one run.

#include "User.h"

#include "dialog/User.h"
#include "drawing/Annotation.h"
#include "drawing/AnnotationFactory.h"
#include "drawing/EditorToolbox.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

/// Texts on a grid of the main view, all selected, with the positioning panel open. The last text is returned.
KOVIDrwAnnotation_var OpenPanelOn(replay::User& user, int texts)
{
    constexpr int columns = 100;
    constexpr double pitch = 4;
    KOVListValKOVBaseUnknown_var selection;
    user.Declare([&] {
        const KOVIDrwAnnotationFactory_var factory = KOVDftEditorToolbox::GetActiveWorkingView();
        for (int index = 0; index < texts; ++index)
            selection.Append(factory->CreateText({index % columns * pitch, index / columns * pitch}, "T"));
    });
    KOVTransaction::Run([&] { KOVSktEditorToolbox::PutElemsInSO(selection); });
    user.Start("KOVDrwPositioningCmd");
    return selection.Size() > 0 ? KOVIDrwAnnotation_var(selection[selection.Size()]) : nullptr;
}

/// Each spacing is a change of the Space spinner, which the panel applies at once. Less than 0 when nothing moved.
double SecondsPerSpacing(int texts, int spacings)
{
    replay::User user;
    const KOVIDrwAnnotation_var last = OpenPanelOn(user, texts);
    if (!last)
        return -1;
    const double before = last->GetPosition().x;
    double seconds = 0;
    for (int spacing = 1; spacing <= spacings; ++spacing) {
        const auto start = std::chrono::steady_clock::now();
        if (KOVDlgUser::Enter("_spinnerSpace", KOVText::BuildFromNum(spacing)))
            return -1;
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    // The last text, the rightmost, ends far right of where it was.
    if (!user.RunningCommand() || last->GetPosition().x <= before)
        return -1;
    return seconds / spacings;
}

void SpacingRatio(benchmark::State& state)
{
    constexpr int spacings = 5;
    for (auto _ : state) {
        const double small = SecondsPerSpacing(static_cast<int>(state.range(0)) / 10, spacings);
        const double large = SecondsPerSpacing(static_cast<int>(state.range(0)), spacings);
        if (small <= 0 || large <= 0) {
            state.SkipWithError("the texts were not spaced");
            break;
        }
        state.counters["small_ms"] = small * 1e3;
        state.counters["large_ms"] = large * 1e3;
        state.counters["ratio"] = large / small;
    }
}

BENCHMARK(SpacingRatio)->Arg(10'000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
