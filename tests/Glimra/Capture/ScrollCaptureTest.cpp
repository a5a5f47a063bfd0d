#include "Glimra/Capture/Scroll/ScrollCapture.h"

#include "Glimra/Common/Prefs.h"
#include "Glimra/Delivery/Library.h"
#include "OverlayFixture.h"
#include "tests/support/ScrollingPage.h"
#include "tests/support/Warnings.h"

#include <QApplication>
#include <QSemaphore>

using testing::Contains;
using Testing::eventually;

namespace Glimra {
namespace {

const QString nothingCaptured = u"Nothing was captured. Scroll the selected area, then press Done."_s;

/// The area is 200 by 150 points at scale 2.
class ScrollCaptureTest : public OverlayFixture {
protected:
    void startScrolling()
    {
        start(ShotMode::scroll);
        drag({100, 100}, {300, 250});
        ASSERT_TRUE(screen.isStreaming());
    }

    /// The frame around the area, or the controls.
    static QuietPanel* panel(bool takesClicks)
    {
        // The receipt's card is passed over, and the other two are told apart by their flags: the
        // frame lets clicks through to what lies below, the controls do not. With neither visible
        // the result is null, which controls() must not meet.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* panel = qobject_cast<QuietPanel*>(widget);
            if (panel && panel != Receipt::panel() && panel->isVisible()
                && panel->windowFlags().testFlag(Qt::WindowTransparentForInput) != takesClicks)
                return panel;
        }
        return nullptr;
    }

    static QuietPanel& controls() { return *panel(true); }
    static bool shows(const QString& size, const QString& hint)
    {
        // The size may be part of a longer label but must be in exactly one; the hint must be a
        // label's whole text.
        return eventually([&] { return Testing::labelTexts(controls()).filter(size).size() == 1; })
               && eventually([&] { return Testing::labelTexts(controls()).contains(hint); });
    }

    /// Until quitting could go on.
    void settle()
    {
        bool isSettled = false;
        Library::shared().waitForPending(&controller, [&] { isSettled = true; });
        ASSERT_TRUE(eventually([&] { return isSettled; }));
    }

