#include "Glimra/Editor/Stage/CanvasStage.h"

#include "Glimra/Common/Look.h"
#include "Glimra/Common/Painting.h"
#include "Glimra/Editor/Stage/StageRulers.h"
#include "Glimra/Marking/Canvas/MarkCanvas.h"

#include <QKeyEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QScrollBar>

namespace Glimra {
namespace {

/// A stage this small or smaller keeps its layout until it grows.
constexpr double smallestPlaced = 120;
/// Of the wheel's units, of which one notch has ten.
constexpr double zoomPerUnit = 0.01;

/// Where a place in the scrolled area goes, along one axis, when the canvas moves from one span to another: on the
/// canvas it follows the shot, and before or after it keeps its distance from the canvas, since gutters never zoom.
double follow(double place, double start, double length, double newStart, double newLength)
{
    if (place < start)
        return std::max(0.0, newStart - (start - place));
    if (place > start + length)
        return newStart + newLength + (place - start - length);
    return newStart + (length > 0 ? (place - start) * newLength / length : 0);
}

} // namespace

CanvasStage::CanvasStage(std::shared_ptr<MarkModel> model, QWidget* parent)
    : QAbstractScrollArea(parent)
    , model_(std::move(model))
    , canvas_(new MarkCanvas(model_, viewport()))
    , rulers_(new StageRulers(*this, viewport()))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setFocusPolicy(Qt::NoFocus);
    // The stage fills all that it repaints.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setMouseTracking(true);
    setLayoutDirection(Qt::LeftToRight);
    rulers_->raise();

    connect(canvas_, &MarkCanvas::resized, this, &CanvasStage::relayout);
    connect(canvas_, &MarkCanvas::pointerMoved, rulers_, &StageRulers::updateBands);
    connect(model_.get(), &MarkModel::documentChanged, rulers_, &StageRulers::updateBands);
}

CanvasStage::~CanvasStage() = default;

void CanvasStage::setFixedZoom(std::optional<double> zoom)
{
    if (fixedZoom_ == zoom)
        return;
    fixedZoom_ = zoom;
    relayout();
}

double CanvasStage::zoom() const
{
    return canvas_->zoom();
}

QRectF CanvasStage::shownRect() const
{
    return canvas_->shotRect();
}

