#include "Platform/X11/Capture/Repaint.h"
#include "Scenery.h"

using namespace Platform::X11;
using namespace Testing;

namespace {

struct Fading {
    const char* name;
    DesktopOptions desktop;
    bool fades;
};

// Whether a compositor fades out what closes decides whether a still may read the screen where a window of ours has
// just closed. picom draws a dot raised there while it fades the window out below that window, or above it.
class WhereOursJustClosed : public testing::TestWithParam<Fading> {};
INSTANTIATE_TEST_SUITE_P(
    Compositors, WhereOursJustClosed,
    testing::Values(
        Fading{"Xcompmgr", {.compositor = Compositor::xcompmgr, .bus = false}, false},
        Fading{"Marco",
               {.windowManager = WindowManager::marco, .compositor = Compositor::windowManagers, .bus = false},
               false},
        // It reads its settings from the bus.
        Fading{"Xfwm4", {.windowManager = WindowManager::xfwm4, .compositor = Compositor::windowManagers}, false},
        Fading{"Picom", {.compositor = Compositor::picom, .bus = false}, true},
        Fading{"PicomFadingSlowly", {.compositor = Compositor::picom, .slowFades = true, .bus = false}, true}),
    [](const testing::TestParamInfo<Fading>& info) { return info.param.name; });

TEST_P(WhereOursJustClosed, ADotTellsWhetherTheCompositorFades)
{
    TestDesktop desktop(GetParam().desktop);
    const QRect place(500, 200, 400, 300);
    Link link;
    // Each learns once, with dots that have faded in long before, as the program's have.
    Beacons whileItFades(link);
    Beacons afterwards(link);
    whileItFades.prepare(2);
    afterwards.prepare(2);
    const QPoint inside = place.topLeft() + QPoint(10, 10);
    const QColor bare = desktop.pixel(inside);
    ASSERT_TRUE(eventually([&] { return whileItFades.canTellFades() && afterwards.canTellFades(); }));
    auto panel = std::make_unique<PlainPanel>(place);
    ASSERT_TRUE(panel->appears(desktop));
    ASSERT_TRUE(eventually([&] { return desktop.pixel(place.center()) == Qt::red; })) << "once it has faded in";

    panel.reset();
    Platform::X11::synchronize();
    EXPECT_EQ(whileItFades.fadesOut(place.center()), GetParam().fades);
    EXPECT_EQ(whileItFades.fading().isEmpty(), !GetParam().fades) << "the dot that closed fades out too";

    // Where it has gone, only the dot that closes can tell.
    ASSERT_TRUE(eventually([&] { return desktop.pixel(inside) == bare; }));
    EXPECT_EQ(afterwards.fadesOut(inside), GetParam().fades) << "once it has gone";
}

} // namespace
