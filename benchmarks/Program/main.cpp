// The real program on a busy 4K desktop, timed from outside.

#include "Floors.h"
#include "ProcessFacts.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"
#include "benchmarks/support/Timing.h"
#include "tests/desktop/ForeignWindow.h"
#include "tests/program/RunningGlimra.h"
#include "tests/support/PrivateHome.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QProcess>
#include <QScreen>

#include <cstdio>
#include <string_view>

using namespace Testing;

namespace {

constexpr QRect selection(80, 80, 3680, 1880);

/// The monitors of the desktop: one 4K, one twice as wide, or two 4K ones side by side.
enum class Layout { ultraHd, wide, twoUltraHd };

TestDesktop* desktop = nullptr;
int desktopScale = 2;
Layout layout = Layout::ultraHd;
std::optional<RunningGlimra> glimra;

QSize desktopSize()
{
    const QSize ultraHd = Bench::Screens::ultraHd;
    return layout == Layout::ultraHd ? ultraHd : QSize(2 * ultraHd.width(), ultraHd.height());
}

/// The display that a whole-screen capture takes, in the desktop's pixels: the one under the pointer, which
/// `saveScreen` puts on the first.
QRect savedDisplay()
{
    return layout == Layout::twoUltraHd ? QRect({}, Bench::Screens::ultraHd) : QRect({}, desktopSize());
}

const QImage& wallpaper()
{
    static const QImage picture = Bench::Screens::busy(desktopSize(), desktopScale);
    return picture;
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

double residentMebibytes()
{
    return Bench::residentMebibytes(glimra->process().pid());
}

double timeOverlay()
{
    // The last pixel that the overlay paints.
    const QPoint corner = wallpaper().rect().bottomRight();
    desktop->await("the desktop", [&] { return showsWallpaperAt(corner); });
    return Bench::secondsUntil([] { desktop->keyboard().press("ctrl+shift+4"); },
                               [&] { return !showsWallpaperAt(corner); });
}

/// Leaves the search for sensitive text running, as a user who takes a moment would.
void selectNearlyEverything()
{
    timeOverlay();
    // A user begins to drag a moment after the screen dims. Dragged at once, while the server was still busy mapping
    // the overlay under a compositor that had just started, the press reached the program where the pointer was some
    // moves later, and the selection was another.
    constexpr int reactionMilliseconds = 250;
    QTest::qWait(reactionMilliseconds);
    desktop->mouse().drag(selection.topLeft(), selection.bottomRight() + QPoint(1, 1));
    QTest::qWait(600);
}

double timeCopy()
{
    desktop->copy("before");
    const xcb_window_t before = desktop->x().ownerOf("CLIPBOARD");
    selectNearlyEverything();
    QProcess xclip;
    const double seconds = Bench::secondsUntil(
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

double timeSave()
{
    const qsizetype before = glimra->savedFiles().size();
    selectNearlyEverything();
    return Bench::secondsUntil([] { desktop->keyboard().press("ctrl+s"); },
                               [&] { return glimra->savedFiles().size() > before; });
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

/// Starts the compositor, and lets it run through a few captures. Each repetition starts it again, and the program
/// learns whether a new one fades windows out from a capture soon after another, once the compositor has run for a
/// second; until then it puts together the places where its windows have just closed, as for one that fades. A user's
/// compositor has long been running.
void useCompositor(Compositor compositor)
{
    desktop->setCompositor(compositor);
    if (compositor == Compositor::none)
        return;
    for (const int pauseMilliseconds : {1500, 400, 1500}) {
        glimra->openOverlay("ctrl+shift+4");
        desktop->keyboard().press("Escape");
        desktop->await("the overlay to close", [] { return !glimra->showsOverlay(); });
        QTest::qWait(pauseMilliseconds);
    }
}

/// Hot key to overlay, the capture before having closed this many seconds earlier.
void overlayAfterAnother(benchmark::State& state, double pause, Compositor compositor = Compositor::none)
{
    const QPoint corner = wallpaper().rect().bottomRight();
    useCompositor(compositor);
    for ([[maybe_unused]] auto _ : state) {
        timeOverlay();
        desktop->keyboard().press("Escape");
        desktop->await("the desktop", [&] { return showsWallpaperAt(corner); });
        QTest::qWait(int(pause * 1000));
        state.SetIterationTime(Bench::secondsUntil([] { desktop->keyboard().press("ctrl+shift+4"); },
                                                   [&] { return !showsWallpaperAt(corner); }));
        desktop->await("the overlay", [] { return glimra->showsOverlay(); });
        desktop->keyboard().press("Escape");
        desktop->await("the desktop", [&] { return showsWallpaperAt(corner); });
    }
    desktop->setCompositor(Compositor::none);
}

bool showsCard()
{
    return std::ranges::any_of(glimra->panels(), [](const WindowInfo& panel) { return panel.geometry.top() > 0; });
}

/// Hot key to overlay about a second after a copy, while its card shows, or once the card has gone.
void overlayAfterCopy(benchmark::State& state, bool whileCardShows, Compositor compositor)
{
    // Well within the five seconds that a card stays.
    constexpr int cardMilliseconds = 1000;
    useCompositor(compositor);
    for ([[maybe_unused]] auto _ : state) {
        timeCopy();
        desktop->await("the card", showsCard);
        // A card stays while the pointer is over it.
        desktop->mouse().moveTo(wallpaper().rect().center());
        if (whileCardShows)
            QTest::qWait(cardMilliseconds);
        else
            desktop->await("the card to go", [] { return !showsCard(); });
        const bool cardShowed = showsCard();
        state.SetIterationTime(timeOverlay());
        if (cardShowed != whileCardShows)
            qFatal("The card was not where it should have been");
        desktop->await("the overlay", [] { return glimra->showsOverlay(); });
        desktop->keyboard().press("Escape");
        desktop->await("the overlay to close", [] { return !glimra->showsOverlay(); });
    }
    desktop->setCompositor(Compositor::none);
}

/// Ctrl+Shift+3 and Ctrl+S, as one types them, until the PNG is on disk. Returns when the capture closed.
QElapsedTimer saveScreen(double* seconds = nullptr)
{
    const qsizetype before = glimra->savedFiles().size();
    desktop->mouse().moveTo(savedDisplay().center());
    // Only the folder is looked at meanwhile: asking the server for its windows each time, as whether the overlay shows
    // needs, kept it busy with this program's questions while it had the program's to answer.
    const double taken = Bench::secondsUntil(
        [&] {
            desktop->keyboard().press("ctrl+shift+3");
            desktop->keyboard().press("ctrl+s");
        },
        [&] { return glimra->savedFiles().size() > before; });
    // The capture closes as the save begins: by the time the file is there, it has or nearly.
    desktop->await("the overlay to close", [] { return !glimra->showsOverlay(); });
    QElapsedTimer closed;
    closed.start();
    if (seconds)
        *seconds = taken;
    return closed;
}

/// The whole screen saved, the save before having closed its capture this many seconds earlier.
void screenSaveAfterAnother(benchmark::State& state, double pause)
{
    for ([[maybe_unused]] auto _ : state) {
        const QElapsedTimer sinceLast = saveScreen();
        desktop->await("the overlay to close", [] { return !glimra->showsOverlay(); });
        QTest::qWait(std::max(0, int(pause * 1000 - sinceLast.elapsed())));
        double seconds = 0;
        saveScreen(&seconds);
        state.SetIterationTime(seconds);
        settle(0.5);
    }
}

// Longer than a card stays.
constexpr double restSeconds = 6;

/// How long the program waits without a capture before it gives back what keeps the next one quick. Its own is five
/// minutes; the benchmark shortens it.
constexpr int idleSeconds = 20;

void readScreen(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
        state.SetIterationTime(Bench::secondsToReadScreen(desktop->x().link(), 5));
}

void readThroughSocket(benchmark::State& state, bool inOneReply)
{
    for ([[maybe_unused]] auto _ : state)
        state.SetIterationTime(Bench::secondsToReadThroughSocket(desktop->x().link(), inOneReply, 5));
}

/// The pixels that the program delivers: the screen, with the bar over the wallpaper.
void deflate(benchmark::State& state, QRect area)
{
    // A card stays while the pointer is over it, as it is where the last drag ended.
    desktop->mouse().moveTo(wallpaper().rect().center());
    desktop->await("the card to go", [] { return !showsCard(); });
    const QImage shown = desktop->screenshot(area);
    for ([[maybe_unused]] auto _ : state)
        state.SetIterationTime(Bench::secondsToDeflate(shown));
}

/// Resident memory once the program has been idle for long enough to give memory back, and the overlay after that.
void overlayAfterIdle(benchmark::State& state)
{
    glimra.reset();
    desktop->setVariable(u"GLIMRA_IDLE_SECONDS"_s, QString::number(idleSeconds));
    relaunch();
    for ([[maybe_unused]] auto _ : state) {
        timeOverlay();
        desktop->await("the overlay", [] { return glimra->showsOverlay(); });
        desktop->keyboard().press("Escape");
        QTest::qWait((idleSeconds + restSeconds) * 1000);
        settle(1);
        state.counters["resident"] = residentMebibytes();
        state.SetIterationTime(timeOverlay());
        desktop->await("the overlay", [] { return glimra->showsOverlay(); });
        desktop->keyboard().press("Escape");
    }
    glimra.reset();
    desktop->setVariable(u"GLIMRA_IDLE_SECONDS"_s, {});
    relaunch();
}

/// Resident memory after launch, while the readings of ten shots run, and once they have ended.
void footprint(benchmark::State& state, bool goesOn)
{
    // Long enough for the copies to be on the clipboard and their cards to be shown, but not for ten readings.
    constexpr int copiedMilliseconds = 2000;
    // Longer than a pool keeps a thread without work.
    constexpr double sleepSeconds = 31;

    relaunch();
    settle(restSeconds);
    const auto copies = [](int count) {
        for (int shot = 0; shot < count; ++shot)
            timeCopy();
    };
    for ([[maybe_unused]] auto _ : state) {
        state.counters["afterLaunch"] = residentMebibytes();
        copies(10);
        QTest::qWait(copiedMilliseconds);
        state.counters["whileReading"] = residentMebibytes();
        settle(restSeconds);
        state.counters["afterReadings"] = residentMebibytes();
        if (!goesOn)
            continue;
        copies(40);
        settle(restSeconds);
        state.counters["afterFifty"] = residentMebibytes();
        QTest::qWait(int(sleepSeconds * 1000));
        const qint64 before = Bench::wakeUps(glimra->process().pid());
        QTest::qWait(10'000);
        state.counters["wakeUps"] = double(Bench::wakeUps(glimra->process().pid()) - before);
    }
}

/// A delivery with no reading running beside it.
void quietly(benchmark::State& state, double (*deliver)())
{
    for ([[maybe_unused]] auto _ : state) {
        settle(1);
        state.SetIterationTime(deliver());
    }
}

/// A delivery while the shots before it are still read: the first repetition copies ten of them, and every timed
/// one adds its own reading to the queue.
void besideReadings(benchmark::State& state, double (*deliver)())
{
    static bool isLoaded = false;
    if (!std::exchange(isLoaded, true)) {
        for (int shot = 0; shot < 10; ++shot)
            timeCopy();
    }
    for ([[maybe_unused]] auto _ : state)
        state.SetIterationTime(deliver());
}

using Bench::atMost;

/// The overlay's figures, which were always taken at scale 2.
void registerOverlay()
{
    benchmark::RegisterBenchmark("grabWithQt", grabWithQt)->Iterations(3)->Repetitions(7);
    benchmark::RegisterBenchmark("firstOverlay", firstOverlay)->UseManualTime()->Iterations(1)->Repetitions(3);
    Bench::Target("Hot key to overlay / QScreen::grabWindow", "laterOverlay", "grabWithQt", atMost(3));
    Bench::Target("Hot key to overlay: first after launch / later", "firstOverlay", "laterOverlay", atMost(3));
}

/// Seven repetitions of one timed action each.
void registerTimed(const char* name, std::function<void(benchmark::State&)> run)
{
    benchmark::RegisterBenchmark(name, [run = std::move(run)](benchmark::State& state) { run(state); })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(7);
}

/// A capture right after another, and one after a pause, over a strip that the server paints for its program.
void registerPace(int scale)
{
    constexpr double soon = 0.4;
    constexpr double later = 3;
    registerTimed("overlaySoon", [](benchmark::State& state) { overlayAfterAnother(state, soon); });
    registerTimed("overlayLater", [](benchmark::State& state) { overlayAfterAnother(state, later); });
    registerTimed("screenSaveSoon", [](benchmark::State& state) { screenSaveAfterAnother(state, soon); });
    registerTimed("screenSaveLater", [](benchmark::State& state) { screenSaveAfterAnother(state, later); });
    const std::string at = ", scale " + std::to_string(scale);
    Bench::Target("Hot key to overlay, 0.4 s after the last capture / 3 s after" + at, "overlaySoon", "overlayLater",
                  atMost(1.2));
    Bench::Target("Whole screen saved, 0.4 s after the last / 3 s after" + at, "screenSaveSoon", "screenSaveLater",
                  atMost(1.2));
    // Where the overlay before still fades out, the still puts its place together; elsewhere it reads the screen.
    registerTimed("overlaySoonComposited",
                  [](benchmark::State& state) { overlayAfterAnother(state, soon, Compositor::xcompmgr); });
    registerTimed("overlaySoonFaded",
                  [](benchmark::State& state) { overlayAfterAnother(state, soon, Compositor::picom); });
    // A compositor draws the overlay later than the server does, and xcompmgr a whole screen in software.
    Bench::Target("Hot key to overlay 0.4 s after the last capture, composited / without a compositor" + at,
                  "overlaySoonComposited", "overlaySoon", atMost(2.5));
    Bench::Target("Hot key to overlay 0.4 s after the last capture, composited with fading / without a compositor" + at,
                  "overlaySoonFaded", "overlaySoon", atMost(4));
}

/// A capture while the last one's card still shows, and one after it has gone, without a compositor, with one, and
/// with one that fades windows in and out.
void registerCard(int scale)
{
    struct Kind {
        Compositor compositor;
        std::string name;
        std::string title;
    };
    const std::string at = ", scale " + std::to_string(scale);
    for (const auto& [compositor, name, title] :
         {Kind{Compositor::none, "", ""}, Kind{Compositor::xcompmgr, "Composited", ", composited"},
          Kind{Compositor::picom, "Faded", ", composited with fading"}}) {
        const std::string shown = "overlayBesideCard" + name;
        const std::string gone = "overlayAfterCard" + name;
        registerTimed(shown.c_str(),
                      [compositor](benchmark::State& state) { overlayAfterCopy(state, true, compositor); });
        registerTimed(gone.c_str(),
                      [compositor](benchmark::State& state) { overlayAfterCopy(state, false, compositor); });
        Bench::Target("Hot key to overlay, the last card on the screen / after it has gone" + title + at, shown, gone,
                      atMost(1.2));
    }
    // A compositor that fades windows in and out starts to draw the overlay about as soon, with the card on the
    // screen, as one that does not.
    Bench::Target("Hot key to overlay beside the last card, composited with fading / without" + at,
                  "overlayBesideCardFaded", "overlayBesideCardComposited", atMost(2));
    // Nor does it wait for the card that has just closed to fade out.
    Bench::Target("Hot key to overlay right after the last card closed, composited with fading / without a compositor"
                      + at,
                  "overlayAfterCardFaded", "overlayAfterCard", atMost(2));
}

/// Each path against what the machine can do at best, and what idling gives back.
void registerFloors(const std::string& at, bool isOnlyFloors)
{
    benchmark::RegisterBenchmark("laterOverlay", laterOverlay)->UseManualTime()->Iterations(1)->Repetitions(11);
    benchmark::RegisterBenchmark("readScreen", readScreen)->UseManualTime()->Iterations(1)->Repetitions(7);
    benchmark::RegisterBenchmark("readThroughSocket", [](benchmark::State& state) { readThroughSocket(state, false); })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(7);
    benchmark::RegisterBenchmark("readInOneReply", [](benchmark::State& state) { readThroughSocket(state, true); })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(7);
    benchmark::RegisterBenchmark("deflateSelection", [](benchmark::State& state) { deflate(state, selection); })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("deflateDisplay", [](benchmark::State& state) { deflate(state, savedDisplay()); })
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(5);
    benchmark::RegisterBenchmark("overlayAfterIdle", overlayAfterIdle)->UseManualTime()->Iterations(1)->Repetitions(3);
    if (isOnlyFloors) {
        registerTimed("copyQuiet", [](benchmark::State& state) { quietly(state, timeCopy); });
        registerTimed("screenSaveLater", [](benchmark::State& state) { screenSaveAfterAnother(state, 3); });
    }
    Bench::Target("Hot key to overlay / one xcb_shm_get_image of the screen" + at, "laterOverlay", "readScreen",
                  atMost(5));
    // What comes through the socket: window shots, and the stills after idling. One reply of the whole screen, as
    // reads were made before, gets fresh pages of its own each time.
    Bench::Target("Screen read through the socket / one xcb_shm_get_image of it" + at, "readThroughSocket",
                  "readScreen", atMost(6));
    Bench::Target("The same in one reply / one xcb_shm_get_image of it" + at, "readInOneReply", "readScreen",
                  Bench::reportOnly());
    Bench::Target("Return to PNG read by xclip / one deflate of it on one thread" + at, "copyQuiet", "deflateSelection",
                  atMost(2.5));
    Bench::Target("Ctrl+Shift+3 and Ctrl+S to PNG on disk / one deflate of it on one thread" + at, "screenSaveLater",
                  "deflateDisplay", atMost(3.5));
    Bench::Target("Resident MiB after the idle time" + at, "overlayAfterIdle:resident", atMost(60));
    Bench::Target("Hot key to overlay, first after the idle time / a warm one" + at, "overlayAfterIdle", "laterOverlay",
                  atMost(2));
}

/// Memory, and copies and saves with and without readings beside them.
void registerDelivery(int scale)
{
    const bool isFull = scale == 2;
    benchmark::RegisterBenchmark("saveWithQt", saveWithQt)->Iterations(1)->Repetitions(3);
    benchmark::RegisterBenchmark("footprint", [isFull](benchmark::State& state) {
        footprint(state, isFull);
    })->Iterations(1);
    registerTimed("copyQuiet", [](benchmark::State& state) { quietly(state, timeCopy); });
    registerTimed("saveQuiet", [](benchmark::State& state) { quietly(state, timeSave); });
    registerTimed("copyBusy", [](benchmark::State& state) { besideReadings(state, timeCopy); });
    registerTimed("saveBusy", [](benchmark::State& state) { besideReadings(state, timeSave); });

    const std::string at = ", scale " + std::to_string(scale);
    Bench::Target("Return to PNG read by xclip / QImage::save" + at, "copyBusy", "saveWithQt", atMost(1 / 4.0));
    Bench::Target("Ctrl+S to PNG on disk / QImage::save" + at, "saveBusy", "saveWithQt", atMost(1 / 3.0));
    Bench::Target("Return to PNG, ten readings running / none" + at, "copyBusy", "copyQuiet", atMost(1.2));
    Bench::Target("Ctrl+S to PNG, ten readings running / none" + at, "saveBusy", "saveQuiet", atMost(1.2));
    Bench::Target("Resident MiB after launch" + at, "footprint:afterLaunch", atMost(130));
    Bench::Target("Resident MiB 2 s after ten copies, readings running" + at, "footprint:whileReading", atMost(180));
    Bench::Target("Resident MiB once their readings have ended" + at, "footprint:afterReadings", atMost(140));
    if (isFull) {
        Bench::Target("Resident MiB after fifty shots" + at, "footprint:afterFifty", atMost(200));
        Bench::Target("Wake-ups in ten idle seconds", "footprint:wakeUps", atMost(0));
    }
}

constexpr std::string_view layoutOption = "--layout=";
constexpr std::string_view scaleOption = "--scale=";

/// Runs this program again for each scale of a 4K desktop, then on a wide one and on two monitors, one desktop each.
int runEachDesktop(const char* self, int argc, char** argv)
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    struct Run {
        const char* title;
        const char* layout;
        int scale;
    };
    int status = EXIT_SUCCESS;
    for (const auto& [title, layout, scale] :
         {Run{"3840x2160 at scale 2", "ultraHd", 2}, Run{"3840x2160 at scale 1", "ultraHd", 1},
          Run{"7680x2160 at scale 1", "wide", 1}, Run{"two 3840x2160 monitors at scale 1", "twoUltraHd", 1}}) {
        std::printf("On %s\n", title);
        std::fflush(stdout);
        const QStringList options{QString::fromLatin1(layoutOption) + QLatin1StringView(layout),
                                  QString::fromLatin1(scaleOption) + QString::number(scale)};
        if (QProcess::execute(QString::fromLocal8Bit(self), arguments + options) != 0)
            status = EXIT_FAILURE;
    }
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    const auto last = std::string_view(argc > 1 ? argv[argc - 1] : "");
    if (!last.starts_with(scaleOption) || argc < 3)
        return runEachDesktop(argv[0], argc, argv);
    const int scale = std::stoi(std::string(last.substr(scaleOption.size())));
    const auto layoutName = std::string_view(argv[argc - 2]).substr(layoutOption.size());
    desktopScale = scale;
    layout = layoutName == "wide" ? Layout::wide : layoutName == "twoUltraHd" ? Layout::twoUltraHd : Layout::ultraHd;
    argc -= 2;

    const PrivateHome home;
    DesktopOptions options{.size = desktopSize(), .scale = qreal(scale), .tray = TrayKind::statusNotifier};
    if (layout == Layout::twoUltraHd) {
        const QRect left({}, Bench::Screens::ultraHd);
        options.monitors = {{left, qreal(scale)}, {left.translated(left.width(), 0), qreal(scale)}};
    }
    TestDesktop busyDesktop(options);
    desktop = &busyDesktop;
    desktop->setWallpaper(wallpaper());
    // Like a tray's bar: the server paints it, and its program never draws on it.
    const ForeignWindow bar(busyDesktop, {.geometry = {0, 0, desktopSize().width(), 28 * scale},
                                          .colour = QColor(0x2b, 0x2f, 0x36),
                                          .isManaged = false});
    relaunch();
    const std::string at = ", " + std::string(layoutName) + " at scale " + std::to_string(scale);
    const bool isUltraHd = layout == Layout::ultraHd;
    if (isUltraHd && scale == 2)
        registerOverlay();
    if (isUltraHd) {
        registerPace(scale);
        registerCard(scale);
        registerDelivery(scale);
    }
    registerFloors(at, !isUltraHd);
    const int status = Bench::run(argc, argv);
    glimra.reset();
    return status;
}