bool CanvasStage::event(QEvent* event)
{
    if (event->type() == QEvent::NativeGesture) {
        const auto* gesture = static_cast<QNativeGestureEvent*>(event);
        if (gesture->gestureType() == Qt::ZoomNativeGesture) {
            requestZoom((1 + gesture->value()) * zoom(), viewport()->mapFromGlobal(gesture->globalPosition()));
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

bool CanvasStage::viewportEvent(QEvent* event)
{
    // A pinch over the canvas arrives at the viewport first.
    if (event->type() == QEvent::NativeGesture)
        return CanvasStage::event(event);
    if (event->type() == QEvent::Resize) {
        canvas_->setGeometry(viewport()->rect());
        rulers_->setGeometry(viewport()->rect());
        relayout();
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void CanvasStage::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    painter.fillRect(event->rect(), Look::windowBackground());
    // The backing shows through where the shot is transparent.
    const QRectF backing = shownRect().adjusted(1, 1, -1, -1);
    if (backing.isEmpty())
        return;
    painter.setClipRect(event->rect());
    drawShadow(painter, backing, 0, {.opacity = 0.28, .radius = 8, .drop = 2});
    painter.fillRect(snapToPixels(painter, backing), Qt::white);
}

void CanvasStage::scrollContentsBy(int /*dx*/, int /*dy*/)
{
    if (!isPlacing_)
        placeCanvas();
}

void CanvasStage::wheelEvent(QWheelEvent* event)
{
    if (!event->modifiers().testFlag(Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    constexpr double unitsPerNotch = 10;
    constexpr double anglePerNotch = 120;
    const double units = event->pixelDelta().isNull() ? event->angleDelta().y() / anglePerNotch * unitsPerNotch
                                                      : event->pixelDelta().y();
    requestZoom((1 + zoomPerUnit * units) * zoom(), viewport()->mapFrom(this, event->position()));
    event->accept();
}

void CanvasStage::keyPressEvent(QKeyEvent* event)
{
    const Platform::Key key = Platform::keyOf(*event);
    if (key == Platform::Key::escape) {
        model_->setSelectedID(std::nullopt);
        return;
    }
    const bool isCommand = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!isCommand && model_->handleKey(key, event->modifiers().testFlag(Qt::ShiftModifier), true))
        return;
    QAbstractScrollArea::keyPressEvent(event);
}

void CanvasStage::requestZoom(double zoom, QPointF anchor)
{
    zoomAnchor_ = anchor;
    emit zoomRequested(zoom);
    zoomAnchor_.reset();
}

QPointF CanvasStage::canvasCorner(QSizeF documentSize, QSizeF canvasSize) const
{
    const auto centred = [](double room, double length) { return std::round((room - length) / 2); };
    return {leftGutter + centred(documentSize.width() - leftGutter - margin, canvasSize.width()),
            topGutter + centred(documentSize.height() - topGutter - margin, canvasSize.height())};
}

void CanvasStage::relayout()
{
    const QSizeF area = viewport()->size();
    if (isPlacing_ || area.width() <= smallestPlaced || area.height() <= smallestPlaced)
        return;
    isPlacing_ = true;

    const QSizeF content = canvas_->contentSize();
    double zoom = fixedZoom_.value_or(1);
    if (!fixedZoom_ && !content.isEmpty()) {
        const double fitWidth = (area.width() - leftGutter - margin) / content.width();
        const double fitHeight = (area.height() - topGutter - margin) / content.height();
        // A very tall shot, such as a scrolled one, fills the width and is scrolled through.
        const bool isTall = content.height() > 3 * content.width();
        zoom = std::min(isTall ? fitWidth : std::min(fitWidth, fitHeight), 1.0);
    }

    // What lies under the anchor stays there. A zoom that was asked for keeps the middle of what is shown; a fitted one
    // keeps the top left corner, so that a stage that grows or shrinks goes on showing what it showed at its top. A
    // shot that was never placed starts from its top left corner.
    const bool wasPlaced = !documentSize_.isEmpty();
    const QPointF anchor = zoomAnchor_.value_or(fixedZoom_ ? QRectF(QPointF(), area).center() : QPointF());
    const QPointF anchored = anchor + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const QRectF before(corner_, content * canvas_->zoom());
    const bool isRezoomed = std::abs(canvas_->zoom() - zoom) > 0.0001;
    if (isRezoomed)
        canvas_->setZoom(zoom);

    const QSizeF canvasSize = content * zoom;
    documentSize_ = QSizeF(std::max(area.width(), canvasSize.width() + leftGutter + margin),
                           std::max(area.height(), canvasSize.height() + topGutter + margin));
    corner_ = canvasCorner(documentSize_, canvasSize);
    for (auto [bar, length, shown] : {std::tuple(horizontalScrollBar(), documentSize_.width(), area.width()),
                                      std::tuple(verticalScrollBar(), documentSize_.height(), area.height())}) {
        bar->setRange(0, int(std::ceil(length - shown)));
        bar->setPageStep(int(shown));
        bar->setSingleStep(20);
    }
    if (isRezoomed && wasPlaced) {
        const QPointF target(
            follow(anchored.x(), before.x(), before.width(), corner_.x(), canvasSize.width()) - anchor.x(),
            follow(anchored.y(), before.y(), before.height(), corner_.y(), canvasSize.height()) - anchor.y());
        horizontalScrollBar()->setValue(int(std::round(target.x())));
        verticalScrollBar()->setValue(int(std::round(target.y())));
    }
    placeCanvas();
    isPlacing_ = false;
    // Scroll bars that came or went have changed the room while it was being used.
    if (viewport()->size() != area.toSize())
        QMetaObject::invokeMethod(this, &CanvasStage::relayout, Qt::QueuedConnection);
    emit zoomShown(zoom);
}

void CanvasStage::placeCanvas()
{
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    canvas_->setOrigin(corner_ - scrolled);
    viewport()->update();
    rulers_->update();
}

} // namespace Glimra
