// What a large file costs against a small one of the same kind, each pair timed in one run.

#include "Script.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

std::filesystem::path TemporaryFile(const std::string& name)
{
    return std::filesystem::temp_directory_path() / ("tarvelon-" + std::to_string(getpid()) + "-" + name);
}

struct Imported
{
    double seconds = 0;
    /// In the active view.
    std::size_t elements = 0;
};

/// From the file box, on a new drawing.
Imported Import(const std::filesystem::path& path)
{
    replay::User user;
    const auto start = std::chrono::steady_clock::now();
    replay::Play(user, "start KOVImportCmd\nfile " + replay::Quoted(path.string()), "benchmark");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, KOVDftEditorToolbox::GetActiveWorkingView()->GetElements().size()};
}

double SecondsToImport(const std::filesystem::path& path)
{
    return Import(path).seconds;
}

/// A shared machine, and Ghostscript's start, vary by tens of milliseconds from one run to the next: the quickest of a
/// few is the cost.
Imported QuickestImport(const std::filesystem::path& path)
{
    constexpr int runs = 5;
    Imported quickest = Import(path);
    for (int run = 1; run < runs; ++run)
        quickest.seconds = std::min(quickest.seconds, Import(path).seconds);
    return quickest;
}

double QuickestSecondsToImport(const std::filesystem::path& path)
{
    return QuickestImport(path).seconds;
}

void WritePaths(const std::filesystem::path& path, int count, const char* shape)
{
    std::ofstream svg(path);
    svg << R"(<svg width="400mm" height="290mm" viewBox="0 0 4000 2900" stroke="black" fill="none">)";
    for (int index = 0; index < count; ++index)
        svg << "<path d='M" << index % 200 * 20 << ' ' << index / 200 * 20 << shape << "'/>\n";
    svg << "</svg>";
}

void BeziersOverLines(benchmark::State& state)
{
    const auto beziers = TemporaryFile("beziers.svg");
    const auto lines = TemporaryFile("lines.svg");
    // An arch 1.4 mm wide, which a spline through three points follows: each becomes a spline and three dots.
    WritePaths(beziers, static_cast<int>(state.range(0)), "c4 5 10 5 14 0");
    WritePaths(lines, static_cast<int>(state.range(0)), "l14 0");
    for (auto _ : state) {
        const Imported bezier = QuickestImport(beziers);
        const double line = QuickestSecondsToImport(lines);
        state.counters["beziers_s"] = bezier.seconds;
        state.counters["lines_s"] = line;
        state.counters["elements_per_bezier"] =
            static_cast<double>(bezier.elements) / static_cast<double>(state.range(0));
        state.counters["ratio"] = bezier.seconds / line;
    }
    std::filesystem::remove(beziers);
    std::filesystem::remove(lines);
}

/// Each page draws a frame and a few lines of text.
void WritePostScript(const std::filesystem::path& path, int pages)
{
    std::ofstream ps(path);
    ps << "%!PS-Adobe-3.0\n%%BoundingBox: 0 0 595 842\n%%Pages: " << pages
       << "\n/Helvetica findfont 12 scalefont setfont\n";
    for (int page = 1; page <= pages; ++page) {
        ps << "%%Page: " << page << ' ' << page
           << "\n40 40 moveto 555 40 lineto 555 802 lineto 40 802 lineto closepath "
           << "stroke\n";
        for (int line = 0; line < 40; ++line)
            ps << "60 " << 760 - 18 * line << " moveto (Page " << page << ", line " << line << " of the manual) show\n";
        ps << "showpage\n";
    }
    ps << "%%EOF\n";
}

void LongDocumentOverFirstPage(benchmark::State& state)
{
    const auto document = TemporaryFile("manual.ps");
    const auto page = TemporaryFile("page.ps");
    WritePostScript(document, static_cast<int>(state.range(0)));
    WritePostScript(page, 1);
    for (auto _ : state) {
        const double whole = QuickestSecondsToImport(document);
        const double first = QuickestSecondsToImport(page);
        state.counters["document_s"] = whole;
        state.counters["page_s"] = first;
        state.counters["ratio"] = whole / first;
    }
    std::filesystem::remove(document);
    std::filesystem::remove(page);
}

