/*
 * Keeps an image together with its position on a pixel grid, and translates between grid and image
 * coordinates by `origin`. Painting, trimming and drawing all rely on the image's top-left pixel
 * lying at that point.
 */
#include "Fennimor/Rendering/Raster/Sprite.h"

#include "Fennimor/Geometry/PathCutting.h"
#include "Fennimor/Pixels/PixelBuffer.h"

#include <QPainter>

namespace Fennimor {

Sprite Sprite::clear(const QRect& rect)
{
    Sprite sprite{QImage(rect.size(), QImage::Format_ARGB32_Premultiplied), rect.topLeft()};
    sprite.image.fill(0);
    return sprite;
}

QRect Sprite::visibleRect() const
{
    const std::optional<PixelBuffer> pixels = PixelBuffer::fromImage(image);
    const std::optional<PixelRect> visible = pixels ? pixels->visibleBounds(0) : std::nullopt;
    return visible ? QRect(*visible).translated(origin) : QRect();
}

Sprite Sprite::trimmed() const
{
    const QRect visible = visibleRect();
    if (visible.isEmpty())
        return {};
    // The visible rectangle is in grid coordinates, while `copy` expects those of the image.
    return visible == rect() ? *this : Sprite{image.copy(visible.translated(-origin)), visible.topLeft()};
}

void Sprite::paint(double density, const std::function<void(QPainter&)>& draw)
{
    if (isNull())
        return;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The translation comes before the scaling because `origin` counts pixels, not units of
    // `density`.
    painter.translate(-origin);
    painter.scale(density, density);
    draw(painter);
}

void Sprite::keepInside(const QPainterPath& path)
{
    // Under the path's default odd-even rule, the shape becomes a hole in the rectangle. Only its
    // surroundings are filled, and DestinationOut removes alpha there, in part along the
    // antialiased edge.
    QPainterPath outside;
    outside.addRect(rect());
    outside.addPath(cutToWindow(path, Rect(rect())));
    paint(1, [&](QPainter& painter) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(outside, Qt::black);
    });
}

void Sprite::draw(QPainter& painter, const QRect& area) const
{
    // Naming both rectangles keeps the image's own pixel ratio out of it.
    if (const QRect shown = rect() & area; !shown.isEmpty())
        painter.drawImage(shown, image, shown.translated(-origin));
}

} // namespace Fennimor
