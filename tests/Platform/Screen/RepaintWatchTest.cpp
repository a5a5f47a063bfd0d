#include "Platform/X11/Capture/PanelWatch.h"
#include "Platform/X11/Events.h"
#include "Platform/X11/Windows.h"
#include "Scenery.h"
#include "tests/desktop/SlowPainter.h"

#include <csignal>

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
                         // The tray's socket is as large as the window, as a frame without borders would be.
                         testing::Values(Holder{"a desktop that holds the frames", {0, 0, 1280, 800}, false},
                                         Holder{"a tray", {900, 0, 48, 48}, true}),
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
    const QPoint inside = GetParam().geometry.topLeft();
    // The window manager lets go of it, and may hide it or take it back to the desktop as it does.
    ASSERT_TRUE(eventually([&] {
        if (topLevelOf(id) != holder.id())
            xcb_reparent_window(holder.client().link(), id, holder.id(), 0, 0);
        xcb_map_window(holder.client().link(), id);
        holder.client().synchronize();
        return topLevelOf(id) == holder.id() && desktop.pixel(inside) == QColor(0, 0, 1);
    }));
    if (GetParam().embeds) {
        // As an embedder tells the window that it holds it now. Every filter has seen it once this one has.
        bool isNoticed = false;
        const EventFilter noticing([&](const xcb_generic_event_t& event) {
            isNoticed = isNoticed || eventType(event) == XCB_CLIENT_MESSAGE;
            return false;
        });
        xcb_client_message_event_t notice{.response_type = XCB_CLIENT_MESSAGE,
                                          .format = 32,
                                          .window = id,
                                          .type = desktop.x().atom("_XEMBED"),
                                          .data = {.data32 = {XCB_CURRENT_TIME, 0, 0, holder.id(), 0}}};
        xcb_send_event(holder.client().link(), false, id, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notice));
        holder.client().synchronize();
        ASSERT_TRUE(eventually([&] { return isNoticed; }));
    }
    const QRect place = desktopRect(id);

    ours.hide();
    EXPECT_EQ(panels.traces().boundingRect(), place);

    // Its program paints what ours uncovered, which counts once ours has been seen to leave.
    holder.client().synchronize();
    holder.setPicture(pattern(GetParam().geometry.size(), 3));
    EXPECT_TRUE(repaints.awaitRepaint(place).isEmpty());
}

/// Does what a window manager does first as our window goes: it takes the window out of its frame, before the program
/// can look where it was.
class TakenOutOfItsFrame final : public QObject {
public:
    TakenOutOfItsFrame(QWindow* window, const XClient& manager)
        : window_(window)
        , manager_(manager)
    {
        // The filter installed last sees an event first, before the watch of our windows.
        QCoreApplication::instance()->installEventFilter(this);
    }

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::Hide) {
            const QRect place = desktopRect(static_cast<xcb_window_t>(window_->winId()));
            synchronize();
            xcb_reparent_window(manager_.link(), static_cast<xcb_window_t>(window_->winId()), manager_.root(),
                                static_cast<int16_t>(place.x()), static_cast<int16_t>(place.y()));
            manager_.synchronize();
        }
        return false;
    }

    QWindow* window_;
    const XClient& manager_;
};

class LateFrame : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Managers, LateFrame, testing::Bool(),
                         [](const auto& info) { return info.param ? "TakesItOutFirst" : "IsLate"; });

// A busy window manager takes our window's frame away only some time after the window has gone, and the server then
// fills in the background of what the frame uncovers, at once: that is none of the painting of the program below.
TEST_P(LateFrame, WhatAFrameUncoversLaterCountsAsPaintedOnceItsProgramPaintsIt)
{
    TestDesktop desktop({.bus = false});
    RepaintWatch repaints;
    const PanelWatch panels(repaints);
    const ForeignWindow below(desktop, {.geometry = {100, 100, 600, 400}, .colour = Qt::white});
    const QImage page = pattern(below.geometry().size(), 2);
    // Within the time that a still gives a late painter.
    const SlowPainter painter(desktop, below.id(), std::chrono::milliseconds(250), page);
    ASSERT_TRUE(eventually([&] { return desktop.screenshot(below.geometry()) == page; }));
    PaintedWindow ours({200, 200, 300, 200}, pattern({300, 200}));
    ASSERT_TRUE(ours.appears(desktop));
    const auto id = static_cast<xcb_window_t>(ours.winId());
    ASSERT_NE(topLevelOf(id), id) << "framed by the window manager";
    const QRect shown = desktopRect(id);
    std::optional<TakenOutOfItsFrame> takenOut;
    if (GetParam())
        takenOut.emplace(ours.windowHandle(), below.client());

    desktop.windowManager().sendSignal(SIGSTOP);
    ours.hide();
    desktop.windowManager().sendSignal(SIGCONT);
    const QRect place = panels.traces().boundingRect();
    ASSERT_TRUE(place.contains(shown));

    EXPECT_TRUE(repaints.awaitRepaint(place).isEmpty());
    EXPECT_TRUE(desktop.screenshot(place) == page.copy(place.translated(-below.geometry().topLeft())));
}

} // namespace
