/*
 * Drives a real EditorWindow through closing, quitting, placement, commands, keyboard focus and
 * zoom. A close, a quit or a new shot first has to settle what becomes of unsaved marks: the
 * history takes them if it can, and otherwise a prompt asks. The prompt does not block, so the
 * tests act, wait for it, click a button and then wait for the outcome. The history starts
 * switched off, and tests that need it raise the limit before they keep a shot.
 */
#include "Glimra/Editor/EditorWindow.h"

#include "EditorFixture.h"
#include "Fennimor/Marks/DocumentCoding.h"
#include "Fennimor/UuidText.h"
#include "Glimra/Editor/EditorCommands.h"
#include "Glimra/Editor/History/HistoryList.h"
#include "Glimra/Editor/History/SearchField.h"
#include "Glimra/Editor/Stage/CanvasStage.h"
#include "Glimra/Editor/View/EditorColumn.h"
#include "Glimra/Editor/View/EditorView.h"
#include "Glimra/Marking/Canvas/MarkCanvas.h"
#include "Platform/Clipboard.h"
#include "tests/support/Warnings.h"

#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QWheelEvent>

namespace Glimra {
namespace {

using Testing::eventually;

class EditorWindowTest : public EditorFixture {
protected:
    // With the limit at 0 the history takes no marks, so closing a marked shot has something to
    // ask about.
    EditorWindowTest() { Prefs::shared().setHistoryLimit(0); }

    /// A shown window with a marked shot that the history does not hold.
    void showMarked()
    {
        window.show(shot(), std::nullopt);
        window.editor().model()->add(arrow());
        ASSERT_TRUE(window.isVisible());
    }

    /// Waits for the close prompt and answers it.
    void answer(const QString& button)
    {
        // close() returns before the prompt is answered, and the prompt may appear later still,
        // hence the wait. When it never appears, the ASSERT ends this helper and not the test that
        // called it.
        ASSERT_TRUE(eventually([&] { return window.prompt() && window.prompt()->isVisible(); }));
        Testing::click(*window.prompt(), button);
    }

    /// How many marks the history holds for the shot.
    size_t storedMarks(QUuid id) const
    {
        // Reads the file itself, not the library. No file counts as no marks, which is what a shot
        // has before its first successful write.
        QFile marks(history + u'/' + Fennimor::uuidText(id) + u"/marks.json"_s);
        return marks.open(QIODevice::ReadOnly) ? Fennimor::DocumentCoding::decode(marks.readAll())->annotations.size()
                                               : 0;
    }

    Editor& editor() { return window.editor(); }
    CanvasStage& stage() { return window.findChild<EditorView*>()->column()->stage(); }

