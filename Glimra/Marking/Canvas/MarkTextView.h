#pragma once

#include "Fennimor/Geometry/Point.h"
#include "Fennimor/Marks/AnnotationStyle.h"

#include <QPlainTextEdit>
#include <QTimer>

namespace Glimra {

class TypedText;

/// The field in which a text mark is typed, in the mark's own place and look.
///
/// The base class does the editing: keys, clipboard, undo and input methods. What is seen is set and drawn as the mark
/// will be, because a widget's font has whole pixel sizes only and the text would jump when typing ends.
class MarkTextView : public QPlainTextEdit {
    Q_OBJECT

public:
    /// Starts with the whole text selected.
    MarkTextView(const QString& text, QWidget* parent);

    /// Without what an input method is still composing.
    QString text() const;
    /// `corner` is that of the mark's box, in the parent.
    void place(const Fennimor::AnnotationStyle& style, QPointF corner, double zoom);
    /// Makes what an input method is composing a part of the text.
    void commitComposition();

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    /// Esc, or Return without Shift and Alt.
    void done();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TypedText shownText() const;
    QSizeF fieldSize(const TypedText& shown) const;
    QTransform boxToViewport() const;
    QRectF caretRect(const TypedText& shown) const;
    void moveCaretTo(QPointF point, QTextCursor::MoveMode mode);
    void refresh();

    Fennimor::AnnotationStyle style_;
    QPointF corner_;
    double zoom_ = 1;

    QString composition_;
    int compositionCaret_ = 0;
    QTimer blink_;
    bool showsCaret_ = true;
};

} // namespace Glimra
