/*
 * Lets the text of a mark be typed in place, drawn as the mark itself will look. The base class
 * keeps the document, the cursor and the selection, while painting, the caret and the search for a
 * clicked position go through a `TypedText` made from the document and the unfinished composition.
 * That layout is in image points, and `boxToViewport` maps it to the widget. A change of text,
 * cursor, selection, composition, focus or placement leads to `refresh`, which fits the widget,
 * restarts the blinking and repaints. The owner calls `place` to give style, corner and zoom, and
 * ends the typing when `done` is emitted.
 */
#include "Glimra/Marking/Canvas/MarkTextView.h"

#include "Fennimor/Rendering/TextLayout.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Marking/Canvas/TypedText.h"
#include "Glimra/Marking/Model/Tool.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>

using namespace Fennimor;

namespace Glimra {
namespace {

// In points on the screen.
constexpr double roomForCaret = 4;
constexpr double caretWidth = 1.5;
constexpr double underlineWidth = 1;

constexpr double selectionOpacity = 0.32;

// Return on the keypad is another key, `Key_Enter`, and does not end the typing. Return with
// Control still does.
bool endsTyping(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Escape
           || (event.key() == Qt::Key_Return && !(event.modifiers() & (Qt::ShiftModifier | Qt::AltModifier)));
}

} // namespace

MarkTextView::MarkTextView(const QString& text, QWidget* parent)
    : QPlainTextEdit(text, parent)
{
    setAccessibleName(title(Tool::text));
    setFont(TextLayout::font(style_.fontSize, MarkFont::semibold).reference());
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
    setAcceptDrops(false);
    // A menu would take the keyboard away from the overlay.
    setContextMenuPolicy(Qt::PreventContextMenu);
    // Done before the signals are connected, so `refresh` does not run until there is a style and
    // a corner. The first text typed replaces the selection.
    selectAll();

    for (const auto changed :
         {&MarkTextView::textChanged, &MarkTextView::cursorPositionChanged, &MarkTextView::selectionChanged})
        connect(this, changed, this, &MarkTextView::refresh);
    connect(&blink_, &QTimer::timeout, this, [this] {
        showsCaret_ = !showsCaret_;
        viewport()->update(caretRect(shownText()).toAlignedRect().adjusted(-1, -1, 1, 1));
    });
}

// Each separator becomes one character, so a cursor position in the document is also an index into
// this string, which `shownText` and `moveCaretTo` rely on.
QString MarkTextView::text() const
{
    // Not `toPlainText`, which turns no-break spaces into blanks.
    return document()->toRawText().replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
}

void MarkTextView::place(const AnnotationStyle& style, QPointF corner, double zoom)
{
    style_ = style;
    corner_ = corner;
    zoom_ = zoom;
    refresh();
}

void MarkTextView::commitComposition()
{
    if (hasFocus())
        QGuiApplication::inputMethod()->commit();
    if (composition_.isEmpty())
        return;
    // Not every input method answers at once, and the field is about to go.
    QInputMethodEvent commit;
    commit.setCommitString(composition_);
    // Inserts the text and, as the event carries no preedit string, empties `composition_`. The
    // reset then makes the input method drop its own state.
    inputMethodEvent(&commit);
    QGuiApplication::inputMethod()->reset();
}

QVariant MarkTextView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle)
        return caretRect(shownText());
    return QPlainTextEdit::inputMethodQuery(query);
}

bool MarkTextView::event(QEvent* event)
{
    // The base class keeps most editing keys from the window's shortcuts, but not these.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (endsTyping(key) || key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        refresh();
    return QPlainTextEdit::event(event);
}

void MarkTextView::paintEvent(QPaintEvent* /*event*/)
{
    const TypedText shown = shownText();
    const RGBAColor ink = style_.color.contrastingTextColor();
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setTransform(boxToViewport());

    const QRectF field({}, fieldSize(shown));
    // Half the font size, however many lines there are: at size 20, a field 24 high and one 72
    // high both get a radius of 10.
    const double radius = std::min(style_.fontSize, field.height()) / 2;
    painter.setBrush(style_.color.toQColor());
    painter.drawRoundedRect(field, radius, radius);

    const QTextCursor cursor = textCursor();
    for (const QRectF& run : shown.runs(cursor.selectionStart(), cursor.selectionEnd()))
        painter.fillRect(run, faded(ink.toQColor(), selectionOpacity));
    for (QRectF run : shown.runs(cursor.position(), cursor.position() + int(composition_.size()))) {
        run.setTop(run.bottom() - underlineWidth / zoom_);
        painter.fillRect(run, ink.toQColor());
    }
    shown.draw(ink, painter);

    // `caretRect` is in viewport points already, so the mapping must not be applied again.
    painter.resetTransform();
    if (hasFocus() && showsCaret_ && !cursor.hasSelection())
        painter.fillRect(snapToPixels(painter, caretRect(shown)), ink.toQColor());
}