    EditorWindow window;
};

// Closes an unmarked shot, then a marked one with each of two answers. Cancel keeps the window and
// the marks, and closing without copying drops the model.
TEST_F(EditorWindowTest, ClosingAsksOnlyWhenMarksWouldBeLost)
{
    window.show(shot(), std::nullopt);
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(editor().model());

    showMarked();
    // The close is refused for now, and the answer to the prompt decides whether it is taken up
    // again.
    EXPECT_FALSE(window.close());
    answer(u"Cancel"_s);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(editor().hasUnsavedMarks());

    // Also when it lies minimised, out of sight.
    window.showMinimized();
    window.close();
    answer(u"Close without copying"_s);
    EXPECT_TRUE(eventually([&] { return !window.isVisible(); }));
    EXPECT_FALSE(editor().model());
}

// The first window is only closed, not destroyed, when the second is made. The frame must
// therefore have been stored outside the window by then.
TEST_F(EditorWindowTest, ANewWindowTakesThePlaceAndSizeThatTheLastOneWasLeftAt)
{
    window.show(shot(), std::nullopt);
    // This screen is narrower than the smallest editor would be elsewhere: the place is up and down.
    const QRect frame(window.geometry().left(), 47, window.minimumWidth(), 690);
    window.setGeometry(frame);
    ASSERT_EQ(window.geometry(), frame);
    window.close();

    EditorWindow next;
    next.show(shot(), std::nullopt);
    EXPECT_EQ(next.geometry(), frame);
}

// A remembered frame may no longer suit the screen, so a new window has to be brought within the
// room available.
TEST_F(EditorWindowTest, TheWindowFitsItsScreenWhereverItWasLeft)
{
    const QRect room = window.screen()->availableGeometry();
    // In the last row the window starts 300 from the right edge and 200 from the bottom but is 900
    // by 700, so about 600 of its width and 500 of its height hang over. The first row has to stay
    // first, because a closed window leaves a frame behind.
    const struct {
        const char* left;
        std::optional<QRect> frame;
    } cases[] = {
        {"nowhere yet", std::nullopt},
        {"larger than the screen", QRect(-40, -30, room.width() + 600, room.height() + 400)},
        {"half off the screen", QRect(room.right() - 300, room.bottom() - 200, 900, 700)},
    };
    for (const auto& [left, frame] : cases) {
        SCOPED_TRACE(left);
        if (frame) {
            window.show(shot(), std::nullopt);
            window.setGeometry(*frame);
            // The window system may apply a frame late, and closing earlier would leave another
            // one to be remembered.
            ASSERT_TRUE(eventually([&] { return window.geometry() == *frame; }));
            window.close();
        }
        EditorWindow next;
        next.show(shot(), std::nullopt);
        // Once it has its frame.
        EXPECT_TRUE(eventually([&] { return room.contains(next.frameGeometry()); }))
            << testing::PrintToString(next.frameGeometry());
        // The smallest size has to fit as well, or the window could not be kept within the screen.
        EXPECT_TRUE(room.contains(QRect(room.topLeft(), next.minimumSize())));
        next.close();
    }
}

// The first attempt meets a clipboard that refuses, so the window stays with its marks. The second
// is an ordinary copy, after which the window goes.
TEST_F(EditorWindowTest, CopyAndCloseClosesOnlyOnceTheShotIsOnTheClipboard)
{
    showMarked();
    {
        const Testing::ExpectedWarnings log;
        Platform::Clipboard::shared().setRefusing(true);
        // Ends the refusal with the block, also when an ASSERT leaves it early, since the
        // clipboard is shared.
        const auto restore = qScopeGuard([] { Platform::Clipboard::shared().setRefusing(false); });
        window.close();
        answer(u"Copy and close"_s);
        ASSERT_TRUE(eventually([] { return card() == QStringList(u"That did not work. Try again."_s); }));
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(editor().hasUnsavedMarks());
    }
    window.close();
    answer(u"Copy and close"_s);
    ASSERT_TRUE(eventually([&] { return !window.isVisible(); }));
    EXPECT_THAT(card(), testing::Contains(u"Copied"_s));
}

// New shots must not replace a marked one while the question about it is open. They queue behind
// the close, and each is then asked about in its own right.
TEST_F(EditorWindowTest, AShotThatArrivesWhileThePromptIsUpWaitsForItsAnswer)
{
    showMarked();
    const MarkModel* marked = editor().model().get();
    window.close();
    ASSERT_TRUE(eventually([&] { return window.prompt(); }));
    window.show(shot(u"Newer"_s), std::nullopt);
    window.show(shot(u"Newest"_s), std::nullopt);
    // Three answers are needed in all: one for the close, one for "Newer" and one for "Newest".
    // With Cancel each time, the model is still the very same object.
    answer(u"Cancel"_s);
    // Both replacements wait behind the close, and are asked about in turn.
    answer(u"Cancel"_s);
    answer(u"Cancel"_s);
    EXPECT_EQ(editor().model().get(), marked);
    EXPECT_TRUE(window.isVisible());

    window.show(shot(u"Newer"_s), std::nullopt);
    // For a replacement, this answer gives up the marks and lets the new shot in. The window
    // itself stays in use.
    answer(u"Close without copying"_s);
    EXPECT_NE(editor().model().get(), marked);
    EXPECT_TRUE(eventually([&] { return !window.prompt(); }));
}

// Quitting first tries to write the marks and asks only when that fails. The answer comes through
// the callback, not as a return value.
TEST_F(EditorWindowTest, QuittingAsksWhenTheMarksCannotBeWrittenAndGoesOnceTheyAre)
{
    Prefs::shared().setHistoryLimit(200);
    const HistoryItem item = keep(shot());
    window.open(item.id);
    ASSERT_TRUE(eventually([&] { return editor().shows(item.id); }));
    editor().model()->add(arrow());

    std::optional<bool> mayQuit;
    {
        const Testing::ExpectedWarnings log;
        const auto obstacle = obstruct(history);
        // The history is on, so it is the obstructed folder that brings up the prompt here.
        window.confirmQuit([&](bool answer) { mayQuit = answer; });
        answer(u"Cancel"_s);
        ASSERT_TRUE(eventually([&] { return mayQuit.has_value(); }));
        EXPECT_FALSE(*mayQuit);
    }
    // Once the history can be written again, it takes the marks without a question.
    mayQuit.reset();
    window.confirmQuit([&](bool answer) { mayQuit = answer; });
    ASSERT_TRUE(eventually([&] { return mayQuit.has_value(); }));
    EXPECT_TRUE(*mayQuit);
    EXPECT_FALSE(window.prompt());
    EXPECT_FALSE(editor().hasUnsavedMarks());
    EXPECT_EQ(storedMarks(item.id), 1);
}

// Closing waits for the write and is called off when it fails and the user cancels. Once the
// folder is writable, the same close goes through unasked.
TEST_F(EditorWindowTest, ClosingWaitsForTheMarksToBeWrittenAndStaysOpenWhenTheyCannotBe)
{
    Prefs::shared().setHistoryLimit(200);
    const HistoryItem item = keep(shot());
    window.open(item.id);
    ASSERT_TRUE(eventually([&] { return editor().shows(item.id); }));
    editor().model()->add(arrow());
    {
        const Testing::ExpectedWarnings log;
        const auto obstacle = obstruct(history);
        window.close();
        ASSERT_TRUE(eventually([&] { return window.prompt() && window.prompt()->isVisible(); }));
        EXPECT_EQ(window.prompt()->informativeText(), u"The shot history could not keep your marks."_s);
        // The history is no folder that the settings choose.
        EXPECT_EQ(card(), QStringList(historyFailure));
        answer(u"Cancel"_s);
        EXPECT_TRUE(window.isVisible());
        EXPECT_TRUE(editor().shows(item.id));
        EXPECT_TRUE(editor().hasUnsavedMarks());
    }
    // The failed write has left no marks behind on the disk.
    EXPECT_EQ(storedMarks(item.id), 0);

    editor().model()->add(arrow());
    window.close();
    ASSERT_TRUE(eventually([&] { return !window.isVisible(); }));
    EXPECT_FALSE(window.prompt());
    // Both arrows are there, the one from the failed attempt and the one added since.
    EXPECT_EQ(storedMarks(item.id), 2);
}

TEST_F(EditorWindowTest, CommandsAreEnabledByWhatTheyWouldActOn)
{
    EditorCommands& commands = window.commands();
    // The states come in the order of this list: copy, save, undo, redo, duplicate, zoom in, fit.
    const auto enabled = [&] {
        std::vector<bool> states;
        for (const QAction* action : {&commands.copy, &commands.save, &commands.undo, &commands.redo,
                                      &commands.duplicate, &commands.zoomIn, &commands.fit})
            states.push_back(action->isEnabled());
        return states;
    };
    EXPECT_THAT(enabled(), testing::Each(false));
    window.show(shot(), std::nullopt);
    EXPECT_THAT(enabled(), testing::ElementsAre(true, true, false, false, false, true, true));
    editor().model()->add(arrow());
    editor().model()->setSelectedID(editor().model()->state().annotations.front().id);
    // Adding the arrow gives undo something to take back, and selecting it gives duplicate
    // something to act on.
    EXPECT_THAT(enabled(), testing::ElementsAre(true, true, true, false, true, true, true));
    commands.undo.trigger();
    // Undo removes the arrow, so redo becomes possible and duplicate has no selected mark left.
    EXPECT_THAT(enabled(), testing::ElementsAre(true, true, false, true, false, true, true));
}

// A text being typed holds the keyboard. When its typing is ended from elsewhere, the focus must
// stay where the user has put it since.
TEST_F(EditorWindowTest, TypingThatEndsLeavesTheKeysWithTheSearchThatWasClicked)
{
    window.show(shot(), std::nullopt);
    MarkModel& model = *editor().model();
    Fennimor::Annotation text(Fennimor::AnnotationKind::text, Fennimor::Point(40, 40), Fennimor::Point(40, 40),
                              MarkModel::styleFor(Tool::text));
    text.text = u"Note"_s;
    model.add(text);
    model.editText(model.state().annotations.back().id, false);
    ASSERT_NE(window.focusWidget(), nullptr);

    QLineEdit& search = window.findChild<HistoryList*>()->searchField().line();
    search.setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(window.focusWidget(), &search);
    // As when another shot is opened, or the marks are copied.
    editor().keepMarks();
    EXPECT_FALSE(model.editingID());
    EXPECT_EQ(window.focusWidget(), &search);
    // The key goes to whichever widget has the focus, so the query shows that typing really
    // reaches the search.
    QTest::keyClick(window.focusWidget(), Qt::Key_R);
    EXPECT_EQ(editor().query(), u"r"_s);
    // Nor does a shot that arrives meanwhile take them.
    window.show(shot(), std::nullopt);
    EXPECT_EQ(window.focusWidget(), &search);
}

// A click leaves the focus in the list, where letters would look for a row. Opening the shot has
// to move it on to the canvas.
TEST_F(EditorWindowTest, AShotOpenedFromItsRowTakesTheKeys)
{
    Prefs::shared().setHistoryLimit(200);
    const HistoryItem older = keep(shot(u"Older"_s));
    keep(shot(u"Newer"_s));
    window.openHistory();
    // The history opens with the newer shot, so the older one is still there to be clicked.
    ASSERT_TRUE(eventually([&] { return editor().model() && !editor().shows(older.id); }));

    QListView& rows = window.findChild<HistoryList*>()->rows();
    // The newest shot is listed first, which puts the older one at index 1.
    const QRect second = rows.visualRect(rows.model()->index(1, 0));
    // As the click gives it to an active window.
    rows.setFocus(Qt::MouseFocusReason);
    QTest::mouseClick(rows.viewport(), Qt::LeftButton, {}, second.center());
    ASSERT_TRUE(eventually([&] { return editor().shows(older.id); }));
    // A tool letter chooses a tool rather than a row.
    EXPECT_EQ(window.focusWidget(), &stage().canvas());
}

// Deleting brings up another shot. If the canvas had the keys before, it should have them
// afterwards too.
TEST_F(EditorWindowTest, TheShotAfterADeletedOneTakesTheKeysFromItsCanvas)
{
    Prefs::shared().setHistoryLimit(200);
    const HistoryItem older = keep(shot(u"Older"_s));
    const HistoryItem newer = keep(shot(u"Newer"_s));
    window.openHistory();
    ASSERT_TRUE(eventually([&] { return editor().shows(newer.id); }));
    stage().canvas().setFocus();

    editor().remove(newer.id);
    ASSERT_TRUE(eventually([&] { return editor().shows(older.id); }));
    EXPECT_EQ(window.focusWidget(), &stage().canvas());
}

TEST_F(EditorWindowTest, ZoomStepsGoOnFromWhatIsShownAndFitUndoesAGesture)
{
    QImage picture(1000, 600, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    window.resize(1160, 700);
    window.show({picture, 1}, std::nullopt);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The picture is 1000 wide in a window of 1160, but the other parts of the window leave it
    // less than it needs, so it starts out reduced. That makes the fitted zoom differ from actual
    // size.
    ASSERT_TRUE(eventually([&] { return editor().shownZoom() < 1; }));
    const double fitted = editor().shownZoom();

    window.commands().actualSize.trigger();
    // A step starts from the zoom that is shown, so the stage has to reach 1 before zooming in can
    // lead to 1.25.
    ASSERT_TRUE(eventually([&] { return editor().shownZoom() == 1; }));
    window.commands().zoomIn.trigger();
    EXPECT_EQ(editor().zoom(), 1.25);
    ASSERT_TRUE(eventually([&] { return editor().shownZoom() == 1.25; }));
    // Twenty steps are more than it takes to get from 1.25 to the minimum, and the surplus ones
    // must not go below it. Events are handled in between so that each step starts from the result
    // of the last.
    for (int step = 0; step < 20; ++step) {
        window.commands().zoomOut.trigger();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(editor().zoom(), Editor::minimumZoom);

    // Ctrl and the wheel, ten units up: ten per cent more.
    window.commands().actualSize.trigger();
    QCoreApplication::processEvents();
    QWidget& viewport = *stage().viewport();
    const QPointF middle = QRectF(viewport.rect()).center();
    // An angle of 120 is one notch of an ordinary wheel. Starting from 1, it gives 1.1.
    QWheelEvent wheel(middle, viewport.mapToGlobal(middle), {}, {0, 120}, Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&viewport, &wheel);
    EXPECT_DOUBLE_EQ(*editor().zoom(), 1.1);
    ASSERT_TRUE(eventually([&] { return std::abs(editor().shownZoom() - 1.1) < 1e-9; }));
    window.commands().fit.trigger();
    // Fit has to return to exactly the zoom noted at the start, with nothing left over from the
    // steps or the wheel.
    EXPECT_TRUE(eventually([&] { return editor().shownZoom() == fitted; }));
}

} // namespace
} // namespace Glimra
