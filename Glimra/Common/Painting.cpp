/*
 * Draws rounded fills, borders, pictures and shadows, moving their rectangles onto device pixels
 * first, so that shapes given the same rectangle line up. A shadow is computed once as a small
 * patch, kept in Qt's pixmap cache, and then drawn in nine parts that stretch to the size needed.
 */
#include "Glimra/Common/Painting.h"

#include "Glimra/Common/Look.h"

#include <QPainter>
#include <QPixmapCache>

#include <array>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

constexpr qreal sigmaPerRadius = 0.7;
// Where the blur is cut off. At 2.7 sigmas the coverage is about 0.35 %, which at an opacity of
// 0.5 is less than half an alpha step and rounds to zero.
constexpr qreal reachInSigmas = 2.7;

int blurReach(const Shadow& shadow)
{
    // A radius of 10 gives a sigma of 7 and a reach of 18.9, rounded up to 19.
    return int(std::ceil(shadow.radius * sigmaPerRadius * reachInSigmas));
}

/// The blurred shape with `edge` pixels around a middle of one pixel, which stretches to any size.
QPixmap shadowPatch(int edge, int reach, qreal cornerRadius, qreal opacity)
{
    // Everything that shapes the patch must be in the key, or different shadows would share one
    // entry.
    const QString key = u"shadow %1 %2 %3 %4"_s.arg(edge).arg(reach).arg(cornerRadius).arg(opacity);
    QPixmap patch;
    if (QPixmapCache::find(key, &patch))
        return patch;

    // Turns the reach, here in device pixels, back into sigma. The lower bound keeps a reach of 0
    // from causing a division by zero below.
    const qreal sigma = std::max(reach / reachInSigmas, 0.5);
    // Half the shape's side without its corner, from the centre of the middle pixel: edge 20,
    // reach 8 and corner 4 give 8.5.
    const qreal straight = edge + 0.5 - reach - cornerRadius;
    QImage image(2 * edge + 1, 2 * edge + 1, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const qreal dx = std::abs(x - edge) - straight;
            const qreal dy = std::abs(y - edge) - straight;
            // The signed distance to the rounded outline, negative inside. The first term counts
            // beyond the straight part, the second within it.
            const qreal distance =
                std::hypot(std::max(dx, 0.0), std::max(dy, 0.0)) + std::min(std::max(dx, dy), 0.0) - cornerRadius;
            // A Gaussian blur across a straight edge: 0.5 on the outline, towards 1 inside and 0
            // outside. At corners it is an approximation.
            const qreal coverage = std::erfc(distance / (sigma * std::numbers::sqrt2)) / 2;
            // Black has no colour to premultiply, so the alpha alone makes a valid pixel.
            image.setPixel(x, y, qRgba(0, 0, 0, qRound(255 * opacity * coverage)));
        }
    }
    patch = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(key, patch);
    return patch;
}

} // namespace

QColor faded(QColor color, qreal opacity)
{
    color.setAlphaF(float(color.alphaF() * opacity));
    return color;
}

QRectF snapToPixels(const QPainter& painter, const QRectF& rect)
{
    const QTransform toDevice = painter.deviceTransform();
    const QRectF onDevice = toDevice.mapRect(rect);
    const auto rounded = [](QPointF point) { return QPointF(std::round(point.x()), std::round(point.y())); };
    // The corners are rounded, not the size, so rectangles that share an edge still do afterwards.
    // At a scale of 1.5 an edge at 5 lies at 7.5, goes to 8 and comes back as 5.33.
    return toDevice.inverted().mapRect(QRectF(rounded(onDevice.topLeft()), rounded(onDevice.bottomRight())));
}

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawRoundedRect(snapToPixels(painter, rect), radius, radius);
    painter.restore();
}

