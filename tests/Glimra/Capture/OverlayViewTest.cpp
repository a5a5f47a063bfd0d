/*
 * Drives the overlay with mouse and keys through OverlayFixture and checks what selecting,
 * reshaping, marking and copying leave behind in the view, its model, the preferences and the
 * receipt card. Points given to the input helpers are those of a display's window, and the first
 * display's still has two pixels to a point. Tests that need a late answer set screen.hangs, act
 * in the meantime and then call screen.answer(), followed by processEvents() so that the answer is
 * handled before they look.
 */
#include "Glimra/Capture/Overlay/LoupeView.h"
#include "Glimra/Common/Look.h"
#include "Glimra/Common/Widgets/MainButton.h"
#include "Glimra/Marking/Controls/ReadingChip.h"
#include "OverlayFixture.h"
#include "tests/support/Warnings.h"

#include <QClipboard>
#include <QPainter>

namespace Glimra {
namespace {

using namespace std::chrono_literals;
using Testing::button;
using Testing::click;
using Testing::eventually;

using OverlayViewTest = OverlayFixture;

TEST_F(OverlayViewTest, ADragSelectsWhatIsOnItsDisplayFromFourPointsOn)
{
    // Four points each way is the least: (14, 13) is only three down and selects nothing. The last
    // drag leaves the display at the right and the top and is cut to 100 x 50 at its edges.
    const std::tuple<QPoint, QPoint, std::optional<Rect>> cases[] = {
        {{10, 10}, {14, 14}, Rect(10, 10, 4, 4)},
        {{10, 10}, {14, 13}, std::nullopt},
        {{700, 50}, {1700, -20}, Rect(700, 0, 100, 50)},
    };
    for (const auto& [from, to, selection] : cases) {
        start();
        {
            // QTest warns of a pointer beyond the window, which is the case being tried.
            const Testing::ExpectedWarnings beyondTheWindow;
            drag(from, to);
        }
        EXPECT_EQ(view().selection(), selection);
        EXPECT_EQ(view().isMarking(), selection.has_value());
        EXPECT_EQ(button(view(), u"cancel"_s) == nullptr, selection.has_value());
        controller.close();
    }
    EXPECT_EQ(Prefs::shared().lastArea(1), Rect(700, 0, 100, 50));
}

TEST_F(OverlayViewTest, SpaceMovesTheRectangleForAsLongAsItIsHeld)
{
    start();
    press({10, 10});
    move({110, 60});
    QTest::keyPress(window(), Qt::Key_Space);
    move({130, 70});
    // Taken for a real release, this would end the moving, and the next move would stretch the
    // rectangle to 120 x 60 instead of shifting it by (20, 10).
    repeat(Qt::Key_Space);
    move({150, 80});
    EXPECT_EQ(view().selection(), Rect(50, 30, 100, 50));

    move({-200, 80});
    EXPECT_FALSE(view().selection());
    move({150, 80});
    QTest::keyRelease(window(), Qt::Key_Space);
    // The arrow moves the pointer ten points down in mid drag, so the free corner goes from (150,
    // 80) to (150, 90).
    key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view().selection(), Rect(50, 30, 100, 60));
    release({150, 90});
}

TEST_F(OverlayViewTest, HandlesAndArrowsReshapeTheSelectionButNeverToNothing)
{
    startWithAMark();
    // Five points beyond the edge still take hold of it, and the edge then goes to the pointer
    // itself. At 101 the width would be 1, so the last good one, 250, stays.
    press({405, 150});
    move({350, 150});
    EXPECT_FALSE(button(view(), u"Copy"_s));
    move({101, 150});
    release({101, 150});
    EXPECT_EQ(view().selection(), Rect(100, 100, 250, 200));
    EXPECT_TRUE(button(view(), u"Copy"_s));

    // The corner is pulled past its opposite at (100, 100), which stays put, so the result runs
    // from (50, 60) to (100, 100).
    drag({347, 297}, {50, 60});
    EXPECT_EQ(view().selection(), Rect(50, 60, 50, 40));
    view().model()->setSelectedID(std::nullopt);
    // With Alt the right edge moves: the width goes from 50 by tens to 10, then to 4, where it
    // stops. Without Alt the whole rectangle goes up by tens from 60 to 0, and the seventh step
    // leaves its height alone.
    for (int step = 0; step < 7; ++step) {
        key(Qt::Key_Left, Qt::ShiftModifier | Qt::AltModifier);
        key(Qt::Key_Up, Qt::ShiftModifier);
    }
    EXPECT_EQ(view().selection(), Rect(50, 0, 4, 40));
    EXPECT_EQ(view().model()->state().crop, view().selection());
    EXPECT_EQ(Prefs::shared().lastArea(1), view().selection());
}

TEST_F(OverlayViewTest, EscUndoesOneThingAtATimeAndAHeldKeyNothingMore)
{
    startWithAMark();
    view().model()->setSelectedID(view().model()->state().annotations[0].id);
    click(view(), u"More"_s);
    key(Qt::Key_Escape);
    EXPECT_FALSE(button(view(), u"Pin"_s));
    EXPECT_TRUE(view().model()->selectedID());
    key(Qt::Key_Escape);
    EXPECT_FALSE(view().model()->selectedID());
    // With marks to lose, this press only asks; the held key that follows must not count as the
    // second one.
    key(Qt::Key_Escape);
    repeat(Qt::Key_Escape);
    ASSERT_TRUE(controller.isRunning());
    EXPECT_EQ(view().findChild<ReadingChip*>()->accessibleDescription(), u"Esc again closes without the shot"_s);
    QTest::mouseClick(window(1), Qt::RightButton, {}, {5, 5});
    EXPECT_FALSE(controller.isRunning());
}

TEST_F(OverlayViewTest, ReturnSelectsThenCopiesButNotWhenHeldOrInMidDrag)
{
    start();
    key(Qt::Key_Return);
    repeat(Qt::Key_Return);
    press({150, 150});
    key(Qt::Key_Return);
    release({150, 150});
    ASSERT_TRUE(controller.isRunning());
    EXPECT_EQ(beeps.count(), 1);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_TRUE(eventually([] { return Receipt::panel(); }));
    EXPECT_THAT(card(), testing::IsSupersetOf({u"Copied"_s, u"800 × 600"_s}));
}

TEST_F(OverlayViewTest, TheKeysThatTheStripNamesAreTheKeysThatWork)
{
    // The hint of each button, and what its key is to do.
    const std::pair<QString, std::function<bool()>> buttons[] = {
        {u"Undo"_s, [this] { return controller.isRunning() && !view().hasMarks(); }},
        {u"Copy"_s, [] { return card().contains(u"Copied"_s); }},
        {u"Save"_s, [] { return card().contains(u"Saved"_s); }},
    };
    for (const auto& [name, happened] : buttons) {
        startWithAMark();
        const QAbstractButton* found = button(view(), name);
        ASSERT_TRUE(found) << name.toStdString();
        const auto* mainButton = qobject_cast<const MainButton*>(found);
        const QString hint = mainButton ? mainButton->key() : found->toolTip();
        // The return sign is no key name that QKeySequence reads, so it is mapped by hand.
        const QKeyCombination named = hint == u"⏎"_s ? QKeyCombination(Qt::Key_Return)
                                                     : QKeySequence::fromString(hint, QKeySequence::PortableText)[0];
        ASSERT_NE(named.toCombined(), 0) << hint.toStdString();
        key(named.key(), named.keyboardModifiers());
        EXPECT_TRUE(eventually(happened)) << (name + u": "_s + hint).toStdString();
        controller.close();
        Receipt::dismiss();
    }
}

TEST_F(OverlayViewTest, KeysPickModesMoveThePointerAndCopyTheColourUnderIt)
{
    screen.displayStills[0].image.setPixel(60, 62, 0xFF123456);
    start(ShotMode::text);
    // Space goes to the window mode and from there to the area mode; 6 leaves the mode as it is.
    const std::pair<Qt::Key, ShotMode> steps[] = {
        {Qt::Key_Space, ShotMode::window}, {Qt::Key_3, ShotMode::scroll},   {Qt::Key_6, ShotMode::scroll},
        {Qt::Key_2, ShotMode::window},     {Qt::Key_Space, ShotMode::area},
    };
    for (const auto& [pressed, mode] : steps) {
        key(pressed);
        EXPECT_EQ(view().mode(), mode);
    }
    // (20, 30) goes ten right and one down to (30, 31), which is pixel (60, 62) at two pixels to a
    // point.
    move({20, 30});
    key(Qt::Key_Right, Qt::ShiftModifier);
    key(Qt::Key_Down);
    key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(controller.isRunning());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"#123456"_s);
}

