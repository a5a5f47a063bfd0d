#include "FakeScreenCapture.h"
#include "Glimra/Capture/Scroll/ScrollCapture.h"
#include "Glimra/Delivery/DeliveryEvents.h"
#include "Glimra/Delivery/Library.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"
#include "tests/support/Testing.h"

#include <QFile>
#include <QPointer>

#include <malloc.h>

namespace {

using namespace Glimra;

constexpr QSize display = Bench::Screens::ultraHd;
constexpr int header = 60;
constexpr int footer = 40;
/// What one frame brings, about what a turn of the wheel moves a page.
constexpr int rowsPerStep = 900;

/// A page of any length between a header and a footer, made up as it is asked for: the page itself would be larger
/// than the shot.
QImage frameAt(int scrolled)
{
    constexpr int run = 23;
    QImage frame(display, QImage::Format_RGB32);
    const auto paint = [&](int y, quint32 pageRow) {
        auto* row = reinterpret_cast<QRgb*>(frame.scanLine(y));
        quint32 seed = pageRow * 2654435761U;
        for (int x = 0; x < display.width(); x += run) {
            seed = seed * 1664525U + 1013904223U;
            std::fill_n(row + x, std::min(run, display.width() - x), seed | 0xff000000);
        }
    };
    for (int y = 0; y < display.height(); ++y) {
        const bool isFixed = y < header || y >= display.height() - footer;
        paint(y, isFixed ? 0xffff0000 + y : quint32(scrolled + y));
    }
    return frame;
}

/// From the kernel's count, which includes what the allocator keeps for itself.
qint64 residentBytes(const char* field)
{
    QFile status(u"/proc/self/status"_s);
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return 0;
}

void resetPeak()
{
    QFile clearRefs(u"/proc/self/clear_refs"_s);
    if (!clearRefs.open(QIODevice::WriteOnly) || clearRefs.write("5") != 1)
        qFatal("The peak of the memory cannot be reset");
}

/// From the start to the shot in the editor, at the full width of a 4K display and as long as a shot can be.
void longestCapture(benchmark::State& run)
{
    Testing::FakeScreenCapture screen;
    const Platform::DisplayStill still{1, QRectF({}, display), 1, frameAt(0)};
    screen.displayStills = {still};
    qint64 pictureBytes = 0;
    QObject context;
    QObject::connect(&DeliveryEvents::shared(), &DeliveryEvents::editRequested, &context,
                     [&](const Dorravan::ShotDocument& document) { pictureBytes = document.image.sizeInBytes(); });

    for ([[maybe_unused]] auto iteration : run) {
        malloc_trim(0);
        const qint64 before = residentBytes("VmRSS:");
        resetPeak();
        // It removes itself once it has ended.
        const QPointer capture = new ScrollCapture(screen, still.frame, still, {});
        for (int scrolled = 0; capture->progress().hint != ScrollProgress::Hint::full; scrolled += rowsPerStep) {
            screen.sendFrame(frameAt(scrolled));
            const int height = capture->progress().height;
            if (!Testing::eventually([&] { return capture->progress().height > height; }))
                qFatal("The frame was not stitched");
        }
        capture->end(true);
        if (!Testing::eventually([&] { return pictureBytes > 0 && !capture; }))
            qFatal("The shot did not reach the editor");
        bool isSettled = false;
        Library::shared().waitForPending(&context, [&] { isSettled = true; });
        if (!Testing::eventually([&] { return isSettled; }))
            qFatal("The shot was not kept");
        const qint64 peak = residentBytes("VmHWM:");
        const qint64 after = residentBytes("VmRSS:");

        run.counters["peak"] = double(peak - before) / double(pictureBytes);
        run.counters["kept"] = double(after - before) / double(pictureBytes);
        run.counters["megabytes"] = double(pictureBytes) / 1e6;
    }
}

BENCHMARK(longestCapture)->Unit(benchmark::kMillisecond)->Iterations(1);

const Bench::Target peak("memory during the longest scroll capture / its picture", "longestCapture:peak",
                         Bench::atMost(2.5));
const Bench::Target givenBack("memory kept after it / its picture", "longestCapture:kept", Bench::atMost(0.1));

} // namespace
