// The real program on a busy 4K desktop, timed from outside.

#include "ProcessFacts.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"
#include "tests/program/RunningGlimra.h"
#include "tests/support/PrivateHome.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>

#include <thread>

using namespace Testing;

namespace {

constexpr QRect selection(80, 80, 3680, 1880);

TestDesktop* desktop = nullptr;
std::optional<RunningGlimra> glimra;

const QImage& wallpaper()
{
    static const QImage picture = Bench::Screens::busy();
    return picture;
}

/// The seconds from the action until the condition holds. Unlike `eventually`, it looks several times a millisecond.
double secondsUntil(const std::function<void()>& action, const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    action();
    while (!condition()) {
        if (timer.hasExpired(60'000))
            qFatal("The program did not answer");
        std::this_thread::sleep_for(std::chrono::microseconds(250));
    }
    return double(timer.nsecsElapsed()) / 1e9;
}

bool showsWallpaperAt(QPoint point)
{
    return desktop->pixel(point) == wallpaper().pixelColor(point);
}

void settle(double seconds = 0.5)
{
    Bench::waitUntilQuiet(glimra->process().pid(), seconds);
}

void relaunch()
{
    glimra.reset();
    glimra.emplace(*desktop);
    settle();
}

double timeOverlay()
{
    // The last pixel that the overlay paints.
    const QPoint corner = wallpaper().rect().bottomRight();
    desktop->await("the desktop", [&] { return showsWallpaperAt(corner); });
    return secondsUntil([] { desktop->keyboard().press("ctrl+shift+4"); }, [&] { return !showsWallpaperAt(corner); });
}

/// Leaves the search for sensitive text running, as a user who takes a moment would.
void selectNearlyEverything()
{
    timeOverlay();
    desktop->mouse().drag(selection.topLeft(), selection.bottomRight() + QPoint(1, 1));
    QTest::qWait(600);
}

double timeCopy()
{
    desktop->copy("before");
    const xcb_window_t before = desktop->x().ownerOf("CLIPBOARD");
    selectNearlyEverything();
    QProcess xclip;
    const double seconds = secondsUntil(
        [] { desktop->keyboard().press("Return"); },
        [&] {
            if (desktop->x().ownerOf("CLIPBOARD") == before)
                return false;
            xclip.start(u"xclip"_s, QProcess::splitCommand(u"-selection clipboard -out -target image/png"));
            return xclip.waitForFinished();
        });
    if (QImage::fromData(xclip.readAll()).size() != selection.size())
        qFatal("The clipboard did not hold the shot");
    return seconds;
}

void grabWithQt(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(QGuiApplication::primaryScreen()->grabWindow(0).toImage());
}

void saveWithQt(benchmark::State& state)
{
    const QImage picture = wallpaper().copy(selection);
    for ([[maybe_unused]] auto _ : state) {
        QBuffer file;
        picture.save(&file, "png");
    }
}

void laterOverlay(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        settle(0.2);
        state.SetIterationTime(timeOverlay());
        desktop->await("the overlay", [] { return glimra->showsOverlay(); });
        desktop->keyboard().press("Escape");
    }
}

void firstOverlay(benchmark::State& state)
{
    relaunch();
    laterOverlay(state);
}

void copyShot(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
        state.SetIterationTime(timeCopy());
}

void saveShot(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        const qsizetype before = glimra->savedFiles().size();
        selectNearlyEverything();
        state.SetIterationTime(secondsUntil([] { desktop->keyboard().press("ctrl+s"); },
                                            [&] { return glimra->savedFiles().size() > before; }));
    }
}

void footprint(benchmark::State& state)
{
    // Longer than a card stays.
    constexpr double restSeconds = 6;
    // Longer than a pool keeps a thread without work.
    constexpr double sleepSeconds = 31;

    relaunch();
    const qint64 pid = glimra->process().pid();
    const auto residentAfter = [&](int shots) {
        for (int shot = 0; shot < shots; ++shot)
            timeCopy();
        settle(restSeconds);
        return Bench::residentMebibytes(pid);
    };
    for ([[maybe_unused]] auto _ : state) {
        state.counters["afterTen"] = residentAfter(10);
        state.counters["afterFifty"] = residentAfter(40);
        QTest::qWait(int(sleepSeconds * 1000));
        const qint64 before = Bench::wakeUps(pid);
        QTest::qWait(10'000);
        state.counters["wakeUps"] = double(Bench::wakeUps(pid) - before);
    }
}

BENCHMARK(grabWithQt)->Iterations(3)->Repetitions(7);
BENCHMARK(saveWithQt)->Iterations(1)->Repetitions(3);
BENCHMARK(firstOverlay)->UseManualTime()->Iterations(1)->Repetitions(3);
BENCHMARK(laterOverlay)->UseManualTime()->Iterations(1)->Repetitions(11);
BENCHMARK(copyShot)->UseManualTime()->Iterations(1)->Repetitions(7);
BENCHMARK(saveShot)->UseManualTime()->Iterations(1)->Repetitions(7);
BENCHMARK(footprint)->Iterations(1);

using Bench::atMost;
const std::array targets{
    Bench::Target("Hot key to overlay / QScreen::grabWindow", "laterOverlay", "grabWithQt", atMost(3)),
    Bench::Target("Hot key to overlay: first after launch / later", "firstOverlay", "laterOverlay", atMost(3)),
    Bench::Target("Return to PNG read by xclip / QImage::save", "copyShot", "saveWithQt", atMost(1 / 4.0)),
    Bench::Target("Ctrl+S to PNG on disk / QImage::save", "saveShot", "saveWithQt", atMost(1 / 3.0)),
    Bench::Target("Resident MiB after ten shots", "footprint:afterTen", atMost(200)),
    Bench::Target("Resident MiB after fifty shots", "footprint:afterFifty", atMost(200)),
    Bench::Target("Wake-ups in ten idle seconds", "footprint:wakeUps", atMost(0)),
};

} // namespace

int main(int argc, char** argv)
{
    const PrivateHome home;
    TestDesktop busyDesktop({.size = Bench::Screens::ultraHd, .scale = 2, .tray = TrayKind::statusNotifier});
    desktop = &busyDesktop;
    desktop->setWallpaper(wallpaper());
    relaunch();
    const int status = Bench::run(argc, argv);
    glimra.reset();
    return status;
}
