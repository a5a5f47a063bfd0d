#include "Glimra/Common/Panels/OverlayPanel.h"

#include "Platform/Process/FaultInInOrder.h"
#include "Platform/Process/Memory.h"
#include "Platform/Screen/KeyboardGrab.h"
#include "Platform/Screen/PanelWindows.h"

#include <QApplication>
#include <QBackingStore>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>
#include <utility>

namespace Glimra {
namespace {

int roundedUp(double points)
{
    constexpr double tolerance = 1e-6;
    return static_cast<int>(std::ceil(points - tolerance));
}

} // namespace

OverlayPanel::OverlayPanel(const Platform::Display& display)
    : Panel(Level::screenSaver)
    , display_(display)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);

    const QSize size(roundedUp(display.frame.width()), roundedUp(display.frame.height()));
    place({display.frame.topLeft().toPoint(), size}, Platform::screenWithID(display.id));
    // What the rounding added would lie on the next display.
    if (const QSize pixels = display.pixels().size(); size * display.scale != pixels)
        Platform::setPanelOutline(nativeWindow(), QRegion(QRect({}, pixels)));
}

OverlayPanel::~OverlayPanel() = default;

void OverlayPanel::warmUp()
{
    if (isVisible())
        return;
    isResting_ = false;
    nativeWindow();
    ensurePolished();
    QBackingStore* store = backingStore();
    store->resize(size());
    store->beginPaint(rect());
    QPainter(store->paintDevice()).fillRect(rect(), Qt::black);
    store->endPaint();
    // A flush to a hidden window touches nothing, while this makes the X server read the whole buffer once.
    store->scroll(rect(), 0, 0);
    // The shapes of the pointer over a capture are read from files, some in the home, once each.
    for (const Qt::CursorShape shape : {Qt::CrossCursor, Qt::IBeamCursor, Qt::ArrowCursor})
        setCursor(shape);
    unsetCursor();
}

void OverlayPanel::rest()
{
    if (isVisible() || isResting_)
        return;
    waking_.reset();
    // A page that the server reads after it was given back is there again, as zeros.
    Platform::awaitPanelFrames();
    const std::span<const std::byte> pages = buffer();
    isResting_ = !pages.empty() && Platform::Memory::giveBackPages(pages.data(), pages.size());
}

void OverlayPanel::wake(int threads)
{
    if (!std::exchange(isResting_, false))
        return;
    const std::span<const std::byte> pages = buffer();
    waking_ = std::make_unique<Platform::Memory::FaultInInOrder>(pages.data(), pages.size(), threads);
}

std::span<const std::byte> OverlayPanel::buffer()
{
    QBackingStore* store = backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto* image = static_cast<const QImage*>(device);
    return std::as_bytes(std::span(image->constBits(), static_cast<size_t>(image->sizeInBytes())));
}

QImage OverlayPanel::bufferToDrawInto()
{
    QBackingStore* store = backingStore();
    if (isVisible() || !store || !store->handle() || contentsRect().topLeft() != QPoint())
        return {};
    // Qt waits there for the server at the first paint of what it sent last, and then forgets that it sent it. At the
    // start of a capture the server is idle; at the first paint it is still taking in the other display's frame.
    store->beginPaint(rect());
    store->endPaint();
    // Under Qt's own scaling each paint wraps the buffer anew, so the device is only known after.
    QPaintDevice* device = store->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    const auto* image = static_cast<const QImage*>(device);
    // The picture must not detach from the memory that Qt sends.
    return {const_cast<uchar*>(image->constBits()), image->width(), image->height(), image->bytesPerLine(),
            image->format()};
}

void OverlayPanel::takeKeys()
{
    if (!isVisible())
        return;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* panel = qobject_cast<OverlayPanel*>(widget); panel && panel != this)
            panel->releaseKeys();
    }
    if (content() && (!focusWidget() || !focusWidget()->isVisible()))
        content()->setFocus();

    hasKeys_ = true;
    if (grab_)
        grab_->renew();
    else
        grab_ = std::make_unique<Platform::KeyboardGrab>(nativeWindow());
}

void OverlayPanel::setVisible(bool visible)
{
    if (!visible)
        releaseKeys();
    Panel::setVisible(visible);
    if (!visible)
        return;
    // Each widget that shows asks to be painted once more, later. The expose of the mapped window paints all of them
    // before that, and at 4K each repaint of the whole costs the GUI thread some 10 ms, and the server a frame.
    QCoreApplication::removePostedEvents(this, QEvent::UpdateLater);
    for (QWidget* child : findChildren<QWidget*>())
        QCoreApplication::removePostedEvents(child, QEvent::UpdateLater);
    if (content())
        content()->installEventFilter(this);
}

bool OverlayPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && watched == content()
        && (QRegion(rect()) - static_cast<QPaintEvent*>(event)->region().translated(content()->pos())).isEmpty())
        Platform::setPanelDrawnWhole(windowHandle());
    return false;
}

bool OverlayPanel::event(QEvent* event)
{
    // The overlay looks the same with the keys as without, and Qt would paint the whole display again for the change.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        return true;
    return Panel::event(event);
}

void OverlayPanel::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::ActivationChange || isActiveWindow() || !hasKeys_ || !grab_->isHeld())
        return;
    if (qobject_cast<OverlayPanel*>(QApplication::activeWindow()))
        return;
    hasKeys_ = false;
    emit keysLost();
}

void OverlayPanel::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), Qt::black);
}

void OverlayPanel::releaseKeys()
{
    hasKeys_ = false;
    grab_.reset();
}

} // namespace Glimra