void strokeInside(QPainter& painter, const QRectF& rect, qreal radius, qreal width, const QColor& color)
{
    const qreal inset = width / 2;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path moves in by half the width. The radius shrinks as
    // much, which keeps the outer curve: radius 8 and width 2 give a path of radius 7.
    painter.drawRoundedRect(snapToPixels(painter, rect).adjusted(inset, inset, -inset, -inset), radius - inset,
                            radius - inset);
    painter.restore();
}

void drawHairline(QPainter& painter, const QRectF& rect, qreal radius)
{
    constexpr qreal width = 0.5;
    constexpr qreal opacity = 0.12;
    strokeInside(painter, rect, radius, width, faded(Look::primaryText(), opacity));
}

void drawCard(QPainter& painter, const QRectF& rect, qreal radius)
{
    fillRounded(painter, rect, radius, Look::surface());
    drawHairline(painter, rect, radius);
}

void drawRoundedPicture(QPainter& painter, const QImage& picture, const QRectF& target, const QRectF& frame,
                        qreal radius)
{
    const QRectF place = snapToPixels(painter, target);
    if (picture.isNull() || place.isEmpty())
        return;

    // Filled as a brush, because a clip path would leave the corners jagged.
    QBrush brush(picture);
    // The scale applies to the picture first and the shift after it, so its origin lands on the
    // corner of `place`.
    brush.setTransform(QTransform::fromTranslate(place.left(), place.top())
                           .scale(place.width() / picture.width(), place.height() / picture.height()));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Smoothing would only blur a picture that fits the device pixels one to one.
    painter.setRenderHint(QPainter::SmoothPixmapTransform,
                          painter.deviceTransform().mapRect(place).size().toSize() != picture.size());
    // A brush repeats its picture, so without the clip copies would fill what the target leaves
    // free of the frame.
    painter.setClipRect(place, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(snapToPixels(painter, frame), radius, radius);
    painter.restore();
}

QMargins Shadow::reach() const
{
    const int blur = blurReach(*this);
    const int down = int(std::ceil(drop));
    return {blur, blur, blur, blur + down};
}

void drawShadow(QPainter& painter, const QRectF& rect, qreal cornerRadius, const Shadow& shadow)
{
    const qreal ratio = painter.device()->devicePixelRatio();
    const int reach = blurReach(shadow);
    const QRectF outer = snapToPixels(painter, rect.translated(0, shadow.drop).adjusted(-reach, -reach, reach, reach));
    // A corner part spans the blur on both sides of the outline and the rounding: reach 19 and
    // corner 8 give 46, or 92 pixels at ratio 2. Half the smaller side is the limit, so that
    // opposite corners never overlap.
    const int edge = int(std::min(2 * reach + cornerRadius, std::min(outer.width(), outer.height()) / 2) * ratio);
    if (edge <= 0)
        return;

    const int reachInPixels = qRound(reach * ratio);
    // In a small rectangle the corner takes what the reach leaves of the edge, down to 0.
    const qreal corner = std::clamp<qreal>(edge - reachInPixels, 0, cornerRadius * ratio);
    const QPixmap patch = shadowPatch(edge, reachInPixels, corner, shadow.opacity);

    const qreal side = edge / ratio;
    const std::array xs{outer.left(), outer.left() + side, outer.right() - side, outer.right()};
    const std::array ys{outer.top(), outer.top() + side, outer.bottom() - side, outer.bottom()};
    // The middle strip is one pixel wide and stretches between the corners.
    const std::array cuts{0, edge, edge + 1, patch.width()};
    painter.save();
    // Smoothing would mix the stretched pixel with its neighbours, and antialiasing could show
    // seams between the parts.
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform, false);
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const QRectF target(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1]));
            const QRectF source(QPointF(cuts[column], cuts[row]), QPointF(cuts[column + 1], cuts[row + 1]));
            // The middle is empty when the two corners already fill the side.
            if (!target.isEmpty())
                painter.drawPixmap(target, patch, source);
        }
    }
    painter.restore();
}

} // namespace Glimra
