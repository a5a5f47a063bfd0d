#pragma once

#include <QColor>
#include <QImage>
#include <QRegion>

class QPainter;

namespace Glimra {

/// Draws the still's pixels with a translucent shade over them outside the hole, in the painter's coordinates, which
/// are the still's pixels. Over a large area it draws stripes at once, a core each: a 4K display takes one core some
/// 7 ms, and the user is waiting for that first frame. The pixels are the painter's own, drawn the same way.
void drawShadedStill(QPainter& painter, const QImage& still, const QRegion& pixels, const QRegion& hole,
                     const QColor& shade);

} // namespace Glimra
