#include "Journey.h"
#include "tests/desktop/SlowPainter.h"
#include "tests/support/ScrollingPage.h"

#include <QDirIterator>

namespace Testing {
namespace {

using namespace std::chrono_literals;

struct Scrolling {
    bool compositor;
    int scale;
    QList<int> positions;
    /// How long after it was uncovered the page's program draws it.
    std::chrono::milliseconds delay{0};
};

void PrintTo(const Scrolling& scrolling, std::ostream* stream)
{
    *stream << "scale " << scrolling.scale << (scrolling.compositor ? " with" : " without") << " a compositor";
    if (scrolling.delay > 0ms)
        *stream << ", drawn " << scrolling.delay.count() << " ms late";
}

/// The picture of the one shot in the history, once its files are whole.
QImage keptPicture(const RunningGlimra& glimra)
{
    EXPECT_TRUE(eventually([&] { return QFile::exists(glimra.historyFolder() + u"/index.json"_s); }));
    QFile file(
        QDirIterator(glimra.historyFolder(), {u"picture.png"_s}, QDir::Files, QDirIterator::Subdirectories).next());
    return file.open(QIODevice::ReadOnly) ? pixelsOf(file.readAll()) : QImage();
}

/// Chooses the area in the scroll mode, and returns the Done button.
std::optional<Control> startScrollCapture(TestDesktop& desktop, RunningGlimra& glimra, const QRect& area)
{
    glimra.openOverlay();
    desktop.keyboard().press("3");
    desktop.mouse().drag(area.topLeft(), area.bottomRight() + QPoint(1, 1));
    return desktop.controls().await(u"Done"_s);
}

/// Shows the page at each position in turn, each time until the controls tell the height stitched so far, and ends
/// the capture with Return.
[[nodiscard]] bool scrollThrough(TestDesktop& desktop, const QRect& area, int scale, const QList<int>& positions,
                                 const std::function<void(int)>& show)
{
    for (const int position : positions) {
        show(position);
        const int height = area.height() + std::abs(position - positions.first());
        if (!desktop.controls().await(u"\u2066%1 × %2\u2069"_s.arg(area.width() / scale).arg(height / scale))) {
            ADD_FAILURE() << "The height stays short at " << position;
            return false;
        }
    }
    desktop.keyboard().press("Return");
    return true;
}

class ScrollJourney : public testing::TestWithParam<Scrolling> {};
INSTANTIATE_TEST_SUITE_P(DownAndUp, ScrollJourney,
                         testing::Values(Scrolling{false, 1, {0, 37, 38, 420, 533, 1001, 1300}},
                                         Scrolling{true, 2, {1300, 1211, 800, 797, 402, 90}},
                                         // Later than the server's fill of the background makes the capture wait.
                                         Scrolling{false, 1, {0, 37, 38, 420, 533, 1001, 1300}, 150ms}));

TEST_P(ScrollJourney, ThePageComesOutPixelForPixelWithTheControlsLyingOverIt)
{
    const auto& [compositor, scale, positions, delay] = GetParam();
    TestDesktop desktop(
        forJourney({.scale = double(scale), .compositor = compositor ? Compositor::xcompmgr : Compositor::none}));
    const QRect area(20, 40, 1240, 700);
    const ScrollingPage page(area.size(), 1300);
    const bool isLate = delay > 0ms;
    ForeignWindow reader(desktop, {.geometry = area, .picture = isLate ? QImage() : page.at(positions.first())});
    std::optional<SlowPainter> painter;
    if (isLate) {
        painter.emplace(desktop, reader.id(), delay, page.at(positions.first()));
        desktop.await("the page", [&] { return desktop.screenshot(area) == page.at(positions.first()); });
    }
    reader.activate();
    RunningGlimra glimra(desktop);

    const auto done = startScrollCapture(desktop, glimra, area);
    ASSERT_TRUE(done);
    EXPECT_TRUE(area.contains(desktop.toPixels(done->bounds.center())));

    // The wheel and the keys reach the page.
    ASSERT_TRUE(eventually([&] { return reader.hasFocus(); }));
    desktop.mouse().moveTo({300, 300});
    desktop.mouse().scroll(1);
    desktop.keyboard().press("Next");
    const xcb_keycode_t pageDown = desktop.keyboard().keycodeOf("Next");
    EXPECT_TRUE(eventually([&] { return reader.clickCount() == 1 && reader.keysPressed().endsWith(pageDown); }));

    ASSERT_TRUE(scrollThrough(desktop, area, scale, positions, [&](int position) {
        if (painter)
            painter->setPicture(page.at(position));
        else
            reader.setPicture(page.at(position));
    }));
    const auto [top, bottom] = std::ranges::minmax(positions);
    EXPECT_TRUE(keptPicture(glimra) == page.between(top, bottom));
    EXPECT_TRUE(reader.keysPressed().endsWith(pageDown));

    // Return belongs to the other programs again.
    EXPECT_TRUE(reader.grabKey(desktop.keyboard().keycodeOf("Return"), 0));
}

/// A monitor of a laptop or a desk, on which a long page is taken.
struct LongPage {
    QSize monitor;
    int scale;
};

void PrintTo(const LongPage& page, std::ostream* stream)
{
    *stream << page.monitor.width() << "x" << page.monitor.height() << " at scale " << page.scale;
}

class ScrollIntoEditor : public testing::TestWithParam<LongPage> {};
INSTANTIATE_TEST_SUITE_P(Monitors, ScrollIntoEditor,
                         testing::Values(LongPage{{1920, 1080}, 1}, LongPage{{2560, 1440}, 2}));

// A shot much taller than wide fills the editor's width, smaller than it is on a monitor of scale 1.
TEST_P(ScrollIntoEditor, TheEditorShowsTheNewShotFromItsTopBelowTheRuler)
{
    const auto [monitor, scale] = GetParam();
    TestDesktop desktop(forJourney({.size = monitor, .scale = double(scale)}));
    const QRect area(20, 40, 1240, 800);
    const ScrollingPage page(area.size(), 3000);
    constexpr QRgb green = qRgb(0, 200, 0);
    const auto shown = [&](int position) {
        QImage picture = page.at(position);
        QPainter(&picture).fillRect(0, 0, picture.width(), ScrollingPage::header, QColor(green));
        return picture;
    };
    ForeignWindow reader(desktop, {.geometry = area, .picture = shown(0)});
    reader.activate();
    RunningGlimra glimra(desktop);

    ASSERT_TRUE(startScrollCapture(desktop, glimra, area));
    ASSERT_TRUE(scrollThrough(desktop, area, scale, {0, 500, 1000, 1500, 2000, 2500, 3000},
                              [&](int position) { reader.setPicture(shown(position)); }));

    // The green header begins right below the ruler's room at the top, and nothing of it lies in that room: when the
    // editor opens, and once it has been made as large as the monitor.
    const auto isGreen = [](QRgb pixel) { return qGreen(pixel) > 150 && qRed(pixel) < 60 && qBlue(pixel) < 60; };
    const auto showsTop = [&] {
        constexpr int topGutter = 48;
        const auto canvas = desktop.controls().find(u"Shot"_s);
        if (!canvas)
            return false;
        const QImage screen = desktop.screenshot();
        const auto isGreenAt = [&](int y) {
            return isGreen(
                screen.pixel(desktop.toPixels(canvas->bounds.topLeft() + QPoint(canvas->bounds.width() / 2, y))));
        };
        return isGreenAt(topGutter + 6) && !isGreenAt(topGutter - 4);
    };
    ASSERT_TRUE(desktop.controls().await(u"Shot"_s));
    EXPECT_TRUE(eventually(showsTop));

    const auto editor = [&] {
        const QList<WindowInfo> windows = desktop.x().windows();
        const auto found = std::ranges::find_if(windows, [&](const WindowInfo& window) {
            return window.pid == glimra.process().pid() && window.isManaged && window.title == u"Glimra"_s;
        });
        return found == windows.end() ? std::optional<WindowInfo>() : *found;
    };
    ASSERT_TRUE(editor());
    const QRect before = editor()->geometry;
    desktop.x().askWindowManager(
        editor()->id, "_NET_WM_STATE",
        {1, desktop.x().atom("_NET_WM_STATE_MAXIMIZED_VERT"), desktop.x().atom("_NET_WM_STATE_MAXIMIZED_HORZ")});
    ASSERT_TRUE(eventually([&] { return editor() && editor()->geometry.width() > before.width(); }));
    EXPECT_TRUE(eventually(showsTop));
}

// As a program does that draws on the root window, or one that sets the wallpaper.
TEST(ScrollJourney, APageDrawnOnTheDesktopItselfComesOutPixelForPixel)
{
    TestDesktop desktop(forJourney());
    const QRect area(20, 40, 1000, 700);
    const ScrollingPage page(area.size(), 900);
    const auto show = [&](int position) {
        QImage wallpaper(desktop.x().bounds().size(), QImage::Format_RGB32);
        wallpaper.fill(TestDesktop::plainWallpaper);
        QPainter(&wallpaper).drawImage(area.topLeft(), page.at(position));
        desktop.setWallpaper(wallpaper);
    };
    const QList<int> positions{0, 60, 61, 402, 900};
    show(positions.first());
    RunningGlimra glimra(desktop);

    ASSERT_TRUE(startScrollCapture(desktop, glimra, area));
    ASSERT_TRUE(scrollThrough(desktop, area, 1, positions, show));
    EXPECT_TRUE(keptPicture(glimra) == page.between(positions.first(), positions.last()));
}

} // namespace
} // namespace Testing
