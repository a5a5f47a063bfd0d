#pragma once

#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace Testing {

/// A content of one colour, which notes the keys that reach it.
class Swatch final : public QWidget {
public:
    explicit Swatch(const QColor& colour, double cornerRadius = 0)
        : colour_(colour)
        , cornerRadius_(cornerRadius)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

    QString typed;

protected:
    void keyPressEvent(QKeyEvent* event) override { typed += event->text(); }

    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour_);
        painter.drawRoundedRect(rect(), cornerRadius_, cornerRadius_);
    }

private:
    QColor colour_;
    double cornerRadius_;
};

} // namespace Testing
