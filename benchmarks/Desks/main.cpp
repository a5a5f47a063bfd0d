// Hot key to overlay on each desktop that the journeys run on, at 1920x1080, timed from outside: with nothing of the
// program's on the screen, and right after the card of a copy has closed.

#include "../../tests/journeys/Journey.h"
#include "../Program/Floors.h"
#include "../Program/ProcessFacts.h"
#include "benchmarks/support/Screens.h"
#include "benchmarks/support/Targets.h"
#include "benchmarks/support/Timing.h"
#include "tests/support/PrivateHome.h"

#include <QProcess>

#include <cstdio>
#include <string_view>

using namespace Testing;

namespace {

// Tells a child process which desktop to run, as an index into `desks()`.
constexpr std::string_view deskOption = "--desk=";

/// Those of `everyDesk()` at scale 1, and those that the journeys also run at scale 2.
std::vector<Desk> desks()
{
    std::vector<Desk> result = everyDesk();
    using enum WindowManager;
    for (const Desk& desk :
         {Desk{openbox}, Desk{openbox, Compositor::xcompmgr}, Desk{xfwm4, Compositor::windowManagers},
          Desk{mutter, Compositor::windowManagers}, Desk{fluxbox}}) {
        result.push_back(desk);
        result.back().scale = 2;
    }
    return result;
}

std::string nameOf(const Desk& desk)
{
    return deskName(testing::TestParamInfo<Desk>(desk, 0));
}

// The benchmarks receive only their state, so they reach the desktop and the program through these
// two, which `runOn` fills before it runs them.
TestDesktop* desktop = nullptr;
std::optional<RunningGlimra> glimra;

// The same picture is set as the wallpaper and later compared with the screen, so it is made once
// and kept.
const QImage& wallpaper()
{
    static const QImage picture = Bench::Screens::busy(Bench::Screens::fullHd, 1);
    return picture;
}

/// Near the last rows that the overlay paints, where the wallpaper shows on every desktop: clear of a task bar, of the
/// shadow that a compositor draws of it, and of the card at the right, which a compositor may still be fading out.
QPoint corner()
{
    // The bottom of a QRect is its last row: a work area of 1920 by 1040 at the origin ends at
    // 1039, which gives the point (60, 979).
    constexpr int clearOfShadows = 60;
    const QRect free = desktop->workArea();
    return {free.left() + clearOfShadows, free.bottom() - clearOfShadows};
}

// One pixel must match exactly, so whatever changes it counts as the overlay's arrival.
bool showsWallpaper()
{
    return desktop->pixel(corner()) == wallpaper().pixelColor(corner());
}

// The wallpaper has to show at the corner before the key is pressed, or the wait for its change
// would end at once. The time stops at the first changed pixel; the later steps are not timed and
// only bring the desktop back to where it was.
double timeOverlay()
{
    desktop->await("the desktop", showsWallpaper);
    const double seconds =
        Bench::secondsUntil([] { desktop->keyboard().press("ctrl+shift+4"); }, [] { return !showsWallpaper(); });
    desktop->await("the overlay", [] { return glimra->showsOverlay(); });
    desktop->keyboard().press("Escape");
    desktop->await("the overlay to close", [] { return !glimra->showsOverlay(); });
    return seconds;
}

// The card is told from the overlay by its place: a panel that starts at the top row does not
// count.
bool showsCard()
{
    return std::ranges::any_of(glimra->panels(), [](const WindowInfo& panel) { return panel.geometry.top() > 0; });
}

// The yardstick: overlay times are divided by this one, which takes much of the machine's own
// speed out of the ratio.
void readScreen(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state)
        state.SetIterationTime(Bench::secondsToReadScreen(desktop->x().link(), 5));
}

void overlayAlone(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        // Work left over from start-up or from the round before would otherwise be counted in this
        // one.
        Bench::waitUntilQuiet(glimra->process().pid(), 0.2);
        const double seconds = timeOverlay();
        state.SetIterationTime(seconds);
        state.counters["ms"] = seconds * 1000;
    }
}

