/*
 * Paints a pin's picture and turns what the pointer does into calls on the pin: a drag moves it,
 * the wheel and a pinch zoom it, and a context click opens its menu. The pin decides size and
 * place, and the view paints at whatever size it then has. A picture shown reduced is scaled once
 * and kept between paints until the size in pixels changes.
 */
#include "Glimra/Delivery/PinView.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Common/Symbols.h"
#include "Glimra/Common/Widgets/AccessibleRole.h"
#include "Glimra/Common/Widgets/PlainButton.h"
#include "Glimra/Delivery/Pin.h"
#include "Platform/Screen/Pointer.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

/// A white cross on a dark disc, which shows on any picture.
class CloseButton : public PlainButton {
public:
    explicit CloseButton(QWidget* parent)
        : PlainButton(side / 2.0, parent)
    {
        setFocusPolicy(Qt::NoFocus);
        setGeometry(4, 4, side, side);
    }

private:
    static constexpr int side = 28;

    void paintFace(QPainter& painter) override
    {
        const QRectF disc = rect().adjusted(4, 4, -4, -4);
        fillRounded(painter, disc, disc.width() / 2, Look::hudBackground());
        drawSymbol(painter, u"xmark"_s, disc.center(), 14, Qt::white);
    }
};

} // namespace

PinView::PinView(QImage image, Pin& pin)
    : image_(std::move(image))
    , pin_(pin)
{
    setAccessibleRole(*this, QAccessible::Graphic);
    setAccessibleName(tr("Pinned shot"));

    auto* button = new CloseButton(this);
    button->setText(tr("Close"));
    // Hidden until the pointer enters the view; event() shows and hides it from then on.
    button->hide();
    connect(button, &CloseButton::clicked, &pin, &Pin::remove);
    close_ = button;
}

bool PinView::event(QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
        close_->setVisible(event->type() == QEvent::Enter);
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        // The value is the change since the last gesture event, so 0.1 zooms by 1.1. Other native
        // gestures are swallowed without effect.
        if (gesture->gestureType() == Qt::ZoomNativeGesture)
            pin_.zoom(1 + gesture->value());
        return true;
    }
    return QWidget::event(event);
}

void PinView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    const qreal ratio = devicePixelRatio();
    QRectF target = snapToPixels(painter, rect());
    const QSize pixels = (target.size() * ratio).toSize();

    // A frame has whole points, so at a fractional scale it can miss the picture's size by a pixel. Stretching
    // would blur all of it; this way the difference lies under the border.
    const QSize excess = pixels - image_.size();
    // At a ratio of 1.5 a picture 1000 pixels wide measures 666.67 points, and its frame of 667
    // covers 1000.5 pixels. The excess of about one pixel is below the ratio, so this counts as
    // actual size.
    const bool isActualSize = std::max(std::abs(excess.width()), std::abs(excess.height())) < ratio;
    // Both sides shrink together, so the sum shows a reduction even where rounding leaves one side
    // without a difference.
    const bool isReduced = !isActualSize && excess.width() + excess.height() < 0;
    if (isActualSize)
        target.setSize(QSizeF(image_.size()) / ratio);
    // At actual size or above, the reduced copy is of no use and its memory is given back.
    if (!isReduced)
        reduced_ = {};
    else if (reduced_.size() != pixels)
        reduced_ = image_.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    drawRoundedPicture(painter, isReduced ? reduced_ : image_, target, rect(), Pin::cornerRadius);
    strokeInside(painter, rect(), Pin::cornerRadius, 1, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.5f));
}

void PinView::mousePressEvent(QMouseEvent* event)
{
    grip_ = event->position();
}

void PinView::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer is read in screen coordinates, because the view moves along under it. With a
    // grip at (30, 20) and the pointer at (530, 420), the pin's corner goes to (500, 400).
    if (event->buttons().testFlag(Qt::LeftButton))
        pin_.moveTo((Platform::pointerPosition() - grip_).toPoint());
}

void PinView::wheelEvent(QWheelEvent* event)
{
    constexpr double zoomPerPixel = 0.004;
    constexpr double zoomPerNotch = 0.05;
    const double notches = event->angleDelta().y() / double(QWheelEvent::DefaultDeltasPerStep);
    // One notch up gives 1.05, and 10 pixels on a touchpad give 1.04. A long stroke down can make
    // the factor negative, which Pin::zoom() raises to its smallest.
    pin_.zoom(1 + (event->pixelDelta().isNull() ? notches * zoomPerNotch : event->pixelDelta().y() * zoomPerPixel));
}

void PinView::contextMenuEvent(QContextMenuEvent* event)
{
    pin_.menu()->popup(event->globalPos());
}

} // namespace Glimra
