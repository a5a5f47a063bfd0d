#include "Glimra/Common/Look.h"
#include "OverlayFixture.h"
#include "Platform/SessionEvents.h"
#include "tests/support/Warnings.h"
#include "tests/support/WindowBuffer.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <functional>
#include <map>

namespace Glimra {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Testing::eventually;

class OverlayControllerTest : public OverlayFixture {
protected:
    static qsizetype windowsOnScreen()
    {
        return std::ranges::count_if(QGuiApplication::topLevelWindows(), &QWindow::isVisible);
    }

    /// Returns when the overlay has noticed.
    void stealFocus()
    {
        const auto& panel = static_cast<OverlayPanel&>(*view().window());
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        thief.show();
        thief.activateWindow();
        ASSERT_TRUE(eventually([&] { return !panel.hasKeys(); }));
    }

    void expectEachStillShadedIntoItsPanelBeforeItShows();

    /// Starts a capture whose still is late, and returns the first display's curtain once the curtains are up.
    QPointer<QWindow> startBehindCurtains()
    {
        screen.hangs = true;
        controller.start(ShotMode::area);
        clock.advance(100ms);
        const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
        const auto curtain = std::ranges::find_if(windows, [&](const QWindow* window) {
            return window->inherits("Glimra::Curtain") && window->isVisible()
                   && window->geometry().topLeft() == screen.displays().first().frame.topLeft().toPoint();
        });
        return curtain == windows.end() ? nullptr : *curtain;
    }

    QWidget thief;
};

/// Counts the paints of overlay views that cover all of the view.
class WholePaints final : public QObject {
public:
    WholePaints() { QCoreApplication::instance()->installEventFilter(this); }

    int count = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto* view = qobject_cast<OverlayView*>(watched);
        if (view && event->type() == QEvent::Paint
            && (QRegion(view->rect()) - static_cast<QPaintEvent*>(event)->region()).isEmpty())
            ++count;
        return false;
    }
};

/// Counts the paints of any widget.
class Paints final : public QObject {
public:
    Paints() { QCoreApplication::instance()->installEventFilter(this); }

    int count = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        count += event->type() == QEvent::Paint && watched->isWidgetType() ? 1 : 0;
        return false;
    }
};

// At 4K each whole frame holds the GUI thread for some 10 ms while the user may already be typing: showing the panel,
// giving it the keys and the focus to the view each asked for one more.
TEST_F(OverlayControllerTest, EachOverlayIsPaintedWholeOnceAsItShowsAndTakesTheKeys)
{
    const WholePaints paints;
    controller.start(ShotMode::area);
    ASSERT_TRUE(eventually([this] { return !controller.views().isEmpty(); }));
    ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
    ASSERT_TRUE(eventually([this] { return view().hasFocus(); }));
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();

    EXPECT_EQ(paints.count, controller.views().size());
}

// Curtains come when the still is already late, and the overlay waits behind whatever they hold the GUI thread for: at
// 7680x2160 a buffer of the whole display, painted and sent, took some 150 ms.
TEST_F(OverlayControllerTest, ALateStillShadesEachDisplayWithAWindowThatTheProgramNeverPaints)
{
    const Paints paints;
    screen.hangs = true;
    controller.start(ShotMode::area);
    clock.advance(100ms);

    QList<QRect> covered;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (window->isVisible())
            covered << window->geometry();
    }
    QList<QRect> displays;
    for (const Platform::Display& display : screen.displays())
        displays << display.frame.toAlignedRect();
    EXPECT_THAT(covered, testing::UnorderedElementsAreArray(displays));
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible()) {
            EXPECT_EQ(Testing::windowBuffer(*widget), nullptr) << widget->metaObject()->className();
        }
    }

    screen.answer();
    ASSERT_TRUE(eventually([this] { return !controller.views().isEmpty(); }));
    clock.advance(100ms);
    EXPECT_EQ(windowsOnScreen(), controller.views().size());
}