// Takes a shot as a user would, by selecting an area and copying it, and times the next overlay
// from the moment the card is gone. There is no wait for quiet here, since whatever the program
// still does after closing the card is part of what is measured.
void overlayAfterCard(benchmark::State& state)
{
    const QRect area(QPoint(200, 200), QSize(400, 300));
    for ([[maybe_unused]] auto _ : state) {
        glimra->openOverlay();
        desktop->mouse().drag(area.topLeft(), area.bottomRight());
        // The Copy control is the sign that the drag has become a selection, and only then is
        // Return pressed.
        if (!desktop->controls().await(u"Copy"_s))
            qFatal("No selection");
        desktop->keyboard().press("Return");
        // The card must be seen first: before it comes, `!showsCard()` holds too, and the wait for
        // its end would be over at once.
        desktop->await("the card", showsCard);
        // A card stays while the pointer is over it.
        desktop->mouse().moveTo(area.topLeft());
        desktop->await("the card to close", [] { return !showsCard(); });
        // Not `timeOverlay()`, whose first wait would put a look at the screen between the card's
        // end and the key.
        const double seconds =
            Bench::secondsUntil([] { desktop->keyboard().press("ctrl+shift+4"); }, [] { return !showsWallpaper(); });
        state.SetIterationTime(seconds);
        state.counters["ms"] = seconds * 1000;
        desktop->await("the overlay", [] { return glimra->showsOverlay(); });
        desktop->keyboard().press("Escape");
        desktop->await("the overlay to close", [] { return !glimra->showsOverlay(); });
    }
}

int runOn(const Desk& desk, int argc, char** argv)
{
    const PrivateHome home;
    TestDesktop deskTop(onDesk(desk, Bench::Screens::fullHd));
    desktop = &deskTop;
    desktop->setWallpaper(wallpaper());
    glimra.emplace(deskTop);
    Bench::waitUntilQuiet(glimra->process().pid(), 0.5);

    // Each repetition is a single round that reports its own time, so the setup around the
    // measured part stays out of the result.
    benchmark::RegisterBenchmark("readScreen", readScreen)->UseManualTime()->Iterations(1)->Repetitions(7);
    benchmark::RegisterBenchmark("overlayAlone", overlayAlone)->UseManualTime()->Iterations(1)->Repetitions(9);
    benchmark::RegisterBenchmark("overlayAfterCard", overlayAfterCard)->UseManualTime()->Iterations(1)->Repetitions(5);
    const std::string on = ", " + nameOf(desk);
    // The first name is divided by the second, and no limit is set on the ratio.
    Bench::Target("Hot key to overlay, nothing of ours on the screen / one xcb_shm_get_image of it" + on,
                  "overlayAlone", "readScreen", Bench::reportOnly());
    Bench::Target("Hot key to overlay, the last card just closed / one xcb_shm_get_image of the screen" + on,
                  "overlayAfterCard", "readScreen", Bench::reportOnly());
    Bench::Target("Hot key to overlay, the last card just closed / nothing of ours on the screen" + on,
                  "overlayAfterCard", "overlayAlone", Bench::reportOnly());
    Bench::Target("Hot key to overlay, nothing of ours on the screen, ms" + on, "overlayAlone:ms", Bench::reportOnly());
    Bench::Target("Hot key to overlay, the last card just closed, ms" + on, "overlayAfterCard:ms", Bench::reportOnly());
    const int status = Bench::run(argc, argv);
    // The program is a global and would outlive the desktop, a local of this function, so it is
    // ended here.
    glimra.reset();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    // Parent and child build the same list, so an index means the same desktop in both.
    const std::vector<Desk> all = desks();
    const auto last = std::string_view(argc > 1 ? argv[argc - 1] : "");
    // Only the last argument is looked at, where the parent puts the option; passing on `argc - 1`
    // hides it from the benchmark library.
    if (last.starts_with(deskOption)) {
        const auto index = std::stoul(std::string(last.substr(deskOption.size())));
        return runOn(all.at(index), argc - 1, argv);
    }
    // A desktop and a program for each, one run each.
    int status = EXIT_SUCCESS;
    for (size_t index = 0; index < all.size(); ++index) {
        std::printf("On %s\n", nameOf(all[index]).c_str());
        // Without this, a redirected output could show the name after the child's own lines.
        std::fflush(stdout);
        QStringList arguments;
        for (int argument = 1; argument < argc; ++argument)
            arguments << QString::fromLocal8Bit(argv[argument]);
        arguments << QString::fromLatin1(deskOption) + QString::number(index);
        // Waits for the child. A crash or a failed start gives a negative number and counts as a
        // failure too, yet the remaining desktops still run.
        if (QProcess::execute(QString::fromLocal8Bit(argv[0]), arguments) != 0)
            status = EXIT_FAILURE;
    }
    return status;
}
