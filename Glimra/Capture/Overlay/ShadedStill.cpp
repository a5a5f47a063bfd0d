/*
 * Paints a still and its shade, on several threads where that pays. The area decides how many
 * stripes to cut; a small area, or a painter that does not draw straight onto a suitable image,
 * gets a single pass with the caller's painter. Otherwise each stripe has its own painter over
 * separate rows of the same memory, and the call returns only when all are done.
 */
#include "Glimra/Capture/Overlay/ShadedStill.h"

#include <QPaintEngine>
#include <QPainter>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace Glimra {
namespace {

void draw(QPainter& painter, const QImage& still, const QRegion& pixels, const QRegion& hole, const QColor& shade,
          QPoint fromStill)
{
    // A region's rectangles do not overlap, so no pixel is shaded twice. The still goes down
    // first, as the shade is translucent and must blend with it.
    for (const QRect& rect : pixels)
        painter.drawImage(rect.topLeft(), still, rect.translated(-fromStill));
    for (const QRect& rect : pixels - hole)
        painter.fillRect(rect, shade);
}

/// The picture that the painter draws on, where it draws straight onto one in whole pixels.
QImage* pixelsOf(QPainter& painter)
{
    // For a widget, the painter's own device is the widget; the engine knows the image behind it.
    QPaintDevice* device = painter.paintEngine()->paintDevice();
    const QTransform transform = painter.deviceTransform();
    if (device->devType() != QInternal::Image || transform.type() > QTransform::TxTranslate
        || transform.dx() != std::round(transform.dx()) || transform.dy() != std::round(transform.dy()))
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied ? image : nullptr;
}

} // namespace

void drawShadedStill(QPainter& painter, const QImage& still, const QRegion& pixels, const QRegion& hole,
                     const QColor& shade)
{
    constexpr qint64 leastStripeArea = qint64(1) << 20;
    constexpr int mostStripes = 4;

    qint64 area = 0;
    for (const QRect& rect : pixels)
        area += qint64(rect.width()) * rect.height();
    // One stripe for each full 1,048,576 pixels, within the limits: 3840 by 2160 would give 7 and
    // gets 4 at most, 1280 by 720 gives 0 and gets 1.
    const int stripes =
        int(std::clamp<qint64>(area / leastStripeArea, 1, std::min(mostStripes, QThread::idealThreadCount())));
    QImage* target = stripes > 1 ? pixelsOf(painter) : nullptr;
    if (!target) {
        draw(painter, still, pixels, hole, shade, {});
        return;
    }

    // Each stripe gets a picture of its own over the target's rows, since a painter of its own needs one. The target
    // must not detach from the memory that its painter draws on.
    const QPoint offset = painter.deviceTransform().map(QPoint());
    // The stripes' painters know nothing of the clip that Qt set on this one, so it is applied by
    // hand.
    const QRegion clip = painter.paintEngine()->systemClip();
    QRegion onTarget = pixels.translated(offset) & target->rect();
    if (!clip.isEmpty())
        onTarget &= clip;
    const QRegion holeOnTarget = hole.translated(offset);
    const QRect bounds = onTarget.boundingRect();
    auto* const memory = const_cast<uchar*>(target->constBits());
    const auto drawStripe = [&](int index) {
        // Both ends use the same formula, so neighbors meet without gap or overlap: 1000 rows in 3
        // stripes split at 333 and 666.
        const int top = bounds.top() + bounds.height() * index / stripes;
        const int bottom = bounds.top() + bounds.height() * (index + 1) / stripes;
        QImage rows(memory + qsizetype(top) * target->bytesPerLine(), target->width(), bottom - top,
                    target->bytesPerLine(), target->format());
        QPainter stripe(&rows);
        const QRect band(bounds.left(), top, bounds.width(), bottom - top);
        const QPoint toStripe(0, -top);
        // With an offset of 10 and a stripe from row 400, the still's row 500 lands on the
        // stripe's row 110.
        draw(stripe, still, (onTarget & band).translated(toStripe), holeOnTarget.translated(toStripe), shade,
             offset + toStripe);
    };
    // Declared after all that the stripes refer to, so that its destructor joins the threads while
    // those still exist.
    std::vector<std::jthread> helpers;
    for (int index = 1; index < stripes; ++index)
        helpers.emplace_back(drawStripe, index);
    drawStripe(0);
}

} // namespace Glimra
