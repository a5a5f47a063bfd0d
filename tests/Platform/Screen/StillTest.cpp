#include "Scenery.h"
#include "tests/desktop/SlowPainter.h"

#include <QPainter>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <mutex>
#include <vector>

using namespace Platform;
using namespace Testing;
using namespace std::chrono_literals;

namespace {

/// The screen once two pictures of it in a row are the same, as after a compositor's fades; null where it goes on
/// changing.
QImage settledScreen(const TestDesktop& desktop)
{
    QImage last;
    const bool isSettled = eventually([&] {
        const QImage now = desktop.screenshot();
        return std::exchange(last, now) == now;
    });
    return isSettled ? last : QImage();
}

using Stills = WithAndWithoutCompositor;
INSTANTIATE_TEST_SUITE_P(Compositor, Stills, testing::Bool());

TEST_P(Stills, LeaveOutOurPanelsButNotOurWindowsOrAForeignMenu)
{
    const PaintedWindow window({100, 100, 500, 400}, pattern({500, 400}));
    ASSERT_TRUE(window.appears(desktop));
    const ForeignWindow menu(desktop, {.geometry = {300, 300, 80, 120}, .colour = Qt::yellow, .isManaged = false});
    ASSERT_TRUE(eventually([&] { return desktop.pixel({300, 300}) == Qt::yellow; }));
    const QImage clean = desktop.screenshot();

    const PlainPanel pin({250, 250, 500, 100});
    auto countdown = std::make_unique<PlainPanel>(QRect(50, 50, 150, 150));
    PlainPanel ourMenu({400, 400, 100, 200}, Qt::Popup);
    ASSERT_TRUE(pin.appears(desktop) && countdown->appears(desktop) && ourMenu.appears(desktop));

    countdown.reset();
    ourMenu.hide();
    Answer<QList<DisplayStill>> answer;
    capture->stills(&answer, answer.handler());
    const PlainPanel curtain({0, 0, 200, 800});

    EXPECT_TRUE(answer.await().value(0).image == clean);
    EXPECT_TRUE(pin.appears(desktop));
    EXPECT_TRUE(curtain.appears(desktop));
}

TEST(Still, IsBlackWhereAHungProgramStillShowsOurPanel)
{
    TestDesktop desktop({.bus = false});
    const auto capture = ScreenCapture::create();
    const ForeignWindow hung(desktop, {.geometry = {100, 100, 400, 300}, .colour = Qt::blue});
    const uint32_t noBackground = XCB_BACK_PIXMAP_NONE;
    xcb_change_window_attributes(hung.client().link(), hung.id(), XCB_CW_BACK_PIXMAP, &noBackground);
    hung.client().synchronize();
    const PlainPanel pin({200, 200, 50, 50});
    ASSERT_TRUE(pin.appears(desktop));

    const QImage still = takeStills(*capture).value(0).image;

    EXPECT_EQ(still.pixel(200, 200), qRgb(0, 0, 0));
    EXPECT_EQ(still.pixel(199, 199), qRgb(0, 0, 255));
}

// Without a compositor, a busy program paints what one of our windows uncovered long after the server has filled it in
// with its background; uncovering it once more would only start that wait again.
TEST(Still, RightAfterAPanelClosedHasWhatItCoveredOnceItsProgramHasPaintedIt)
{
    TestDesktop desktop({.bus = false});
    const auto capture = ScreenCapture::create();
    const QImage page = pattern({500, 400});
    const ForeignWindow window(desktop, {.geometry = {100, 100, 500, 400}, .isManaged = false});
    const SlowPainter painter(desktop, window.id(), 150ms, page);
    ASSERT_TRUE(eventually([&] { return desktop.screenshot(window.geometry()) == page; }));
    PlainPanel overlay({0, 0, 1280, 800});
    ASSERT_TRUE(overlay.appears(desktop));

    overlay.hide();
    EXPECT_TRUE(takeStills(*capture).value(0).image.copy(window.geometry()) == page);
}

// A compositor that fades windows out shows a closed panel for longer than a still may wait: the still puts that place
// together from the windows there and the desktop's background, repeated where it is smaller than the screen.
class StillsWhileAPanelFadesOut : public testing::TestWithParam<QSize> {};
INSTANTIATE_TEST_SUITE_P(Background, StillsWhileAPanelFadesOut, testing::Values(QSize(1280, 800), QSize(96, 64)),
                         [](const testing::TestParamInfo<QSize>& info) {
                             return info.param.width() < 1280 ? "Repeated" : "AsLargeAsTheScreen";
                         });

TEST_P(StillsWhileAPanelFadesOut, ShowWhatLiesWhereItWas)
{
    TestDesktop desktop({.compositor = Compositor::picom, .slowFades = true, .bus = false});
    const auto capture = ScreenCapture::create();
    desktop.setWallpaper(pattern(GetParam(), 3));
    const ForeignWindow below(desktop,
                              {.geometry = {300, 300, 400, 300}, .picture = pattern({400, 300}), .isManaged = false});
    // Once it has faded in.
    ASSERT_TRUE(eventually([&] { return desktop.screenshot(below.geometry()) == pattern({400, 300}); }));
    const QImage clean = settledScreen(desktop);
    ASSERT_FALSE(clean.isNull()) << "the screen went on changing";
    auto panel = std::make_unique<PlainPanel>(QRect(500, 200, 400, 300));
    ASSERT_TRUE(panel->appears(desktop));

    panel.reset();
    const QImage still = takeStills(*capture).value(0).image;

    const QPoint inside(850, 250);
    EXPECT_NE(desktop.pixel(inside), clean.pixelColor(inside)) << "the panel fades out yet";
    // Where the compositor draws the shadow of the window below, the still has none.
    const int shadowReach = 40;
    const QRect shaded = below.geometry().adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach);
    ASSERT_EQ(still.size(), clean.size());
    qsizetype wrong = 0;
    for (int y = 0; y < still.height(); ++y) {
        for (int x = 0; x < still.width(); ++x) {
            const bool isShadow = shaded.contains(x, y) && !below.geometry().contains(x, y);
            wrong += !isShadow && still.pixel(x, y) != clean.pixel(x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Once the still knows whether the compositor fades out what closes, it reads the screen only under one that does
// not: a panel that closes after the first one is left out all the same.
class StillsOneAfterAnother : public testing::TestWithParam<DesktopOptions> {};
INSTANTIATE_TEST_SUITE_P(
    Compositors, StillsOneAfterAnother,
    testing::Values(DesktopOptions{.compositor = Compositor::picom, .slowFades = true, .bus = false},
                    DesktopOptions{.compositor = Compositor::xcompmgr, .bus = false}),
    [](const testing::TestParamInfo<DesktopOptions>& info) {
        return info.param.slowFades ? "FadingSlowly" : "WithoutFades";
    });

TEST_P(StillsOneAfterAnother, LeaveOutEachPanelThatHasJustClosed)
{
    TestDesktop desktop(GetParam());
    const auto capture = ScreenCapture::create();
    desktop.setWallpaper(pattern({1280, 800}, 5));
    const QImage clean = settledScreen(desktop);
    ASSERT_FALSE(clean.isNull()) << "the screen went on changing";
    for (const QRect place : {QRect(100, 100, 300, 200), QRect(600, 400, 300, 200)}) {
        auto panel = std::make_unique<PlainPanel>(place);
        ASSERT_TRUE(panel->appears(desktop));
        ASSERT_TRUE(eventually([&] { return desktop.pixel(place.center()) == Qt::red; })) << "once it has faded in";

        panel.reset();
        const QImage still = takeStills(*capture).value(0).image;
        EXPECT_TRUE(still.copy(place) == clean.copy(place)) << "at " << place.x() << "," << place.y();
    }
}

TEST(Still, IsNotOverwrittenWhileHeldAndItsMemoryServesAgainAfterwards)
{
    TestDesktop desktop({.size = {640, 480}, .bus = false});
    auto capture = ScreenCapture::create();
    desktop.setWallpaper(pattern({640, 480}, 1));
    const QImage held = takeStills(*capture).value(0).image;

    desktop.setWallpaper(pattern({640, 480}, 2));
    const uchar* memory = takeStills(*capture).value(0).image.constBits();
    const QImage third = takeStills(*capture).value(0).image;
    capture.reset();

    EXPECT_TRUE(held == pattern({640, 480}, 1));
    EXPECT_TRUE(third == pattern({640, 480}, 2));
    EXPECT_EQ(third.constBits(), memory);
    EXPECT_EQ(third.constBits()[3], 255) << "Qt copies the top byte as alpha";
}

/// The shared memory that the capture keeps for its stills, as address ranges.
QList<std::pair<quintptr, quintptr>> sharedBuffers()
{
    QFile maps(u"/proc/self/maps"_s);
    if (!maps.open(QIODevice::ReadOnly))
        return {};
    QList<std::pair<quintptr, quintptr>> ranges;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (!line.contains("glimra-pixels"))
            continue;
        const QList<QByteArray> bounds = line.left(line.indexOf(' ')).split('-');
        ranges.append({bounds.value(0).toULongLong(nullptr, 16), bounds.value(1).toULongLong(nullptr, 16)});
    }
    return ranges;
}

bool isShared(const QImage& image)
{
    const auto address = reinterpret_cast<quintptr>(image.constBits());
    return std::ranges::any_of(sharedBuffers(), [&](const auto& range) {
        return address >= range.first && address + image.sizeInBytes() <= range.second;
    });
}

/// How many pages of those buffers the system holds in memory, wherever they are mapped.
size_t residentPagesOfBuffers()
{
    const auto pageSize = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    size_t resident = 0;
    for (const auto& [begin, end] : sharedBuffers()) {
        std::vector<unsigned char> held((end - begin) / pageSize);
        if (mincore(reinterpret_cast<void*>(begin), end - begin, held.data()) != 0)
            return 0;
        resident += static_cast<size_t>(std::ranges::count_if(held, [](unsigned char page) { return page & 1; }));
    }
    return resident;
}

// Putting a place together reads the windows there into shared memory of its own, which is kept for the next time
// and given back at rest like the stills' own.
TEST(Still, PutsAPlaceTogetherInTheSameBufferEachTimeWhoseMemoryGoesBackAtRest)
{
    TestDesktop desktop({.compositor = Compositor::picom, .slowFades = true, .bus = false});
    const auto capture = ScreenCapture::create();
    desktop.setWallpaper(pattern({1280, 800}, 5));
    const QImage clean = settledScreen(desktop);
    ASSERT_FALSE(clean.isNull()) << "the screen went on changing";
    const auto stillAfterAPanelAt = [&](QRect place) {
        auto panel = std::make_unique<PlainPanel>(place);
        EXPECT_TRUE(panel->appears(desktop));
        EXPECT_TRUE(eventually([&] { return desktop.pixel(place.center()) == Qt::red; })) << "once it has faded in";
        panel.reset();
        return takeStills(*capture).value(0).image.copy(place);
    };

    const QRect first(100, 100, 300, 200);
    EXPECT_TRUE(stillAfterAPanelAt(first) == clean.copy(first));
    ASSERT_EQ(sharedBuffers().size(), 2) << "the display's and the one that the place was put together in";
    capture->rest();
    ASSERT_TRUE(eventually([] { return residentPagesOfBuffers() == 0; }));

    const QRect second(600, 400, 300, 200);
    EXPECT_TRUE(stillAfterAPanelAt(second) == clean.copy(second));
    EXPECT_EQ(sharedBuffers().size(), 2);
}

TEST(Still, AfterRestingComesIntoItsBufferAgainWhoseMemoryWasGivenBackAndEqualsTheScreen)
{
    // Neither side a whole number of the bands in which the buffer is made again and filled.
    constexpr QSize size(1283, 917);
    TestDesktop desktop({.size = size, .bus = false});
    const auto capture = ScreenCapture::create();
    desktop.setWallpaper(pattern(size, 1));
    ASSERT_TRUE(eventually([] { return sharedBuffers().size() == 1 && residentPagesOfBuffers() > 0; }));
    const uchar* buffer = takeStills(*capture).value(0).image.constBits();

    capture->rest();
    ASSERT_TRUE(eventually([] { return residentPagesOfBuffers() == 0; }));
    ASSERT_EQ(sharedBuffers().size(), 1);
    desktop.setWallpaper(pattern(size, 2));
    const QImage cold = takeStills(*capture).value(0).image;
    EXPECT_TRUE(cold == pattern(size, 2));
    EXPECT_EQ(cold.constBits(), buffer);
    EXPECT_EQ(cold.constBits()[3], 255) << "Qt copies the top byte as alpha";

    desktop.setWallpaper(pattern(size, 3));
    EXPECT_TRUE(takeStills(*capture).value(0).image == pattern(size, 3));
    EXPECT_TRUE(cold == pattern(size, 2));
}

TEST(Still, AfterRestingComesIntoTheBuffersOfEachDisplayAgainAndEqualsTheScreen)
{
    // Each buffer was filled from the desktop's top left, which the right display does not show.
    const QList<Monitor> two{{{0, 0, 1280, 800}, 1}, {{1280, 0, 1280, 800}, 1}};
    TestDesktop desktop({.monitors = two, .bus = false});
    const auto capture = ScreenCapture::create();
    const QImage screen = pattern(desktop.x().bounds().size());
    desktop.setWallpaper(screen);
    ASSERT_TRUE(eventually([] { return sharedBuffers().size() == 2 && residentPagesOfBuffers() > 0; }));
    capture->rest();
    ASSERT_TRUE(eventually([] { return residentPagesOfBuffers() == 0; }));

    const QList<DisplayStill> cold = takeStills(*capture);

    ASSERT_EQ(cold.size(), two.size());
    for (qsizetype index = 0; index < two.size(); ++index) {
        EXPECT_TRUE(cold[index].image == screen.copy(two[index].pixels)) << index;
        EXPECT_TRUE(isShared(cold[index].image)) << index;
    }
}

// A still comes to the work on its rows band by band, also into a buffer whose memory was given back at rest, which the
// server fills in bands of its own as its pages are made again.
class StillBands : public testing::TestWithParam<bool> {};
INSTANTIATE_TEST_SUITE_P(Still, StillBands, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "AfterRest" : "Warm"; });

TEST_P(StillBands, ComeToTheWorkOnItsRowsOpaqueAndMakeItUpBeforeItIsWhole)
{
    // Neither side a whole number of the bands.
    constexpr QSize size(1283, 917);
    TestDesktop desktop({.size = size, .bus = false});
    const auto capture = ScreenCapture::create();
    desktop.setWallpaper(pattern(size, 1));
    ASSERT_TRUE(eventually([] { return sharedBuffers().size() == 1 && residentPagesOfBuffers() > 0; }));
    if (GetParam()) {
        capture->rest();
        ASSERT_TRUE(eventually([] { return residentPagesOfBuffers() == 0; }));
    }

    QImage bands(size, QImage::Format_RGB32);
    bands.fill(Qt::transparent);
    std::mutex mutex;
    int rows = 0;
    bool areOpaque = true;
    int rowsBeforeWhole = -1;
    Answer<QList<DisplayStill>> answer;
    capture->stills(
        &answer, answer.handler(), [&](const DisplayStill&) { rowsBeforeWhole = rows; },
        [&](const DisplayStill& band, int top) {
            const std::scoped_lock lock(mutex);
            QPainter(&bands).drawImage(0, top, band.image);
            rows += band.image.height();
            for (int y = 0; y < band.image.height(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(band.image.constScanLine(y));
                areOpaque =
                    areOpaque && std::all_of(row, row + size.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; });
            }
        });
    const QImage still = answer.await().value(0).image;

    EXPECT_EQ(rowsBeforeWhole, size.height());
    EXPECT_TRUE(still == pattern(size, 1));
    EXPECT_TRUE(bands == still);
    EXPECT_TRUE(areOpaque) << "Qt copies the top byte as alpha";
}

TEST(Still, IsNotHandedToAReceiverThatIsGone)
{
    const TestDesktop desktop({.bus = false});
    const auto capture = ScreenCapture::create();
    auto receiver = std::make_unique<QObject>();

    capture->stills(receiver.get(), [](const auto&, const auto&) { ADD_FAILURE(); });
    receiver.reset();

    EXPECT_EQ(takeStills(*capture).size(), 1);
}

} // namespace
