#pragma once

#include <QAbstractButton>

namespace Glimra {

/// A button that draws its own face and takes exactly its size hint. Its whole rectangle takes clicks, a click never
/// moves the keyboard focus to it, and its text is its accessible name.
class PlainButton : public QAbstractButton {
    Q_OBJECT

public:
    /// Shows the button as chosen, to accessibility too. A click does not change this; its owner does.
    void setOn(bool isOn);
    bool isOn() const { return isChecked(); }

    void setDisabledOpacity(qreal opacity) { disabledOpacity_ = opacity; }

    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    PlainButton(qreal cornerRadius, QWidget* parent);

    virtual void paintFace(QPainter& painter) = 0;

    qreal cornerRadius() const { return cornerRadius_; }
    bool isHovered() const { return isEnabled() && underMouse(); }
    /// The faint fill of a button under the pointer.
    void paintHover(QPainter& painter) const;

private:
    void paintEvent(QPaintEvent* event) final;
    void nextCheckState() final {}
    void focusInEvent(QFocusEvent* event) final;

    qreal cornerRadius_;
    qreal disabledOpacity_ = 0.4;
    bool showsFocus_ = false;
};

} // namespace Glimra