void WriteInterchange(const std::filesystem::path& path, int views)
{
    std::ofstream file(path);
    file << "<drwg:Drawing><drwg:Sheet name='Views'>";
    for (int view = 0; view < views; ++view)
        file << "<drwg:View viewType='FRONT'><drwg:Position x='" << view % 100 * 4 << "' y='" << view / 100
             << "'/><drwg:View2DGeometry><svg stroke='black'><line x2='3'/></svg></drwg:View2DGeometry></drwg:View>";
    file << "</drwg:Sheet></drwg:Drawing>";
}

void ManyViewsOverFewer(benchmark::State& state)
{
    const auto many = TemporaryFile("many.kelvo");
    const auto fewer = TemporaryFile("fewer.kelvo");
    WriteInterchange(many, static_cast<int>(state.range(0)));
    WriteInterchange(fewer, static_cast<int>(state.range(0) / 10));
    for (auto _ : state) {
        const double large = QuickestSecondsToImport(many);
        const double small = QuickestSecondsToImport(fewer);
        state.counters["many_s"] = large;
        state.counters["fewer_s"] = small;
        state.counters["ratio"] = large / small;
    }
    std::filesystem::remove(many);
    std::filesystem::remove(fewer);
}

/// A script of as many `view` lines, each a new empty view on one sheet.
double SecondsToAddViews(int views)
{
    std::string script;
    for (int view = 0; view < views; ++view)
        script += "view V" + std::to_string(view) + ' ' + std::to_string(view % 400) + ' ' +
                  std::to_string(view / 400 * 20) + '\n';
    replay::User user;
    const auto start = std::chrono::steady_clock::now();
    replay::Play(user, script, "benchmark");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void ViewLinesOverFewer(benchmark::State& state)
{
    for (auto _ : state) {
        double large = SecondsToAddViews(static_cast<int>(state.range(0)));
        double small = SecondsToAddViews(static_cast<int>(state.range(0) / 10));
        for (int run = 1; run < 3; ++run) {
            large = std::min(large, SecondsToAddViews(static_cast<int>(state.range(0))));
            small = std::min(small, SecondsToAddViews(static_cast<int>(state.range(0) / 10)));
        }
        state.counters["many_s"] = large;
        state.counters["fewer_s"] = small;
        state.counters["ratio"] = large / small;
    }
}

/// In kilobytes: a line of /proc/self/status, such as "VmHWM".
double StatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1));
    return 0;
}

/// What the import adds to the memory in use, at its peak. It runs in a process of its own, which first gives back
/// the memory that earlier benchmarks freed, so that the import can't reuse it unseen.
double PeakBytesToImport(const std::filesystem::path& path)
{
    int channel[2];
    if (pipe(channel) != 0)
        return 0;
    const pid_t child = fork();
    if (child == 0) {
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        const double before = StatusKilobytes("VmRSS");
        SecondsToImport(path);
        const double peak = (StatusKilobytes("VmHWM") - before) * 1024;
        [[maybe_unused]] const ssize_t written = write(channel[1], &peak, sizeof peak);
        _exit(0);
    }
    close(channel[1]);
    double peak = 0;
    if (read(channel[0], &peak, sizeof peak) != sizeof peak)
        peak = 0;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return peak;
}

/// More than a million lines are refused for their number, fewer for a number that is not one in the first line.
void RefusedSvgPeakOverSize(benchmark::State& state)
{
    const auto path = TemporaryFile("refused.svg");
    {
        std::ofstream svg(path);
        svg << R"(<svg width="400mm" height="290mm" viewBox="0 0 4000 2900" stroke="black">)";
        if (state.range(0) < 1'000'000)
            svg << "<line x1='NaN'/>\n";
        for (int index = 0; index < state.range(0); ++index)
            svg << "<line x1='" << index % 4000 << "' y1='" << index / 4000 << "' x2='" << index % 4000 + 5 << "' y2='"
                << index / 4000 + 3 << "'/>\n";
        svg << "</svg>";
    }
    const auto size = static_cast<double>(std::filesystem::file_size(path));
    for (auto _ : state) {
        const double peak = PeakBytesToImport(path);
        state.counters["file_MB"] = size / 1e6;
        state.counters["peak_MB"] = peak / 1e6;
        state.counters["ratio"] = peak / size;
    }
    std::filesystem::remove(path);
}

BENCHMARK(BeziersOverLines)->Arg(20'000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(LongDocumentOverFirstPage)->Arg(200)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ManyViewsOverFewer)->Arg(20'000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(ViewLinesOverFewer)->Arg(20'000)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(RefusedSvgPeakOverSize)->Arg(1'100'000)->Arg(999'990)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