    // Frames and scrolling are in pixels: 400 by 300 for the area's 200 by 150 points.
    const Testing::ScrollingPage page{{400, 300}, 2000};
};

TEST_F(ScrollCaptureTest, TheControlsFollowTheScrollingAndDoneKeepsThePageOnce)
{
    startScrolling();
    EXPECT_TRUE(controller.views().isEmpty());
    EXPECT_TRUE(shows(u"200 × 0"_s, u"Scroll the page slowly"_s));
    controller.start(ShotMode::area);

    // Going up from 1000 to 925 adds 75 pixels to 300, and 375 pixels are 187.5 points, shown as
    // 187. The frame at 960 lies within what is stitched. The one at 100 ends at 400, short of 925
    // where the picture begins, so it cannot be joined. The one at 800 overlaps again and makes
    // 500 pixels, or 250 points.
    const std::tuple<int, QString, QString> steps[] = {
        {1000, u"200 × 150"_s, u"Scroll the page slowly"_s},
        {925, u"200 × 187"_s, u"Keep scrolling, then press Done"_s},
        {960, u"200 × 187"_s, u"Scroll on in the same direction"_s},
        {100, u"200 × 187"_s, u"Too fast: scroll back a little"_s},
        {800, u"200 × 250"_s, u"Keep scrolling, then press Done"_s},
    };
    for (const auto& [scrolled, size, hint] : steps) {
        screen.sendFrame(page.at(scrolled));
        ASSERT_TRUE(shows(size, hint)) << scrolled;
    }
    EXPECT_TRUE(controller.views().isEmpty()) << "the second command was not dropped";
    EXPECT_TRUE(controller.scrollCapture()->progress().goesUp);
    EXPECT_FALSE(controller.scrollCapture()->progress().preview.isNull());

    // Taken before the click, since controls() finds only visible panels. The key sent to the
    // ended controls must not keep the shot a second time.
    QuietPanel& ended = controls();
    Testing::click(ended, u"Done"_s);
    ended.onKey(QKeyEvent(QEvent::KeyPress, Qt::Key_Return, {}));
    EXPECT_FALSE(controller.isRunning() || screen.isStreaming() || panel(true) || panel(false));
    settle();
    ASSERT_TRUE(edited);
    EXPECT_TRUE(edited->first.image == page.between(800, 1000));
    EXPECT_EQ(edited->first.scale(), 2);
    ASSERT_TRUE(edited->second);
    EXPECT_EQ(edited->second->app, u"Mail"_s);
    EXPECT_EQ(Library::shared().items().size(), 1);
    EXPECT_FALSE(Receipt::panel());
}

TEST_F(ScrollCaptureTest, EachWayOfEndingKeepsOrDropsWhatWasStitched)
{
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(controls().windowHandle(), key, modifiers);
    };
    const std::tuple<const char*, std::function<void()>, bool> endings[] = {
        {"Return", [&] { press(Qt::Key_Return); }, true},
        {"Enter", [&] { press(Qt::Key_Enter, Qt::KeypadModifier); }, true},
        {"Esc", [&] { press(Qt::Key_Escape); }, false},
        {"Cancel", [&] { Testing::click(controls(), u"Cancel"_s); }, false},
        {"the stream stops", [&] { screen.endStream(); }, true},
        {"quitting", [&] { controller.finishOrClose(); }, true},
    };
    for (const auto& [name, end, keeps] : endings) {
        SCOPED_TRACE(name);
        // A shot left from the round before would make Esc and Cancel look as if they had kept
        // one.
        edited.reset();
        startScrolling();
        screen.sendFrame(page.at(0));
        screen.sendFrame(page.at(90));
        ASSERT_TRUE(shows(u"200 × 195"_s, u"Keep scrolling, then press Done"_s));
        end();
        EXPECT_FALSE(controller.isRunning() || screen.isStreaming());
        settle();
        EXPECT_EQ(edited.has_value(), keeps);
        EXPECT_TRUE(!edited || edited->first.image == page.between(0, 90));
        EXPECT_FALSE(Receipt::panel());
    }
}

TEST_F(ScrollCaptureTest, OnlyTheNewestTwoFramesWaitAndAStreamThatStopsLeavesThemToBeStitched)
{
    startScrolling();
    QSemaphore gate;
    // Holds up the stitching, so that the frames sent next pile up until the gate is released.
    StitchWorker::queue().start([&gate] { gate.acquire(); });
    screen.sendFrame(page.at(0));
    QCoreApplication::processEvents();
    // The first of these would make the picture the longest.
    for (const int scrolled : {150, 40, 80})
        screen.sendFrame(page.at(scrolled));
    screen.endStream();
    EXPECT_TRUE(controller.isRunning());
    gate.release();
    EXPECT_TRUE(eventually([&] { return !controller.isRunning(); }));
    settle();
    // Frames 0, 40 and 80 give the rows from 0 to 380. Had 150 not been pushed out by the two
    // after it, they would reach to 450.
    EXPECT_TRUE(edited && edited->first.image == page.between(0, 80));
}

TEST_F(ScrollCaptureTest, WithoutAHistoryDoneStillOpensTheShot)
{
    Prefs::shared().setHistoryLimit(0);
    startScrolling();
    screen.sendFrame(page.at(0));
    ASSERT_TRUE(shows(u"200 × 150"_s, u"Scroll the page slowly"_s));
    Testing::click(controls(), u"Done"_s);
    settle();
    ASSERT_TRUE(edited);
    EXPECT_TRUE(edited->first.image == page.at(0));
    EXPECT_FALSE(edited->second);
    EXPECT_TRUE(Library::shared().items().empty());
}