TEST_F(OverlayViewTest, APointerAWholePixelOffTheStillHasNoColourToCopy)
{
    // At scale 2: half a point is one pixel, a quarter point less than one, which still reads the first column.
    for (const auto& [pointer, hasColour] : {std::pair(Fennimor::Point(-0.5, 10), false),
                                             {Fennimor::Point(10, -0.5), false},
                                             {Fennimor::Point(-0.25, 10), true},
                                             {Fennimor::Point(10, -0.25), true}}) {
        start();
        // Called directly because the fixture's move() takes whole points.
        view().movePointer(pointer);
        key(Qt::Key_C, Qt::ControlModifier);
        // Copying ends the capture, so one still running had no colour to copy.
        EXPECT_EQ(controller.isRunning(), !hasColour) << pointer.x << ", " << pointer.y;
        controller.close();
    }
}

TEST_F(OverlayViewTest, TheLoupeFollowsTheColourToolEvenWhenItIsPickedByKey)
{
    start();
    drag({100, 100}, {400, 300});
    move({200, 200});
    const auto* loupe = view().findChild<LoupeView*>();
    ASSERT_TRUE(loupe);
    for (const auto& [letter, shows] : {std::pair(Qt::Key_I, true), {Qt::Key_A, false}, {Qt::Key_I, true}}) {
        key(letter);
        EXPECT_EQ(loupe->isVisible(), shows) << letter;
    }
}

