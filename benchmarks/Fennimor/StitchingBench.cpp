#include "Fennimor/Scrolling/ScrollStitcher.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"

#include <malloc.h>

#include <cstring>
#include <ctime>

namespace Fennimor {
namespace {

constexpr QSize frameSize = Bench::Screens::ultraHd;
constexpr int rowsPerFrame = 60;

/// A view of an endless page, made of one picture over and over.
QImage frameAt(int scrolled)
{
    static const QImage twice = [] {
        const QImage once = Bench::Screens::busy();
        QImage image = once.copy(0, 0, once.width(), 2 * once.height());
        std::memcpy(image.scanLine(once.height()), once.constBits(), once.sizeInBytes());
        return image;
    }();
    return {twice.constScanLine(scrolled % frameSize.height()), frameSize.width(), frameSize.height(), twice.format()};
}

/// It ends on a whole picture, so that the same frames follow at any height.
ScrollStitcher stitcherOfHeight(int height)
{
    constexpr int stride = frameSize.height() / 3;
    ScrollStitcher stitcher(30'000, 8);
    const int distance = (height - 1) / frameSize.height() * frameSize.height();
    for (int scrolled = 0; scrolled <= distance; scrolled += stride)
        stitcher.add(frameAt(scrolled));
    return stitcher;
}

void copyFrame(benchmark::State& run)
{
    QImage copy = frameAt(0).copy();
    for ([[maybe_unused]] auto iteration : run) {
        std::memcpy(copy.bits(), frameAt(0).constBits(), copy.sizeInBytes());
        benchmark::ClobberMemory();
    }
}

/// Returns the processor time that it took.
double addNextFrame(ScrollStitcher& stitcher, benchmark::State& run)
{
    const QImage frame = frameAt(stitcher.height() - frameSize.height() + rowsPerFrame);
    const std::clock_t start = std::clock();
    if (stitcher.add(frame) != StitchOutcome(StitchOutcome::appended, rowsPerFrame))
        run.SkipWithError("the frame was not appended");
    return double(std::clock() - start);
}

void addFrame(benchmark::State& run)
{
    ScrollStitcher stitcher = stitcherOfHeight(frameSize.height());
    malloc_trim(0); // New rows go into memory that was never touched, as in a real capture.
    for ([[maybe_unused]] auto iteration : run)
        addNextFrame(stitcher, run);
}

/// By turns, since what fresh memory costs depends on how much the process has already.
void addAtBothHeights(benchmark::State& run)
{
    ScrollStitcher low = stitcherOfHeight(frameSize.height());
    ScrollStitcher tall = stitcherOfHeight(10'000);
    double lowTime = 0;
    double tallTime = 0;
    for ([[maybe_unused]] auto iteration : run) {
        lowTime += addNextFrame(low, run);
        tallTime += addNextFrame(tall, run);
    }
    run.counters["ratio"] = tallTime / lowTime;
}

void preview(benchmark::State& run)
{
    const ScrollStitcher stitcher = stitcherOfHeight(10'000);
    for ([[maybe_unused]] auto iteration : run)
        benchmark::DoNotOptimize(stitcher.previewImage(336));
}

void finish(benchmark::State& run)
{
    const auto allocated = [] { return double(mallinfo2().uordblks + mallinfo2().hblkhd); };
    frameAt(0);
    for ([[maybe_unused]] auto iteration : run) {
        const double before = allocated();
        ScrollStitcher stitcher = stitcherOfHeight(10'000);
        const QImage picture = stitcher.takeImage();
        run.counters["memory"] = (allocated() - before) / double(picture.sizeInBytes());
    }
}

void briefly(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Unit(benchmark::kMillisecond)->Iterations(12)->Repetitions(3);
}

BENCHMARK(copyFrame)->Apply(briefly);
BENCHMARK(addFrame)->Apply(briefly);
BENCHMARK(addAtBothHeights)->Apply(briefly);
BENCHMARK(preview)->Apply(briefly);
BENCHMARK(finish)->Unit(benchmark::kMillisecond)->Iterations(1);

const Bench::Target adding("stitching a 4K frame / copying it", "addFrame", "copyFrame", Bench::atMost(15));
// The same work at both heights: the limit leaves room for noise only.
const Bench::Target steady("stitching at 10,000 rows / at the start", "addAtBothHeights:ratio", Bench::atMost(1.2));
const Bench::Target memory("memory of a finished capture / its picture", "finish:memory", Bench::atMost(2.5));
const Bench::Target previewing("preview of 10,000 rows / copying a frame", "preview", "copyFrame", Bench::atMost(1));

} // namespace
} // namespace Fennimor
