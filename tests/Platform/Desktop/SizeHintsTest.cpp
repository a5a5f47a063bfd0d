/*
 * Shows a widget with a minimum size on a desktop of scale 2, then reads the size hints back from
 * the X server over the test desktop's own connection, so that what is checked is what really
 * arrived there. A base size may be absent, but one that is announced must not be negative.
 */
#include "Platform/X11/SizeHints.h"

#include "tests/desktop/TestDesktop.h"

#include <QWidget>

#include <xcb/xcb.h>

using namespace Testing;

namespace {

/// `WM_NORMAL_HINTS` as the window manager reads it.
struct NormalHints {
    bool hasBase = false;
    QSize base;
    QSize minimum;
};

NormalHints hintsOf(const TestDesktop& desktop, xcb_window_t window)
{
    constexpr uint32_t baseSizeFlag = 1U << 8;
    constexpr int fields = 18;
    xcb_connection_t* link = desktop.x().link();
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(link, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, fields);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(link, cookie, nullptr), &free);
    // The reply's length is in bytes, so 18 fields need 72. A missing or shorter property gives
    // default hints, whose invalid minimum then fails the test.
    if (!reply || xcb_get_property_value_length(reply.get()) < int(fields * sizeof(int32_t)))
        return {};
    const auto* values = static_cast<const int32_t*>(xcb_get_property_value(reply.get()));
    // The flags come first, the minimum size is at 5 and 6, and the base size at 15 and 16.
    return {.hasBase = (uint32_t(values[0]) & baseSizeFlag) != 0,
            .base = {values[15], values[16]},
            .minimum = {values[5], values[6]}};
}

} // namespace

TEST(SizeHints, AScaledWindowNeverTellsTheWindowManagerToCountItsSizeFromBelowZero)
{
    TestDesktop desktop({.scale = 2});
    Platform::X11::keepSizeHintsSound();
    QWidget window;
    window.setMinimumSize(300, 200);
    window.show();
    ASSERT_TRUE(eventually([&] { return desktop.x().isViewable(window.winId()); }));

    const NormalHints hints = hintsOf(desktop, window.winId());
    // 300 by 200 points at scale 2 are 600 by 400 pixels.
    EXPECT_EQ(hints.minimum, QSize(600, 400));
    EXPECT_TRUE(!hints.hasBase || (hints.base.width() >= 0 && hints.base.height() >= 0)) << hints.base.width();
}
