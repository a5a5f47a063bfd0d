/*
 * Watches a widget's mouse events and reports how far a left-button drag has gone sideways. A
 * press is first only remembered; once the pointer has gone far enough, a width is held as well,
 * and that width marks a running drag. Release and every kind of interruption go through the same
 * ending.
 */
#include "PelkoDesign/Foundation/PelkoHeldDrag.h"

#include <QLineF>
#include <QMouseEvent>
#include <QWidget>

#include <utility>

HeldDrag::HeldDrag(QWidget* target, double minimumDistance)
    : QObject(target)
    , minimumDistance_(minimumDistance)
{
    target->installEventFilter(this);
}

void HeldDrag::endIfCancelled()
{
    // Both are cleared before the signal, so a receiver that calls back in finds no drag to end
    // twice.
    press_.reset();
    if (const auto width = std::exchange(last_, std::nullopt))
        emit ended(*width);
}

bool HeldDrag::eventFilter(QObject* watched, QEvent* event)
{
    const auto mouse = [event] { return static_cast<const QMouseEvent*>(event); };
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (mouse()->button() == Qt::LeftButton && static_cast<QWidget*>(watched)->isEnabled()) {
            endIfCancelled();
            press_ = mouse()->position();
            // Starts the drag at once, with width 0, if the minimum distance is 0.
            moveTo(*press_);
        }
        break;
    case QEvent::MouseMove:
        if (mouse()->buttons().testFlag(Qt::LeftButton))
            moveTo(mouse()->position());
        else
            endIfCancelled();
        break;
    case QEvent::MouseButtonRelease:
        if (mouse()->button() == Qt::LeftButton)
            releaseAt(mouse()->position());
        break;
    case QEvent::UngrabMouse:
    case QEvent::Hide:
    case QEvent::EnabledChange:
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
    case QEvent::TouchCancel:
    // A widget that holds the pointer is left only when a menu or another program takes it away.
    case QEvent::Leave:
        endIfCancelled();
        break;
    default:
        break;
    }
    return false;
}

void HeldDrag::moveTo(QPointF position)
{
    // The distance counts in both directions, but the width only sideways: with a minimum of 5,
    // moving by (3, 4) starts a drag of width 3. Once held, it may return below the minimum.
    if (!press_ || (!isHeld() && QLineF(*press_, position).length() < minimumDistance_))
        return;
    last_ = position.x() - press_->x();
    emit changed(*last_);
}

void HeldDrag::releaseAt(QPointF position)
{
    if (isHeld())
        last_ = position.x() - press_->x();
    endIfCancelled();
}