// The screen dims as the curtains come, and a user may begin to drag then: the drag selects on the overlay that shows
// meanwhile, as far as it has come by then, as it would have there, and the curtains wait for its end.
TEST_F(OverlayControllerTest, ADragBegunOnACurtainSelectsOnTheOverlayThatComesMeanwhile)
{
    start();
    drag({100, 80}, {300, 200});
    const std::optional<Rect> selected = view().selection();
    ASSERT_TRUE(selected);
    controller.close();

    // How much of the press, the move and the release comes before the overlay.
    for (int before = 1; before <= 3; ++before) {
        const QPointer<QWindow> pressed = startBehindCurtains();
        ASSERT_TRUE(pressed);
        const std::array<std::function<void()>, 3> steps{
            [&] { QTest::mousePress(pressed, Qt::LeftButton, {}, {100, 80}); },
            [&] { QTest::mouseMove(pressed, {300, 200}); },
            [&] { QTest::mouseRelease(pressed, Qt::LeftButton, {}, {300, 200}); }};
        for (int step = 0; step < before; ++step)
            steps.at(step)();
        screen.answer();
        ASSERT_TRUE(eventually([this] { return !controller.views().isEmpty(); })) << before;
        // The curtains' time is up, but the button may still be down.
        clock.advance(100ms);
        QCoreApplication::processEvents();
        ASSERT_EQ(pressed && pressed->isVisible(), before < 3) << before;
        for (int step = before; step < 3; ++step)
            steps.at(step)();
        EXPECT_TRUE(eventually([&] { return view().selection() == selected; })) << before;
        EXPECT_TRUE(eventually([&] { return windowsOnScreen() == controller.views().size(); })) << before;
        controller.close();
    }
}

// A busy program reads a press on a curtain only after the curtains' time ran out. The server meanwhile gives the rest
// of the drag to the overlay, the window under the pointer once the curtain is gone.
TEST_F(OverlayControllerTest, APressReadOnlyAfterTheCurtainsWentStillBeginsTheDragOnTheOverlay)
{
    start();
    drag({100, 80}, {300, 200});
    const std::optional<Rect> selected = view().selection();
    ASSERT_TRUE(selected);
    controller.close();

    const QPointer<QWindow> pressed = startBehindCurtains();
    ASSERT_TRUE(pressed);
    screen.answer();
    ASSERT_TRUE(eventually([this] { return !controller.views().isEmpty(); }));

    const QPoint from(100, 80);
    const QPoint to(300, 200);
    QCoreApplication::postEvent(pressed, new QMouseEvent(QEvent::MouseButtonPress, from, pressed->mapToGlobal(from),
                                                         Qt::LeftButton, Qt::LeftButton, {}));
    clock.advance(100ms);
    QCoreApplication::processEvents();
    EXPECT_FALSE(pressed && pressed->isVisible());
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseMove, Qt::MouseButtons(Qt::LeftButton)},
                                        std::pair{QEvent::MouseButtonRelease, Qt::MouseButtons()}}) {
        QMouseEvent event(type, to, window()->mapToGlobal(to),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
        QGuiApplication::sendEvent(window(), &event);
    }
    EXPECT_TRUE(eventually([&] { return view().selection() == selected; }));
    EXPECT_EQ(windowsOnScreen(), controller.views().size());
}

// The user waits for the first frame: each still goes shaded into its hidden panel's buffer as it is read, on the
// capture's threads, whole or band by band, and what the panel then paints itself (a window picked under the pointer,
// unshaded) leaves the pixels of a whole paint on the GUI thread.
void OverlayControllerTest::expectEachStillShadedIntoItsPanelBeforeItShows()
{
    screen.displayStills = {};
    for (const Platform::Display& display : Platform::displays()) {
        Platform::DisplayStill still = Testing::FakeScreenCapture::greyStill(display);
        QRandomGenerator random(int(display.id));
        for (int y = 0; y < still.image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(still.image.scanLine(y));
            std::generate_n(row, still.image.width(), [&] { return random.generate() | 0xff000000; });
        }
        screen.displayStills.append(still);
    }
    ASSERT_EQ(screen.displayStills.first().scale, 1);
    screen.windowsOnScreen = {{7, u"Ledger"_s, u"Invoice"_s, {100, 100, 200, 150}}};
    QCursor::setPos(150, 150);

    struct AtShow final : QObject {
        std::map<const QWidget*, QImage> buffers;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (auto* panel = qobject_cast<OverlayPanel*>(watched); panel && event->type() == QEvent::Show)
                buffers[panel] = Testing::windowBuffer(*panel)->copy();
            return false;
        }
    } atShow;
    QCoreApplication::instance()->installEventFilter(&atShow);
    controller.start(ShotMode::window);
    ASSERT_TRUE(eventually([this] { return !controller.views().isEmpty() && view().hasFocus(); }));
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();

    for (qsizetype index = 0; index < controller.views().size(); ++index) {
        OverlayView& each = view(int(index));
        auto& panel = *each.window();
        const QImage& still = each.still().image;
        QImage shaded = still.copy();
        QPainter(&shaded).fillRect(shaded.rect(), Look::shade());
        ASSERT_TRUE(atShow.buffers.contains(&panel));
        EXPECT_TRUE(atShow.buffers[&panel].copy(still.rect()) == shaded) << index;

        const QImage first = Testing::windowBuffer(panel)->copy();
        panel.repaint();
        EXPECT_TRUE(*Testing::windowBuffer(panel) == first) << index;
    }
}

