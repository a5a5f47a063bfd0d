/*
 * Paints an on and off switch and slides its knob when the checked state flips. The toggled signal
 * starts the slide, whether a click or setChecked caused it, and each step of the animation asks
 * for a repaint. Painting takes the knob's place from the animation only while that runs, and from
 * the checked state otherwise, so the two cannot disagree at rest.
 */
#include "Glimra/Shell/Settings/Switch.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Platform/Appearance.h"

#include <QPainter>

using namespace std::chrono_literals;

namespace Glimra {
namespace {

constexpr QSize trackSize(36, 20);
constexpr qreal knobInset = 2;
constexpr auto slideDuration = 140ms;

} // namespace

Switch::Switch(const QString& accessibleName, QWidget* parent)
    : QAbstractButton(parent)
{
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Focus comes by the Tab key and not by a click, so the ring marks keyboard use.
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(accessibleName);
    knob_.setStartValue(0.0);
    knob_.setEndValue(1.0);
    knob_.setEasingCurve(QEasingCurve::InOutQuad);
    connect(&knob_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(this, &QAbstractButton::toggled, this, &Switch::slide);
}

QSize Switch::sizeHint() const
{
    return trackSize;
}

void Switch::slide()
{
    // Once stopped, painting goes by the checked state. If the method then returns early, the
    // requested repaint shows the knob at its new end without a slide.
    knob_.stop();
    update();
    if (!isVisible() || Platform::Appearance::shared().reducesMotion())
        return;
    // Backward plays the same run from 1 to 0. After the stop it starts at a full end, even if the
    // last slide was only halfway.
    knob_.setDirection(isChecked() ? QAbstractAnimation::Forward : QAbstractAnimation::Backward);
    knob_.setDuration(int(slideDuration.count()));
    knob_.start();
}

void Switch::paintEvent(QPaintEvent* /*event*/)
{
    constexpr qreal focusRingWidth = 2;
    const qreal share =
        knob_.state() == QAbstractAnimation::Running ? knob_.currentValue().toReal() : (isChecked() ? 1.0 : 0.0);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(QPointF(), trackSize)
                             .translated((width() - trackSize.width()) / 2.0, (height() - trackSize.height()) / 2.0);
    const qreal radius = track.height() / 2;
    const QColor off = faded(Look::primaryText(), 0.2);
    const QColor on = Look::accent();
    // Every channel moves in a straight line, alpha included: from 0.2 to 1, it stands at 0.6
    // halfway.
    const QColor fill = QColor::fromRgbF(off.redF() + (on.redF() - off.redF()) * float(share),
                                         off.greenF() + (on.greenF() - off.greenF()) * float(share),
                                         off.blueF() + (on.blueF() - off.blueF()) * float(share),
                                         off.alphaF() + (on.alphaF() - off.alphaF()) * float(share));
    painter.setOpacity(isEnabled() ? 1 : 0.4);
    fillRounded(painter, track, radius, fill);
    if (hasFocus())
        strokeInside(painter, track.adjusted(-3, -3, 3, 3), radius + 3, focusRingWidth, faded(on, 0.6));

    // The knob is 20 - 4 = 16 wide and travels 36 - 4 - 16 = 16 pixels. Right to left, the offset
    // is mirrored: off is at 16 and on at 0.
    const qreal side = track.height() - 2 * knobInset;
    const qreal travel = track.width() - 2 * knobInset - side;
    const qreal offset = layoutDirection() == Qt::RightToLeft ? travel * (1 - share) : travel * share;
    const QRectF knob(track.left() + knobInset + offset, track.top() + knobInset, side, side);
    drawShadow(painter, knob, side / 2, {.opacity = 0.25, .radius = 2, .drop = 1});
    fillRounded(painter, knob, side / 2, Qt::white);
}

} // namespace Glimra
