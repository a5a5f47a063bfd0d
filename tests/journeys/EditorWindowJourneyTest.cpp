/*
 * Checks where the editor window lands on screens of several sizes and scales, how it comes back
 * after a change of monitor, and how its list follows new shots. The frame tests go through
 * openEditor, which opens the window from the tray and polls editorFrame until the position holds
 * still; only then can a rectangle be compared with the screen. The list test works on accessible
 * controls instead, whose bounds go through toPixels before the mouse uses them.
 */
#include "Journey.h"
#include "Platform/X11/Properties.h"

namespace Testing {
namespace {

/// The editor window with the window manager's frame around it, in pixels, once it is up and framed.
std::optional<QRect> editorFrame(const TestDesktop& desktop, const RunningGlimra& glimra)
{
    for (const WindowInfo& window : desktop.windows()) {
        if (!window.isManaged || window.pid != glimra.process().pid() || window.title != u"Glimra"_s
            || !desktop.x().isViewable(window.id))
            continue;
        // The property holds the widths of the frame's sides in the order left, right, top,
        // bottom.
        const QList<uint32_t> extents =
            Platform::X11::readNumbers(window.id, desktop.x().atom("_NET_FRAME_EXTENTS"), desktop.x().link());
        // Until the window manager has set all four, there is no frame to report, and the callers
        // that poll go on waiting.
        if (extents.size() != 4)
            return std::nullopt;
        const auto extent = [&](int index) { return int(extents[index]); };
        // With extents 1, 1, 20, 5, a window at (100, 100) of 500 by 300 has a frame at (99, 80)
        // of 502 by 325.
        return window.geometry.adjusted(-extent(0), -extent(2), extent(1), extent(3));
    }
    return std::nullopt;
}

// Gives the frame in pixels, borders included. The program must be running already, as its tray
// menu opens the window.
QRect openEditor(TestDesktop& desktop, const RunningGlimra& glimra)
{
    EXPECT_TRUE(desktop.trayHost().trigger(u"Shot History"_s));
    std::optional<QRect> frame;
    desktop.await("the editor window", [&] { return (frame = editorFrame(desktop, glimra)).has_value(); });
    // The window manager may still be placing it.
    QRect settled;
    desktop.await("the editor to stay put", [&] {
        const QRect now = editorFrame(desktop, glimra).value_or(QRect());
        // exchange stores the new reading and hands back the one before, so this holds once two
        // readings in a row agree. Starting from a null rectangle, a framed window needs at least
        // two.
        return std::exchange(settled, now) == now;
    });
    return settled;
}

TEST(EditorFrame, TheFirstFrameFitsTheScreenAndTheSmallestSizeGivesWayOnALowOne)
{
    const struct {
        QSize pixels;
        qreal scale;
    } screens[] = {{{2560, 1440}, 2}, {{1366, 768}, 1}, {{1920, 1080}, 1}, {{1024, 600}, 1}};
    for (const auto& [pixels, scale] : screens) {
        SCOPED_TRACE(u"%1x%2 at %3"_s.arg(pixels.width()).arg(pixels.height()).arg(scale).toStdString());
        TestDesktop desktop(forJourney({.size = pixels, .scale = scale}));
        const RunningGlimra glimra(desktop);
        const QRect frame = openEditor(desktop, glimra);
        EXPECT_TRUE(QRect(QPoint(), pixels).contains(frame)) << testing::PrintToString(frame);
        // Where there is room for it, it opens at the size it is meant to have.
        if (pixels.width() >= 1920) {
            // 1160 is in points: 2320 pixels at scale 2, 1160 at scale 1. The two narrower screens
            // only have to contain the frame.
            EXPECT_GE(frame.width(), 1160 * scale) << testing::PrintToString(frame);
        }
    }
}

TEST(EditorFrame, AFrameLeftOnALargerScreenFitsTheSmallerOneAndStaysAsItWasOnTheSame)
{
    // In turn a smaller screen, the same pixels at another scale, and the same screen again. Only
    // the last must give back the exact frame.
    const Monitor later[] = {{{0, 0, 1366, 768}, 1}, {{0, 0, 2560, 1440}, 2}, {{0, 0, 2560, 1440}, 1}};
    for (const Monitor& monitor : later) {
        SCOPED_TRACE(testing::PrintToString(monitor.pixels) + " at " + std::to_string(monitor.scale));
        TestDesktop desktop(forJourney({.size = {2560, 1440}}));
        std::optional<QRect> left;
        {
            const RunningGlimra glimra(desktop);
            openEditor(desktop, glimra);
            const QList<WindowInfo> windows = desktop.windows();
            // openEditor has seen the window, so the search finds it. The list is kept in a
            // variable because an iterator into a temporary one would dangle.
            const WindowInfo editor = *std::ranges::find_if(windows, [&](const WindowInfo& window) {
                return window.isManaged && window.pid == glimra.process().pid() && window.title == u"Glimra"_s;
            });
            desktop.run({u"xdotool"_s, u"windowmove"_s, QString::number(editor.id), u"300"_s, u"200"_s});
            desktop.run({u"xdotool"_s, u"windowsize"_s, QString::number(editor.id), u"2200"_s, u"1200"_s});
            // The size given to xdotool is without the frame, so a frame higher than 1200 shows
            // that the resize has arrived, and a top below 100 that the move has.
            desktop.await("the larger frame", [&] {
                left = editorFrame(desktop, glimra);
                return left && left->height() > 1200 && left->top() > 100;
            });
        }
        desktop.setMonitors({monitor});
        const RunningGlimra glimra(desktop);
        const QRect frame = openEditor(desktop, glimra);
        if (monitor.scale == 1 && monitor.pixels.contains(*left)) {
            EXPECT_EQ(frame, *left);
        } else {
            EXPECT_TRUE(monitor.pixels.contains(frame)) << testing::PrintToString(frame);
        }
    }
}

TEST(EditorList, AShotTakenWhileTheEditorIsOpenShowsAtTheTopOfTheList)
{
    TestDesktop desktop(forJourney({.size = {1920, 1080}}));
    // Beside the editor, which takes the middle of the screen.
    const ForeignWindow older(desktop, {.geometry = {10, 100, 340, 300}, .title = u"Older page"_s});
    // An editor 1160 wide in the middle of 1920 starts at x = 380, and both windows end at 350, so
    // it leaves them free for the drags.
    const ForeignWindow newest(desktop,
                               {.geometry = {10, 600, 340, 300}, .colour = Qt::darkRed, .title = u"Newest page"_s});
    RunningGlimra glimra(desktop);
    // Staying 20 pixels inside the window keeps its edges out of the shot: 340 by 300 gives an
    // area of about 300 by 260.
    const auto take = [&](const ForeignWindow& window) {
        glimra.openOverlay();
        const QRect area = window.geometry().adjusted(20, 20, -20, -20);
        desktop.mouse().drag(area.topLeft(), area.bottomRight());
        desktop.keyboard().press("Return");
        ASSERT_TRUE(desktop.controls().await(u"Copied"_s));
    };
    // There must be more rows than fit, or the oldest could not be out of sight when the list is
    // at its top.
    constexpr int enough = 8;
    for (int shot = 0; shot < enough; ++shot)
        take(older);
    ASSERT_TRUE(desktop.trayHost().trigger(u"Shot History"_s));
    const std::optional<Control> list = desktop.controls().await(u"Shots"_s);
    ASSERT_TRUE(list);
    const QString row = u"list item"_s;
    const auto rowsInView = [&] {
        QList<Control> rows = desktop.controls().all();
        rows.removeIf([&](const Control& each) { return each.role != row; });
        return rows;
    };
    // The oldest shot is open, far down, and the list is back at its top.
    const QPoint overList = desktop.toPixels(list->bounds.center());
    // Scrolls again on each try until the rows are where they should be; positive notches go down,
    // negative ones up. The check for an empty list comes first, because the conditions use
    // first() and last().
    const auto scrollTo = [&](int notches, const char* where,
                              const std::function<bool(const QList<Control>&)>& arrived) {
        desktop.await(where, [&] {
            desktop.mouse().moveTo(overList);
            desktop.mouse().scroll(notches);
            const QList<Control> rows = rowsInView();
            return !rows.isEmpty() && arrived(rows);
        });
    };
    const auto bottomInView = [&](const QList<Control>& rows) {
        return rows.last().bounds.bottom() <= list->bounds.bottom() + 2;
    };
    scrollTo(5, "the end of the list", bottomInView);
    desktop.mouse().click(desktop.toPixels(rowsInView().last().bounds.center()));
    desktop.await("the oldest shot to be open", [&] {
        const QList<Control> rows = rowsInView();
        return !rows.isEmpty() && rows.last().isSelected;
    });
    scrollTo(-5, "the top of the list", [&](const QList<Control>& rows) {
        // No selected row in view means that the open shot, the oldest, is out of sight below.
        return rows.first().bounds.top() >= list->bounds.top() - 2 && std::ranges::none_of(rows, &Control::isSelected);
    });

    // The editor is in front, so the new shot takes its name; the others are named after the page.
    take(newest);
    QList<Control> rows;
    // A new name at the top is not enough: the row must lie wholly within the list, so a list that
    // stayed scrolled past it fails.
    EXPECT_TRUE(eventually([&] {
        rows = rowsInView();
        return !rows.isEmpty() && rows.first().name != u"Older page"_s && list->bounds.contains(rows.first().bounds);
    })) << (rows.isEmpty() ? std::string("no rows") : testing::PrintToString(rows.first().bounds))
        << " in " << testing::PrintToString(list->bounds);
}

} // namespace
} // namespace Testing