TEST_F(OverlayControllerTest, EachStillIsShadedIntoItsPanelBeforeThePanelShowsAndLooksAsIfPaintedThere)
{
    expectEachStillShadedIntoItsPanelBeforeItShows();
}

TEST_F(OverlayControllerTest, EachStillShadedBandByBandLooksAsIfPaintedWhole)
{
    screen.rowsPerBand = 97; // The last band is shorter.
    expectEachStillShadedIntoItsPanelBeforeItShows();
}

TEST_F(OverlayControllerTest, SlowStillsBringCurtainsAndAreGivenUpAfterEightSeconds)
{
    screen.hangs = true;
    controller.start(ShotMode::area);
    clock.advance(7999ms);
    EXPECT_EQ(windowsOnScreen(), 2);
    controller.start(ShotMode::area);
    clock.advance(1ms);
    EXPECT_FALSE(controller.isRunning());
    EXPECT_THAT(card(), ElementsAre(u"That did not work. Try again."_s));
    EXPECT_EQ(windowsOnScreen(), 1);

    screen.answer();
    QCoreApplication::processEvents();
    EXPECT_FALSE(controller.isRunning());
    screen.hangs = false;
    start();
    clock.advance(1min);
    EXPECT_TRUE(controller.isRunning());
}

TEST_F(OverlayControllerTest, IdlenessIsFiveMinutesWithoutACaptureRunning)
{
    const QSignalSpy idle(&controller, &OverlayController::idle);
    start();
    // Not while a capture runs: the wait starts again when it closes.
    clock.advance(5min);
    EXPECT_EQ(idle.count(), 0);
    key(Qt::Key_Escape);
    ASSERT_FALSE(controller.isRunning());
    clock.advance(4min + 59s);
    EXPECT_EQ(idle.count(), 0);
    EXPECT_EQ(screen.rests, 0);
    clock.advance(1s);
    EXPECT_EQ(idle.count(), 1);
    EXPECT_EQ(screen.rests, 1);
}

// At 4K the buffer that each overlay paints into holds 32 MiB, which nothing needs between captures that come seldom.
TEST_F(OverlayControllerTest, IdlenessGivesBackTheOverlaysBuffersAndTheNextOverlayLooksAsBefore)
{
    const auto settled = [this] {
        ASSERT_TRUE(eventually([this] { return view().hasFocus(); }));
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
    };
    start();
    settled();
    QList<OverlayPanel*> panels;
    QList<QImage> warm;
    for (OverlayView* view : controller.views()) {
        panels << static_cast<OverlayPanel*>(view->window());
        ASSERT_NE(Testing::windowBuffer(*panels.last()), nullptr);
        ASSERT_GT(Testing::residency(*panels.last()).resident, 0U);
        warm << Testing::windowBuffer(*panels.last())->copy();
    }
    key(Qt::Key_Escape);
    clock.advance(5min);

    for (OverlayPanel* panel : panels)
        EXPECT_EQ(Testing::residency(*panel).resident, 0U);
    start();
    settled();
    for (qsizetype index = 0; index < panels.size(); ++index)
        EXPECT_TRUE(eventually([&] { return *Testing::windowBuffer(*panels[index]) == warm[index]; })) << index;
}

TEST_F(OverlayControllerTest, AFailureIsReportedUnlessThePermissionIsWhatIsMissing)
{
    const Testing::ExpectedWarnings log;
    const QSignalSpy missing(&controller, &OverlayController::permissionMissing);
    screen.error = Platform::CaptureError::noDisplay;
    controller.start(ShotMode::area);
    screen.permitted = false;
    ASSERT_TRUE(eventually([&] { return !controller.isRunning(); }));
    controller.start(ShotMode::area);
    EXPECT_EQ(missing.count(), 2);
    EXPECT_FALSE(Receipt::panel());

    screen.permitted = true;
    controller.start(ShotMode::area);
    ASSERT_TRUE(eventually([&] { return !controller.isRunning(); }));
    EXPECT_THAT(card(), ElementsAre(u"That did not work. Try again."_s));
}