void MarkTextView::keyPressEvent(QKeyEvent* event)
{
    if (endsTyping(*event))
        emit done();
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        textCursor().insertBlock();
    else
        QPlainTextEdit::keyPressEvent(event);
    // Even a key that did nothing here, like Left at the start, must not go on to act on the marks.
    event->accept();
}

void MarkTextView::inputMethodEvent(QInputMethodEvent* event)
{
    // Set before the base class changes the document, whose signals call `refresh`: with the old
    // composition still here, text just committed would count twice in `shownText`.
    composition_ = event->preeditString();
    compositionCaret_ = int(composition_.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes()) {
        if (attribute.type == QInputMethodEvent::Cursor)
            compositionCaret_ = std::clamp(attribute.start, 0, compositionCaret_);
    }
    QPlainTextEdit::inputMethodEvent(event);
    refresh();
}

void MarkTextView::mousePressEvent(QMouseEvent* event)
{
    const bool extends = event->modifiers().testFlag(Qt::ShiftModifier);
    if (event->button() == Qt::LeftButton)
        moveCaretTo(event->position(), extends ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
}

void MarkTextView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons().testFlag(Qt::LeftButton))
        moveCaretTo(event->position(), QTextCursor::KeepAnchor);
}

void MarkTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    moveCaretTo(event->position(), QTextCursor::MoveAnchor);
    QTextCursor cursor = textCursor();
    cursor.select(QTextCursor::WordUnderCursor);
    setTextCursor(cursor);
}

// The base class would look for the place in its own layout, which is not the one that is shown.
void MarkTextView::mouseReleaseEvent(QMouseEvent* /*event*/) {}

void MarkTextView::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

TypedText MarkTextView::shownText() const
{
    return {text().insert(textCursor().position(), composition_), style_};
}

/// In image points.
QSizeF MarkTextView::fieldSize(const TypedText& shown) const
{
    // The minimum keeps a field visible for an empty text. At size 20 and zoom 2, a narrower box
    // gives 40 + 4 / 2 = 42 image points, which is 84 on the screen.
    const Size box = shown.boxSize();
    return {std::max(box.width, 2 * style_.fontSize) + roomForCaret / zoom_, box.height};
}

QTransform MarkTextView::boxToViewport() const
{
    // The widget sits on whole points, so the fraction is put back here: a corner at 10.3 gives a
    // position of 10 and an offset of 0.3.
    const QPointF offset = corner_ - pos();
    return QTransform::fromTranslate(offset.x(), offset.y()).scale(zoom_, zoom_);
}

QRectF MarkTextView::caretRect(const TypedText& shown) const
{
    // Widened only after the mapping, so the caret is 1.5 points wide at every zoom.
    const QRectF line = boxToViewport().mapRect(shown.caret(textCursor().position() + compositionCaret_));
    return line.adjusted(-caretWidth / 2, 0, caretWidth / 2, 0);
}

void MarkTextView::moveCaretTo(QPointF point, QTextCursor::MoveMode mode)
{
    // Comes before the look-up, since positions in `shownText` count the composition, which is not
    // yet part of the document's text.
    commitComposition();
    QTextCursor cursor = textCursor();
    cursor.setPosition(shownText().positionAt(boxToViewport().inverted().map(point)), mode);
    setTextCursor(cursor);
}

/// Fits the field to the text, and shows the caret for a whole blink.
void MarkTextView::refresh()
{
    setGeometry(QRectF(corner_, fieldSize(shownText()) * zoom_).toAlignedRect());
    showsCaret_ = true;
    // A flash time of 1000 shows and hides the caret for 500 ms each. At 0 the timer stops and the
    // caret stays on.
    const int flashTime = QGuiApplication::styleHints()->cursorFlashTime();
    if (hasFocus() && flashTime > 1)
        blink_.start(flashTime / 2);
    else
        blink_.stop();
    viewport()->update();
    updateMicroFocus();
}

} // namespace Glimra
