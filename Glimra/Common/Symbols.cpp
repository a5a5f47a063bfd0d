/*
 * Renders SVG files from the program's resources in a given colour and keeps the pictures in Qt's
 * pixmap cache. Both ways in, painting straight away and building an icon, go through
 * `symbolPicture`, which renders only on a cache miss. Sizes are in device pixels from there on
 * down; only `drawSymbol` converts from points.
 */
#include "Glimra/Common/Symbols.h"

#include "Glimra/Common/Painting.h"

#include <QFile>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace Glimra {
namespace {

/// Symbols that point back or forth turn round where text runs from right to left, as the arrows of undo and redo.
bool pointsAlongTheText(const QString& name)
{
    return name.contains(u"backward") || name.contains(u"forward");
}

QPixmap render(const QString& name, int pixels, const QColor& color)
{
    QPixmap picture(pixels, pixels);
    picture.fill(Qt::transparent);
    QFile file(u":/symbols/%1.svg"_s.arg(name));
    if (!file.open(QIODevice::ReadOnly)) {
        // The blank picture returned here is cached like any other, so the warning is not repeated
        // for every repaint.
        qWarning("There is no symbol %s", qPrintable(name));
        return picture;
    }
    // Drawn opaque and then tinted, or a translucent colour would show where strokes cross.
    QPainter painter(&picture);
    QSvgRenderer(file.readAll().replace("currentColor", "black")).render(&painter);
    // This mode keeps the coverage already painted and replaces its colour, so the tint lands only
    // on the strokes, with smooth edges.
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(picture.rect(), color);
    return picture;
}

QPixmap symbolPicture(const QString& name, int pixels, const QColor& color, bool isMirrored = false)
{
    // The key holds everything that changes the pixels, alpha included. Anything new that affects
    // the rendering must go in too, or a stale picture would be found.
    const QString key = u"symbol %1 %2 %3 %4"_s.arg(name).arg(pixels).arg(color.rgba()).arg(isMirrored);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = render(name, pixels, color);
        if (isMirrored)
            picture = QPixmap::fromImage(picture.toImage().mirrored(true, false));
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

} // namespace

void drawSymbol(QPainter& painter, const QString& name, QPointF centre, qreal side, const QColor& color)
{
    const qreal ratio = painter.device()->devicePixelRatio();
    const int pixels = qRound(side * ratio);
    const bool isMirrored = painter.layoutDirection() == Qt::RightToLeft && pointsAlongTheText(name);
    const QPixmap picture = symbolPicture(name, pixels, color, isMirrored);
    // The side is taken back from the rounded pixel count. A side of 13 at ratio 1.5 is 19.5
    // pixels, rounded to 20, and so drawn 13.33 points wide, one picture pixel to each device
    // pixel.
    const qreal points = pixels / ratio;
    const QRectF target(centre - QPointF(points, points) / 2, QSizeF(points, points));
    // Only the corner is snapped; snapping the size as well could stretch the picture.
    painter.drawPixmap(QRectF(snapToPixels(painter, target).topLeft(), target.size()), picture, picture.rect());
}

QIcon symbolIcon(const QString& name, const QColor& color)
{
    QIcon icon;
    // These are never mirrored, so a caller that needs a direction chooses the name for it.
    for (const int pixels : {16, 20, 22, 24, 32, 44, 48, 64})
        icon.addPixmap(symbolPicture(name, pixels, color));
    return icon;
}

} // namespace Glimra