TEST_F(OverlayControllerTest, WholeScreenAndSameAreaGoToTheDisplayUnderThePointer)
{
    QCursor::setPos(1700, 100);
    start(OverlayController::WholeScreen{});
    EXPECT_EQ(view(1).selection(), Rect(0, 0, 400, 300));
    drag({10, 10}, {200, 200});
    EXPECT_FALSE(view(0).selection());
    key(Qt::Key_Escape);
    ASSERT_FALSE(controller.isRunning());

    const std::pair<Rect, std::optional<Rect>> storedAndSelected[] = {
        {{300, 200, 500, 500}, Rect(300, 200, 100, 100)},
        {{398, 0, 50, 50}, std::nullopt},
        {{900, 900, 50, 50}, std::nullopt},
    };
    for (const auto& [stored, selected] : storedAndSelected) {
        Prefs::shared().setLastArea(stored, 2);
        start(OverlayController::LastArea{});
        EXPECT_EQ(view(1).selection(), selected);
        controller.close();
    }
    EXPECT_EQ(beeps.count(), 2);
}

TEST_F(OverlayControllerTest, AShotIsNamedAfterItsWindowOrTheFrontApplication)
{
    const QSignalSpy taken(&controller, &OverlayController::shotTaken);
    const std::tuple<QPoint, QPoint, QString> cases[] = {
        {{110, 110}, {110, 110}, u"Invoice"_s},
        {{110, 110}, {250, 200}, u"Inbox"_s},
        {{110, 110}, {150, 200}, u"Mail"_s},
    };
    for (const auto& [from, to, title] : cases) {
        edited.reset();
        start();
        drag(from, to);
        ASSERT_TRUE(eventually([&] { return view().isMarking(); }));
        Testing::click(view(), u"More"_s);
        Testing::click(view(), u"Open in editor"_s);
        EXPECT_FALSE(controller.isRunning());
        ASSERT_TRUE(eventually([&] { return edited.has_value(); }));
        ASSERT_TRUE(edited->second);
        EXPECT_EQ(edited->second->title, title);
    }
    EXPECT_EQ(taken.count(), 3);
    EXPECT_TRUE(Prefs::shared().firstRunDone());
}

TEST_F(OverlayControllerTest, ADisturbanceSendsMarkedWorkToTheEditorEvenInMidDrag)
{
    const std::function<void()> disturbances[] = {
        [] { emit Platform::SessionEvents::shared().interrupted(Platform::SessionEvents::Reason::sleep); },
        [this] { screen.loseDisplay(screen.displayStills.last().displayID); },
    };
    for (const auto& disturb : disturbances) {
        edited.reset();
        startWithAMark();
        emit screen.displaysChanged();
        ASSERT_TRUE(controller.isRunning());
        QWindow* overlay = window();
        press({300, 250});
        disturb();
        QTest::mouseRelease(overlay, Qt::LeftButton);
        EXPECT_FALSE(controller.isRunning());
        ASSERT_TRUE(eventually([&] { return edited.has_value(); }));
        EXPECT_EQ(edited->first.state.annotations.size(), 1);
    }

    start(OverlayController::WholeScreen{});
    const QSignalSpy taken(&controller, &OverlayController::shotTaken);
    disturbances[0]();
    EXPECT_FALSE(controller.isRunning());
    EXPECT_EQ(taken.count(), 0);
}

TEST_F(OverlayControllerTest, TheKeysAreTakenBackThreeTimesAndGoToTheTextBeingTyped)
{
    screen.displayStills.removeLast();
    start(OverlayController::WholeScreen{});
    key(Qt::Key_T);
    drag({150, 150}, {150, 150});
    for (int loss = 1; loss <= 3; ++loss) {
        stealFocus();
        clock.advance(200ms);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
        key(Qt::Key_A);
        key(Qt::Key_B);
        key(Qt::Key_Backspace);
    }
    stealFocus();
    clock.advance(200ms);
    EXPECT_FALSE(controller.isRunning());
    ASSERT_TRUE(eventually([&] { return edited.has_value(); }));
    EXPECT_EQ(edited->first.state.annotations.at(0).text, u"aaa"_s);
}

} // namespace
} // namespace Glimra