TEST_F(ScrollCaptureTest, AtTheLongestShotTheStreamStopsAndTheCaptureWaitsForDone)
{
    startScrolling();
    // One row more than the 30,000 allowed, so a single frame reaches the limit and loses its last
    // row. At scale 2 that is 15,000 points.
    const Testing::ScrollingPage tall({200, 30'001}, 0);
    screen.sendFrame(tall.at(0));
    ASSERT_TRUE(shows(u"200 × 15000"_s, u"This is the longest possible shot"_s));
    EXPECT_FALSE(screen.isStreaming());

    Testing::click(controls(), u"Done"_s);
    settle();
    EXPECT_TRUE(edited && edited->first.image == tall.at(0).copy(0, 0, 200, 30'000));
}

TEST_F(ScrollCaptureTest, AStreamThatStartsLateIsStoppedAndOneThatFailsIsReportedHoweverTheCaptureEnded)
{
    const Testing::ExpectedWarnings log;
    const struct {
        const char* button; ///< Pressed while the stream is starting.
        std::error_code failure;
        bool saysNothingCaptured;
    } cases[] = {
        {"Done", {}, true},
        {"Cancel", {}, false},
        {"Cancel", Platform::CaptureError::noDisplay, false},
        {"Done", Platform::CaptureError::noDisplay, false},
        {nullptr, Platform::CaptureError::noDisplay, false},
    };
    // Runs on over all the cases, as the log keeps earlier warnings: each failure adds one,
    // whichever button was pressed.
    qsizetype reports = 0;
    for (const auto& [button, failure, saysNothingCaptured] : cases) {
        SCOPED_TRACE(button ? button : "none");
        screen.error = {};
        screen.hangs = false;
        start(ShotMode::scroll);
        // Set only now, so that just the start of the stream, which the drag brings about, stays
        // unanswered until answer().
        screen.hangs = true;
        drag({100, 100}, {300, 250});
        if (button) {
            Testing::click(controls(), QString::fromLatin1(button));
            EXPECT_FALSE(controller.isRunning() || panel(true) || panel(false));
            EXPECT_TRUE(screen.isStreaming()) << "it was stopped before it had started";
        }
        screen.error = failure;
        screen.answer();
        settle();
        EXPECT_FALSE(controller.isRunning() || panel(true) || panel(false) || edited);
        EXPECT_TRUE(eventually([&] { return !screen.isStreaming(); }));
        EXPECT_EQ(card().contains(nothingCaptured), saysNothingCaptured);
        reports += failure ? 1 : 0;
        EXPECT_EQ(log.messages().size(), reports);
        Receipt::dismiss();
        // A card still on the screen could be taken for the controls in the next round.
        ASSERT_TRUE(eventually([] { return !panel(true); })) << "the card is gone";
    }
}

TEST_F(ScrollCaptureTest, TheControlsLieBesideTheAreaWhereThereIsRoomAndAlwaysOnTheDisplay)
{
    const QRectF display(1000, 200, 800, 600);
    const auto place = [&](const QRect& area) {
        const ScrollPanels panels(area, display, {});
        EXPECT_EQ(panel(false)->frame(), area.adjusted(-5, -5, 5, 5));
        // The right edge of a QRectF is x + width, that of a QRect one less; the corners below
        // count on the former.
        return QRectF(controls().frame());
    };
    EXPECT_EQ(place({1100, 300, 200, 100}).topLeft(), QPointF(1314, 300));
    // Only 50 points are free on the right, so the controls go to the left, 14 from the area.
    // Their top is held 10 inside the display, at 210 instead of 200.
    EXPECT_EQ(place({1500, 200, 250, 100}).topRight(), QPointF(1486, 210));
    // With 50 points on either side there is no room beside the area, so the controls lie over it,
    // 10 in from the display's corner at (1800, 800).
    EXPECT_EQ(place({1050, 700, 700, 100}).bottomRight(), QPointF(1790, 790));
}

} // namespace
} // namespace Glimra