TEST_F(OverlayViewTest, OnlyTheWindowUnderThePointerOrTheSelectionIsClear)
{
    // A clear spot shows the still's plain grey; the shade changes it.
    const auto isClear = [this](QPoint point) {
        return view().grab({point, QSize(1, 1)}).toImage().pixelColor(0, 0) == Qt::gray;
    };
    start(ShotMode::window);
    // (250, 200) lies in both windows, and only the front one is cleared: (120, 120) is in the
    // first alone, (450, 200) in the second alone.
    move({250, 200});
    EXPECT_TRUE(isClear({120, 120}));
    EXPECT_FALSE(isClear({450, 200}));
    key(Qt::Key_1);
    EXPECT_FALSE(isClear({120, 120}));
    press({400, 100});
    move({500, 210});
    EXPECT_TRUE(isClear({450, 200}));
    EXPECT_FALSE(isClear({505, 200}));
    release({500, 210});
}

TEST_F(OverlayViewTest, ARetakeReplacesTheWindowUnlessItFailsOrMarksWouldBeLost)
{
    const Testing::ExpectedWarnings log;
    const auto width = [this] { return view().model()->document().size().width; };
    const auto retake = [this](const std::function<void()>& meanwhile) {
        click(view(), u"More"_s);
        click(view(), u"Shadow"_s);
        meanwhile();
        screen.answer();
        QCoreApplication::processEvents();
    };
    start(ShotMode::window);
    drag({110, 110}, {110, 110});
    ASSERT_TRUE(eventually([&] { return view().isMarking(); }));
    EXPECT_EQ(width(), 240);

    screen.hangs = true;
    retake([] {});
    EXPECT_EQ(width(), 200);
    retake([&] { screen.error = Platform::CaptureError::windowGone; });
    EXPECT_THAT(card(), testing::ElementsAre(u"The window has closed. Try again."_s));
    EXPECT_EQ(width(), 200);
    screen.error = {};
    // The third click then asks for the shadow again. Had that retake been let through, the width
    // would be 240, so 200 shows that it gave way to the new mark.
    Prefs::shared().setWindowShadow(false);
    retake([&] { view().model()->hide({{10, 10, 50, 50}}); });
    EXPECT_EQ(width(), 200);
    EXPECT_TRUE(view().hasMarks());
}

TEST_F(OverlayViewTest, AWindowThatComesTooLateIsDroppedAndSoIsItsError)
{
    for (const bool closes : {true, false}) {
        screen.hangs = false;
        screen.error = {};
        start();
        // Only now, as start() needs the display stills to arrive before it returns.
        screen.hangs = true;
        drag({110, 110}, {110, 110});
        if (closes) {
            key(Qt::Key_Escape);
        } else {
            // Clicks meanwhile change nothing, the right button's neither.
            QTest::mouseClick(window(), Qt::RightButton, {}, {300, 300});
            ASSERT_TRUE(controller.isRunning());
            drag({10, 10}, {100, 100}, 1);
        }
        screen.error = Platform::CaptureError::windowGone;
        screen.answer();
        QCoreApplication::processEvents();
        EXPECT_EQ(controller.isRunning(), !closes);
        EXPECT_FALSE(Receipt::panel());
    }
}

TEST_F(OverlayViewTest, SensitiveTextInTheSelectionIsOfferedForHiding)
{
    QPainter painter(&screen.displayStills[0].image);
    painter.setFont(Look::font(32));
    // Baselines at pixels 280 and 900 are points 140 and 450; the selection ends at 300, so just
    // the first address counts.
    painter.drawText(240, 280, u"Write to anna@example.org"_s);
    painter.drawText(240, 900, u"Not to bert@example.org"_s);
    painter.end();

    start();
    drag({100, 100}, {400, 300});
    clock.advance(250ms);
    ASSERT_TRUE(eventually([&] { return button(view(), u"Hide 1"_s); }));
    click(view(), u"More"_s);
    EXPECT_FALSE(button(view(), u"Hide 1"_s));
    key(Qt::Key_O);
    click(view(), u"Hide 1"_s);
    EXPECT_FALSE(button(view(), u"Hide 1"_s));
    // (250, 135) is in points of the display, just above the baseline at 140.
    EXPECT_TRUE(view().model()->pixelCoverRects().at(0).contains(Fennimor::Point(250, 135)));
    EXPECT_EQ(rememberedTool(), Tool::oval);
}

} // namespace
} // namespace Glimra
