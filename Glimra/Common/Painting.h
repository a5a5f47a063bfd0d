#pragma once

#include <QColor>
#include <QImage>
#include <QMargins>
#include <QRectF>

class QPainter;

// The rounded shapes that the controls and cards are made of. All leave the painter as they found it.
namespace Glimra {

/// The colour with its alpha multiplied by the opacity.
QColor faded(QColor color, qreal opacity);

/// The rectangle with each edge moved to the nearest device pixel, which keeps edges crisp at fractional scales.
QRectF snapToPixels(const QPainter& painter, const QRectF& rect);

void fillRounded(QPainter& painter, const QRectF& rect, qreal radius, const QColor& color);

/// A border that lies wholly inside the rectangle.
void strokeInside(QPainter& painter, const QRectF& rect, qreal radius, qreal width, const QColor& color);

/// The faint line around cards and the pictures on them.
void drawHairline(QPainter& painter, const QRectF& rect, qreal radius);

/// The surface colour within a hairline.
void drawCard(QPainter& painter, const QRectF& rect, qreal radius);

/// Draws the picture into `target`, as far as that lies within the rounded `frame`. Reduce a large picture with
/// `QImage::scaled` first: the painter skips pixels.
void drawRoundedPicture(QPainter& painter, const QImage& picture, const QRectF& target, const QRectF& frame,
                        qreal radius);

/// A soft black shadow.
struct Shadow {
    qreal opacity = 0;
    qreal radius = 0;
    qreal drop = 0; ///< How far below its shape it lies.

    /// How far it reaches beyond its shape.
    QMargins reach() const;

    bool operator==(const Shadow&) const = default;
};

/// Draws the shadow of a rounded rectangle. The cost follows the clip, not the rectangle.
void drawShadow(QPainter& painter, const QRectF& rect, qreal cornerRadius, const Shadow& shadow);

} // namespace Glimra
