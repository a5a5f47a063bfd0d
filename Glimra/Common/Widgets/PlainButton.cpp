/*
 * Holds what the buttons share: size policy, focus, hover and the frame around each painting.
 * paintEvent sets up the painter, has the subclass draw through paintFace and then lays the focus
 * ring over the result.
 */
#include "Glimra/Common/Widgets/PlainButton.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"

#include <QFocusEvent>
#include <QPainter>

namespace Glimra {

PlainButton::PlainButton(qreal cornerRadius, QWidget* parent)
    : QAbstractButton(parent)
    , cornerRadius_(cornerRadius)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::ArrowCursor);
}

void PlainButton::setOn(bool isOn)
{
    // A button that is not checkable ignores setChecked, so this has to come first.
    setCheckable(true);
    setChecked(isOn);
}

void PlainButton::paintHover(QPainter& painter) const
{
    constexpr qreal hoverOpacity = 0.07;
    if (isHovered())
        fillRounded(painter, rect(), cornerRadius_, faded(Look::primaryText(), hoverOpacity));
}

void PlainButton::paintEvent(QPaintEvent* /*event*/)
{
    constexpr qreal pressedOpacity = 0.75;
    constexpr qreal focusRingWidth = 2;
    constexpr qreal focusRingOpacity = 0.55;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setLayoutDirection(layoutDirection());
    // Being disabled outweighs being pressed. The opacity applies to the whole face and to the
    // ring.
    painter.setOpacity(!isEnabled() ? disabledOpacity_ : isDown() ? pressedOpacity : 1);
    // The ring uses the painter as paintFace leaves it, so an override that changes the opacity or
    // the transform must restore it.
    paintFace(painter);
    if (hasFocus() && showsFocus_)
        strokeInside(painter, rect(), cornerRadius_, focusRingWidth, faded(Look::primaryText(), focusRingOpacity));
}

void PlainButton::focusInEvent(QFocusEvent* event)
{
    // Only somebody who came here by keyboard needs the ring.
    showsFocus_ = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    QAbstractButton::focusInEvent(event);
}

} // namespace Glimra
