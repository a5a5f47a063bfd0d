// A capture whose still comes late raises curtains meanwhile, and the overlay waits for whatever they hold the GUI
// thread for. Timed inside the program's own objects on a real desktop, from the capture's start until the overlay's
// first frame has reached the server, the still coming right when the curtains are due, against the same overlay after
// a still that came in time.

#include "FakeScreenCapture.h"
#include "Glimra/Capture/OverlayController.h"
#include "Platform/Screen/PanelWindows.h"
#include "benchmarks/support/Targets.h"
#include "tests/clock/ManualClock.h"
#include "tests/desktop/TestDesktop.h"
#include "tests/support/PrivateHome.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QWindow>

#include <cstdio>
#include <string_view>

using namespace Glimra;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view layoutOption = "--layout=";
/// When the controller raises its curtains.
constexpr auto curtainDelay = 100ms;

struct Layout {
    const char* name;
    QSize size;
    double scale;
    Testing::Compositor compositor;
};

constexpr Layout layouts[] = {{"7680x2160", {7680, 2160}, 1, Testing::Compositor::none},
                              {"7680x2160 under xcompmgr", {7680, 2160}, 1, Testing::Compositor::xcompmgr},
                              {"3840x2160 at scale 2", {3840, 2160}, 2, Testing::Compositor::none},
                              {"3840x2160 at scale 2 under xcompmgr", {3840, 2160}, 2, Testing::Compositor::xcompmgr}};

/// The program's side of a capture, with a screen whose stills come when it is told.
struct Capture {
    Testing::ManualClock clock;
    Testing::FakeScreenCapture screen;
    OverlayController controller{screen};
};

Capture* capture = nullptr;

void runUntil(const std::function<bool()>& condition)
{
    constexpr qint64 longestMs = 60'000;
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.hasExpired(longestMs))
            qFatal("The overlay did not come");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

bool showsOverlays()
{
    const QList<OverlayView*> views = capture->controller.views();
    return !views.isEmpty() && std::ranges::all_of(views, [](const OverlayView* view) {
        const QWindow* window = view->window()->windowHandle();
        return window && window->isExposed();
    });
}

/// The seconds from the start until the overlay's first frame is in the server.
double timeOverlay(bool isStillLate)
{
    capture->screen.hangs = isStillLate;
    QElapsedTimer timer;
    timer.start();
    capture->controller.start(ShotMode::area);
    if (isStillLate) {
        capture->clock.advance(curtainDelay);
        capture->screen.answer();
    }
    runUntil(showsOverlays);
    // What the first frame's paint left for the event loop, and its way to the server.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    Platform::awaitPanelFrames();
    const double seconds = double(timer.nsecsElapsed()) / 1e9;

    capture->clock.advance(1s);
    capture->controller.close();
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    Platform::awaitPanelFrames();
    return seconds;
}

void overlay(benchmark::State& state, bool isStillLate)
{
    timeOverlay(isStillLate);
    for ([[maybe_unused]] auto _ : state) {
        const double seconds = timeOverlay(isStillLate);
        state.SetIterationTime(seconds);
        state.counters["ms"] = seconds * 1000;
    }
}

int runOn(const Layout& layout, int argc, char** argv)
{
    const Testing::TestDesktop desktop(
        {.size = layout.size, .scale = layout.scale, .compositor = layout.compositor, .bus = false});
    Capture shared;
    capture = &shared;
    benchmark::RegisterBenchmark("overlayAfterPromptStill", overlay, false)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(9);
    benchmark::RegisterBenchmark("overlayAfterLateStill", overlay, true)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(9);
    // Under a compositor the server makes and fills a picture of the whole display for the curtain, and the compositor
    // blends it over the screen, before the overlay's first frame comes to be shown.
    const bool isTheProgramsOwn = layout.compositor == Testing::Compositor::none;
    Bench::Target(std::string("Overlay after a late still, from when the curtains are due / after a prompt still, ")
                      + layout.name,
                  "overlayAfterLateStill", "overlayAfterPromptStill",
                  isTheProgramsOwn ? Bench::atMost(1.3) : Bench::reportOnly());
    Bench::Target(std::string("Overlay after a late still, ms, ") + layout.name, "overlayAfterLateStill:ms",
                  Bench::reportOnly());
    return Bench::run(argc, argv);
}

} // namespace

int main(int argc, char** argv)
{
    const auto last = std::string_view(argc > 1 ? argv[argc - 1] : "");
    if (last.starts_with(layoutOption)) {
        const Testing::PrivateHome home;
        const auto index = std::stoul(std::string(last.substr(layoutOption.size())));
        return runOn(layouts[index], argc - 1, argv);
    }
    // Each desktop makes the application object of its process.
    int status = EXIT_SUCCESS;
    for (size_t index = 0; index < std::size(layouts); ++index) {
        QStringList arguments;
        for (int argument = 1; argument < argc; ++argument)
            arguments << QString::fromLocal8Bit(argv[argument]);
        arguments << QString::fromLatin1(layoutOption) + QString::number(index);
        if (QProcess::execute(QString::fromLocal8Bit(argv[0]), arguments) != 0)
            status = EXIT_FAILURE;
    }
    return status;
}
