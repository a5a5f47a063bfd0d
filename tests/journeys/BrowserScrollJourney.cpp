#include "Browser.h"
#include "Journey.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <csignal>

namespace Testing {
namespace {

constexpr QRgb headerColour = qRgb(0x12, 0xa4, 0xb0);
constexpr QRgb footerColour = qRgb(0x7a, 0x2e, 0xc0);
constexpr int headerHeight = 56;
constexpr int footerHeight = 40;
constexpr int sections = 24;
constexpr int sectionHeight = 150;
/// In CSS pixels.
constexpr int pageHeight = headerHeight + sections * sectionHeight + footerHeight;

/// A long article between a header and a footer that stick to the edges of the window.
QByteArray page()
{
    QByteArray html = R"(<!doctype html><html><head><meta charset="utf-8"><style>
html { overflow-y: scroll; }
body { margin: 0; font: 15px/22px "DejaVu Sans", sans-serif; color: #222; background: #fbfaf7; }
header, footer { position: sticky; color: white; padding: 0 24px; font-weight: bold; }
header { top: 0; height: 56px; line-height: 56px; background: #12a4b0; }
footer { bottom: 0; height: 40px; line-height: 40px; background: #7a2ec0; }
section { height: 150px; box-sizing: border-box; padding: 12px 24px; overflow: hidden; border-bottom: 1px solid #ddd; }
h2 { margin: 0 0 6px; font-size: 18px; }
p { margin: 0 0 8px; }
.swatch { display: inline-block; height: 18px; margin-right: 6px; border-radius: 4px; }
</style></head><body><header>Field notes</header>
)";
    const QList<QByteArray> words{"river",   "stone", "quiet",  "lantern", "orchard", "north", "copper", "meadow",
                                  "harbour", "ember", "willow", "granite", "swift",   "linen", "cedar",  "tide"};
    QRandomGenerator random(7);
    for (int section = 0; section < sections; ++section) {
        html += "<section><h2>Part " + QByteArray::number(section + 1) + "</h2><p>";
        for (int word = 0; word < 40; ++word)
            html += words.at(random.bounded(qsizetype(words.size()))) + ' ';
        html += "</p>";
        for (int swatch = 0; swatch < 6; ++swatch) {
            html += "<span class=swatch style=\"width:" + QByteArray::number(20 + random.bounded(90))
                    + "px;background:#" + QByteArray::number(random.bounded(0x1000000) | 0x1000000, 16).mid(1)
                    + "\"></span>";
        }
        html += "</section>\n";
    }
    // The title tells the test how far the page has moved.
    return html
           + "<footer>The end</footer><script>document.title = 'at 0';"
             "addEventListener('scroll', () => { document.title = 'at ' + Math.round(scrollY); });"
             "</script></body></html>\n";
}

QImage keptPicture(const RunningGlimra& glimra)
{
    EXPECT_TRUE(eventually([&] { return QFile::exists(glimra.historyFolder() + u"/index.json"_s); }));
    QFile file(
        QDirIterator(glimra.historyFolder(), {u"picture.png"_s}, QDir::Files, QDirIterator::Subdirectories).next());
    return file.open(QIODevice::ReadOnly) ? pixelsOf(file.readAll()) : QImage();
}

struct Browsing {
    bool goesUp;
    int scale;
    bool compositor;
    int windowWidth; ///< Of the browser's window, in points.
    /// As on a slower machine, it draws the page again only a while after the overlay has gone.
    bool isBusy = false;
};

void PrintTo(const Browsing& browsing, std::ostream* stream)
{
    *stream << (browsing.goesUp ? "up" : "down") << " at scale " << browsing.scale
            << (browsing.compositor ? " with" : " without") << " a compositor" << (browsing.isBusy ? ", busy" : "");
}

class BrowserScrollJourney : public testing::TestWithParam<Browsing> {};
INSTANTIATE_TEST_SUITE_P(Chromium, BrowserScrollJourney,
                         testing::Values(Browsing{false, 1, true, 915}, Browsing{true, 2, true, 915},
                                         Browsing{false, 1, false, 915, true}, Browsing{true, 2, false, 915}));

TEST_P(BrowserScrollJourney, APageWithAStickyHeaderAndFooterComesOutAsItIs)
{
    const QString chromium = QStandardPaths::findExecutable(u"chromium"_s);
    if (chromium.isEmpty())
        GTEST_SKIP() << "Chromium is not installed";
    const auto& [goesUp, scale, compositor, windowWidth, isBusy] = GetParam();
    TestDesktop desktop(forJourney({.size = QSize(1280, 900) * scale,
                                    .scale = double(scale),
                                    .compositor = compositor ? Compositor::xcompmgr : Compositor::none}));
    const QString file = desktop.home() + u"/page.html"_s;
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly) && out.write(page()) > 0);
    }

    QStringList headed = browserOptions(desktop.home() + u"/profile"_s, scale);
    // Its page would be read out on the accessibility bus too, where the test looks for Glimra's controls.
    headed << u"--disable-renderer-accessibility"_s << u"--window-position=0,0"_s
           << u"--window-size=%1,%2"_s.arg(windowWidth).arg(640) << u"--app=file://"_s + file;
    const pid_t browser = desktop.start(QStringList{chromium} + headed).pid();
    QRect area;
    desktop.await("the page", [&] {
        const QImage screen = desktop.screenshot();
        const QRect header = extentOf(screen, headerColour);
        const QRect footer = extentOf(screen, footerColour);
        area = header.united(footer);
        return header.height() == headerHeight * scale && footer.height() == footerHeight * scale;
    });
    // The page as a whole, drawn by the same browser without its scroll bar.
    const QString reference = desktop.home() + u"/whole.png"_s;
    QStringList headless = browserOptions(desktop.home() + u"/headless"_s, scale);
    headless << u"--headless"_s << u"--disable-gpu"_s << u"--hide-scrollbars"_s << u"--screenshot="_s + reference
             << u"--window-size=%1,%2"_s.arg(area.width() / scale).arg(pageHeight) << u"file://"_s + file;
    desktop.run(QStringList{chromium} + headless);
    const QImage whole = QImage(reference).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(whole.isNull());

    // The title says how far the page has moved, in points.
    const auto scrolled = [&desktop] {
        static const QRegularExpression position(u"^at (\\d+)"_s);
        for (const WindowInfo& window : desktop.windows()) {
            if (const auto found = position.match(window.title); found.hasMatch())
                return found.captured(1).toInt();
        }
        return -1;
    };
    const int bottom = pageHeight - area.height() / scale;
    const QPoint middle = area.center();
    desktop.mouse().click(middle);
    if (goesUp) {
        desktop.keyboard().press("End");
        ASSERT_TRUE(eventually([&] { return scrolled() == bottom; }));
    }

    RunningGlimra glimra(desktop);
    glimra.openOverlay();
    desktop.keyboard().press("3");
    desktop.mouse().moveTo(area.topLeft());
    desktop.mouse().hold();
    desktop.mouse().moveTo(area.center());
    desktop.mouse().moveTo(area.bottomRight() + QPoint(1, 1));
    if (isBusy) {
        // The browser's own process answers for its window: until it goes on, what the closing overlay uncovers shows
        // only the window's background.
        constexpr std::chrono::milliseconds busyFor(150);
        kill(browser, SIGSTOP);
        QTimer::singleShot(busyFor, [browser] { kill(browser, SIGCONT); });
    }
    desktop.mouse().release();
    ASSERT_TRUE(desktop.controls().await(u"Done"_s));

    // As a careful user does: a notch of the wheel or an arrow key at a time, each a different distance, and then a
    // look at the preview until it has caught up with the page.
    const int start = scrolled();
    const int end = goesUp ? 0 : bottom;
    const auto showsHeight = [&](int travelled) {
        const int height = area.height() / scale + travelled;
        return desktop.controls().find(u"\u2066%1 × %2\u2069"_s.arg(area.width() / scale).arg(height)).has_value();
    };
    const QList<QByteArray> moves{"wheel", "arrow", "wheel", "wheel", "arrow", "arrow", "arrow", "wheel", "arrow"};
    desktop.mouse().moveTo(middle);
    // The first frame, which is not taken before the page has been drawn again.
    ASSERT_TRUE(eventually([&] { return showsHeight(0); }));
    for (int move = 0; scrolled() != end && move < 200; ++move) {
        const int before = scrolled();
        if (moves.at(move % moves.size()) == "wheel")
            desktop.mouse().scroll(goesUp ? -1 : 1);
        else
            desktop.keyboard().press(goesUp ? "Up" : "Down");
        ASSERT_TRUE(eventually([&] {
            const int now = scrolled();
            return now != before && showsHeight(std::abs(now - start));
        })) << "at "
            << scrolled();
    }
    EXPECT_EQ(scrolled(), end);
    desktop.keyboard().press("Return");
    const QImage picture = keptPicture(glimra);
    EXPECT_EQ(picture.size(), whole.size());
    EXPECT_TRUE(picture == whole);
}

} // namespace
} // namespace Testing
