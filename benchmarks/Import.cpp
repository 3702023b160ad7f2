/*
 * Writes an SVG file of simple shapes, times its import through the file command, and checks that
 * every shape became one element. The file's name holds the process id, so that runs side by side
 * don't share it.
 */
#include "Script.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

/// Lines, circles, arcs and polylines in turn, on a grid.
void WriteSvg(const std::filesystem::path& path, int primitives)
{
    std::ofstream svg(path);
    svg << R"(<svg width="400mm" height="290mm" viewBox="0 0 4000 2900" stroke="black" fill="none">)";
    for (int index = 0; index < primitives; ++index) {
        constexpr const char* shapes[] = {"l8 8", "a4 4 0 0 0 8 0a4 4 0 0 0-8 0", "a8 8 0 0 1 8 8", "h8v8h-8z"};
        // Columns and rows are 10 units apart, 400 shapes to a row: index 401 starts at (10, 10)
        // and is a circle.
        svg << "<path d='M" << index % 400 * 10 << ' ' << index / 400 * 10 << shapes[index % 4] << "'/>\n";
    }
    svg << "</svg>";
}

/// From the file box to a drawing that can be picked.
void ImportSvg(benchmark::State& state)
{
    const auto path = std::filesystem::temp_directory_path() / ("tarvelon-" + std::to_string(getpid()) + ".svg");
    WriteSvg(path, static_cast<int>(state.range(0)));

    std::optional<replay::User> user;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous drawing is destroyed here too, outside the measure. The last one outlives
        // the loop for the count below.
        user.emplace();
        state.ResumeTiming();
        replay::Play(*user, "start KOVImportCmd\nfile " + replay::Quoted(path.string()) + "\nmove 10 280", "benchmark");
    }
    if (std::ssize(KOVDftEditorToolbox::GetActiveWorkingView()->GetElements()) != state.range(0))
        state.SkipWithError("not every primitive was imported");
    std::filesystem::remove(path);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives kilobytes, and the peak is that of the whole process so far, earlier benchmarks
    // included.
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(ImportSvg)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
