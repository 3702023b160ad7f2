#include "Script.h"

#include "drawing/AnnotationFactory.h"
#include "drawing/EditorToolbox.h"
#include "drawing/Pictures.h"
#include "files/PixelImage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace {

/// A BMP file of plain grey pixels, at 3,780 pixels a metre.
std::string GreyBitmap(int columns, int rows)
{
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(columns) * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(rows);
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<char>(value >> (8 * i) & 0xff));
    };
    bytes += "BM";
    put(54 + pixelBytes, 4);
    put(0, 4);
    put(54, 4);
    put(40, 4);
    put(static_cast<std::uint32_t>(columns), 4);
    put(static_cast<std::uint32_t>(rows), 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);
    put(pixelBytes, 4);
    put(3780, 4);
    put(3780, 4);
    put(0, 4);
    put(0, 4);
    bytes.append(pixelBytes, '\x80');
    return bytes;
}

/// The same as a PNG file, whose header the reader finds without going through its pixels.
std::string GreyPng(int columns, int rows)
{
    const std::shared_ptr<KOVPixelImage> bitmap = KOVPixelImage::CreateFromBytes(GreyBitmap(columns, rows));
    KOVStreamer streamer;
    if (!bitmap || !bitmap->GetWriter(KOVPixelFormat::Png)->Write(*bitmap, streamer, 0))
        return {};
    std::string bytes(streamer.GetSize(), '\0');
    streamer.ReadData(bytes.data(), bytes.size());
    return bytes;
}

std::string PngFile(int columns, int rows)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("tarvelon-" + std::to_string(columns) + "x" + std::to_string(rows) + ".png");
    if (!std::filesystem::exists(path))
        std::ofstream(path, std::ios::binary) << GreyPng(columns, rows);
    return path.string();
}

/// A drag of a corner handle of a selected picture of 100 x 50 mm, in ten steps out and back, so that it ends where
/// it began.
void PictureHandleDrag(benchmark::State& state)
{
    const int columns = static_cast<int>(state.range(0));
    replay::User user;
    replay::Play(user,
                 "view v 100 100\n picture p " + PngFile(columns, columns * 3 / 4) + " 50 25 size 100 50\n select p",
                 "benchmark");
    const KOVMathPoint2D corner{200, 150};
    std::vector<KOVMathPoint2D> way;
    for (int step = 1; step <= 5; ++step)
        way.push_back({200.0 + step, 150.0 + step});
    for (int step = 4; step >= 0; --step)
        way.push_back({200.0 + step, 150.0 + step});
    for (auto _ : state)
        user.Editor().GetPointer().DragThrough(corner, way);
    user.Editor().GetPointer().Drag(corner, {210, 160});
    if (user.Editor().GetJournal().GetUndoTitles().empty())
        state.SkipWithError("the picture was not dragged");
}

/// The placement of a picture whose file has been read: its header is read again, but none of its pixels.
void PictureInsertion(benchmark::State& state)
{
    const int columns = static_cast<int>(state.range(0));
    const std::string bytes = GreyPng(columns, columns * 3 / 4);
    replay::User user;
    replay::Play(user, "view v 100 100", "benchmark");
    const KOVIDrwAnnotationFactory_var factory = KOVDftEditorToolbox::GetActiveWorkingView();
    for (auto _ : state) {
        state.PauseTiming();
        std::string read = bytes;
        state.ResumeTiming();
        const KOVIDrwPicture_var picture =
            factory->CreatePixelPicture(KOVPixelImage::CreateFromBytes(std::move(read)), {50, 25});
        KOVSktEditorToolbox::PutElemInSO(picture);
        benchmark::DoNotOptimize(picture->GetPosition());
    }
}

BENCHMARK(PictureHandleDrag)->Arg(40)->Arg(4'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(PictureInsertion)->Arg(40)->Arg(4'000)->Unit(benchmark::kMicrosecond);

} // namespace
