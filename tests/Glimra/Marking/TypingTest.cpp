/*
 * Types into the text field that opens over the canvas and checks what reaches the mark. Clicks on
 * the canvas open or end the field, keys go to whichever widget has the focus, and the model holds
 * the text. Keys therefore have to follow the click that opens the field.
 */
#include "CanvasFixture.h"
#include "Glimra/Marking/Canvas/MarkTextView.h"

#include <QAction>
#include <QLineEdit>

using namespace Glimra;

namespace {

class Typing : public CanvasFixture {
protected:
    Typing() { model.setTool(Tool::text); }

    static QWidget* focused() { return QApplication::focusWidget(); }
    static void type(const char* text) { QTest::keyClicks(focused(), QString::fromLatin1(text)); }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        // Not `QTest::keyClick`, whose release would go to a field that the press has ended.
        QTest::keyPress(focused(), key, modifiers);
    }
    // Sends what an input method sends: text still being composed, and text that is final.
    static void compose(const QString& composing, const QString& committed = {})
    {
        QInputMethodEvent event(composing, {});
        event.setCommitString(committed);
        QCoreApplication::sendEvent(focused(), &event);
    }
};

} // namespace

TEST_F(Typing, AClickStartsANewTextAndReturnEndsIt)
{
    click({50, 200});
    const QRectF field = focused()->geometry();
    EXPECT_NEAR(field.center().y(), canvas.widgetPoint({50, 200}).y(), 0.5);
    EXPECT_EQ(field.width(), 2 * 20 + 4);

    type("one");
    key(Qt::Key_Return, Qt::ShiftModifier);
    type("two");
    // With Shift or Alt, or on the keypad, the key breaks the line; only the Ctrl+Return below
    // ends typing here. The text has four lines by then, the last two empty.
    key(Qt::Key_Return, Qt::AltModifier);
    key(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(marks().at(0).text, u"one\ntwo\n\n"_s);
    EXPECT_GT(focused()->height(), 3 * field.height());

    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(model.editingID());
    EXPECT_EQ(focused(), &canvas);
    model.undo();
    EXPECT_TRUE(marks().empty());
}

TEST_F(Typing, AnExistingTextIsSelectedWholeAndAClickOnlyEndsTyping)
{
    model.add(textMark(u"old"_s, {50, 200}));
    model.setTool(Tool::arrow);
    doubleClick({60, 210});
    // The double click has selected the whole old text, so this replaces it.
    type("new");
    // The drag only ends the typing and draws no arrow, though that is the tool.
    drag({{300, 20}, {350, 80}});
    ASSERT_EQ(marks().size(), 1);
    EXPECT_EQ(marks()[0].text, u"new"_s);
    EXPECT_EQ(model.undoStack().size(), 2);

    model.setTool(Tool::text);
    click({60, 210});
    key(Qt::Key_Escape);
    ASSERT_TRUE(model.selectedID());
    // Escape has left the mark selected. This click clears the selection and starts no new text.
    click({300, 20});
    EXPECT_FALSE(model.selectedID() || model.editingID());
    // The add and the change to "new"; opening a text and leaving it unchanged makes no step.
    EXPECT_EQ(model.undoStack().size(), 2);
}

TEST_F(Typing, EditingKeysReachTheFieldAndNothingElse)
{
    QAction windowCommand;
    // The field uses these keys too, so it has to claim them before the window's command fires.
    windowCommand.setShortcuts({Qt::CTRL | Qt::Key_Z, Qt::CTRL | Qt::Key_Backspace, Qt::Key_Escape});
    QObject::connect(&windowCommand, &QAction::triggered, [] { ADD_FAILURE(); });
    host.addAction(&windowCommand);

    click({50, 200});
    // These have nothing to do in an empty field but must still stop there.
    for (const Qt::Key idle : {Qt::Key_Left, Qt::Key_Up, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_F5})
        key(idle);
    type("one two three");
    // Puts the caret before "three", so that the next key removes "two" and its space.
    key(Qt::Key_Left, Qt::ControlModifier);
    key(Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(marks().at(0).text, u"one three"_s);
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(marks().at(0).text, u"one two three"_s);
    key(Qt::Key_Escape);
    EXPECT_EQ(host.keyPresses, 0);
}

TEST_F(Typing, FocusGivenToTheCanvasGoesToTheField)
{
    click({50, 200});
    QLineEdit other(&host);
    other.show();
    other.setFocus();
    // Typing is still open although another field took the focus, so the canvas hands the focus
    // on.
    canvas.setFocus();
    type("a");
    EXPECT_EQ(marks().at(0).text, u"a"_s);
}

TEST_F(Typing, AnInputMethodComposesInPlaceAndIsNotCutOff)
{
    canvas.setZoom(2);
    click({50, 200});
    compose(u"´"_s);
    compose({}, u"é"_s);
    const int width = focused()->width();
    compose(u"nihongo"_s);
    // Text being composed widens the field but is not yet in the mark.
    EXPECT_EQ(marks().at(0).text, u"é"_s);
    EXPECT_GT(focused()->width(), width);
    const QRectF caret = focused()->inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    EXPECT_NEAR(caret.x(), focused()->width() - 4 - 2 * 9, 4);

    // Ending the typing takes in the composed text rather than losing it.
    model.finishText();
    EXPECT_EQ(marks().at(0).text, u"énihongo"_s);
}

TEST_F(Typing, AClickInTheFieldFindsTheLetterUnderIt)
{
    const std::pair<QString, QString> cases[] = {{u"one\nabc"_s, u"one\n_abc"_s}, {u"one\nאבג"_s, u"one\nאבג_"_s}};
    canvas.setZoom(2);
    for (const auto& [text, expected] : cases) {
        const Annotation mark = addSelected(model, textMark(text, {50, 200}));
        model.editText(mark.id, false);
        QWidget* viewport = qobject_cast<MarkTextView*>(focused())->viewport();
        // Three quarters down is the middle of the second line. Its left end lies before the "a"
        // of "abc" but, as Hebrew runs right to left, after the last letter of the other text.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, {2 * 9 + 2, viewport->height() * 3 / 4});
        type("_");
        EXPECT_EQ(marks().back().text, expected);
    }
}

TEST_F(Typing, TheTextDoesNotMoveWhenTypingEnds)
{
    // Fractions in origin, place and zoom bring out any rounding that differs between the field
    // and the drawn mark.
    canvas.setOrigin({40.4, 29.6});
    for (const double zoom : {1.0, 0.71, 2.0}) {
        for (const QString& text : {u"Wavy fjord, 1.5"_s, u"a longer line\nשלום abc!"_s, u"مرحبا بالعالم "_s}) {
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(zoom));
            canvas.setZoom(zoom);
            const Annotation mark = addSelected(model, textMark(text, {50.3, 200.6}));
            model.editText(mark.id, false);
            // Takes away the selection of the whole text; losing the focus then hides the caret,
            // so that the letters alone are compared.
            key(Qt::Key_End, Qt::ControlModifier);
            focused()->clearFocus();
            const Rect letters = mark.bounds().insetBy(7, 2);
            const QRect area = QRectF(canvas.widgetPoint(letters.origin), letters.size * zoom).toRect();
            const QImage typing = host.grab(area).toImage();

            model.finishText();
            model.setSelectedID(std::nullopt);
            EXPECT_EQ(differingPixels(typing, host.grab(area).toImage(), 40), 0);
            // Removes the mark for the next round. One undo is enough, as the unchanged edit made
            // no step.
            model.undo();
        }
    }
}
