#include "Platform/X11/Capture/PanelWatch.h"
#include "Platform/X11/Windows.h"
#include "Scenery.h"

using namespace Platform::X11;
using namespace Testing;

namespace {

struct Holder {
    const char* what;
    QRect geometry;
    bool embeds;
};

class InsideAnother : public testing::TestWithParam<Holder> {};

INSTANTIATE_TEST_SUITE_P(Holders, InsideAnother,
                         testing::Values(Holder{"a desktop that holds the frames", {0, 0, 1280, 800}, false},
                                         Holder{"a tray", {900, 0, 380, 64}, true}),
                         [](const auto& info) { return info.param.embeds ? "Tray" : "Desktop"; });

// What stays on the screen when our window goes is no frame of it: the place where ours was is uncovered at once.
TEST_P(InsideAnother, OurClosedWindowLeavesItsOwnPlaceAndIsSeenToLeave)
{
    TestDesktop desktop({.bus = false});
    RepaintWatch repaints;
    const PanelWatch panels(repaints);
    PaintedWindow ours({0, 0, 48, 48}, pattern({48, 48}));
    ASSERT_TRUE(ours.appears(desktop));
    ForeignWindow holder(desktop, {.geometry = GetParam().geometry, .isManaged = false});
    const auto id = static_cast<xcb_window_t>(ours.winId());
    if (GetParam().embeds)
        desktop.x().setNumbers(id, "_XEMBED_INFO", desktop.x().atom("_XEMBED_INFO"), {0, 1});
    const QPoint inside = GetParam().geometry.topLeft();
    // The window manager lets go of it, and may hide it or take it back to the desktop as it does.
    ASSERT_TRUE(eventually([&] {
        if (topLevelOf(id) != holder.id())
            xcb_reparent_window(holder.client().link(), id, holder.id(), 0, 0);
        xcb_map_window(holder.client().link(), id);
        holder.client().synchronize();
        return topLevelOf(id) == holder.id() && desktop.pixel(inside) == QColor(0, 0, 1);
    }));
    const QRect place = desktopRect(id);

    ours.hide();
    EXPECT_EQ(panels.traces().boundingRect(), place);

    // Its program paints what ours uncovered, which counts once ours has been seen to leave.
    holder.client().synchronize();
    holder.setPicture(pattern(GetParam().geometry.size(), 3));
    EXPECT_TRUE(repaints.awaitRepaint(place).isEmpty());
}

} // namespace
