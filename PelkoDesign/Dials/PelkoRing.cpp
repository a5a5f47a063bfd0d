/*
 * Strokes the arcs, ticks, marker and dot of a round gauge, with sizes given as multiples of the
 * line width so that they scale with the band. Arcs and dots follow the middle of the band, while
 * markers start at its outer edge. The notched variant draws the arcs into an image first, cuts
 * the gap there and then puts the image on the widget.
 */
#include "PelkoDesign/Dials/PelkoRing.h"

#include "PelkoDesign/Drawing/PelkoShapes.h"

using namespace PelkoTokens;

void PelkoRing::drawArc(QPainter& painter, DayArc arc, const QColor& color, Qt::PenCapStyle cap) const
{
    // With a side of 100 and a line of 10, the path has a radius of 45 and the stroke covers 40 to
    // 50.
    painter.strokePath(arc.path(centerLine()), pelkoPen(color, lineWidth, cap));
}

void PelkoRing::drawTicks(QPainter& painter, const PelkoEnvironment& environment) const
{
    constexpr double insetInLineWidths = 1.9;
    // Ticks are 1 wide at a side of 160 and stop thinning below a side of 120.
    const double tickWidth = std::max(0.75, side() / 160);
    painter.strokePath(DialTicks().path(inset(insetInLineWidths * lineWidth)),
                       pelkoPen(environment.color(Palette::tick), tickWidth));
}

void PelkoRing::drawMarker(QPainter& painter, double fraction, const PelkoEnvironment& environment) const
{
    constexpr double lengthInLineWidths = 1.7;
    // The stroke width comes from markerReach(), so the overhang reported for the marker fits what
    // is drawn.
    painter.strokePath(DialMarker{.fraction = fraction, .length = lengthInLineWidths * lineWidth}.path(square),
                       pelkoPen(environment.color(Palette::highlight), 2 * markerReach(), Qt::RoundCap));
}

double PelkoRing::markerReach() const
{
    const double markerWidth = std::max(2.0, 0.35 * lineWidth);
    return markerWidth / 2;
}

void PelkoRing::drawDot(QPainter& painter, double fraction, double diameter, const PelkoEnvironment& environment) const
{
    painter.fillPath(pelkoCirclePath(pelkoDialPoint(centerLine(), fraction), diameter * lineWidth),
                     environment.color(Palette::highlight));
}

void PelkoRing::drawNotched(QPainter& painter, DayArc notch, double notchWidth,
                            const std::function<void(QPainter&)>& drawArcs) const
{
    // The arcs get a layer of their own, in the device's pixels: erasing in place would take the background along.
    const QTransform toDevice = painter.deviceTransform();
    // The layer covers just the square, rounded out to whole pixels; anything drawArcs puts beyond
    // it is cut off.
    const QRect pixels = toDevice.mapRect(square).toAlignedRect();
    QImage layer(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    // An empty square gives a null image, and nothing is drawn.
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);
    {
        QPainter onLayer(&layer);
        onLayer.setRenderHint(QPainter::Antialiasing);
        // The arcs keep their usual coordinates: a square that starts at 20, 30 on the device
        // starts at 0, 0 in the layer.
        onLayer.setTransform(toDevice * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
        drawArcs(onLayer);
        // This mode erases by the alpha of what is drawn, so the pen must be opaque and its color
        // doesn't matter.
        onLayer.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        onLayer.strokePath(notch.path(centerLine()), pelkoPen(Qt::black, notchWidth * lineWidth));
    }
    painter.save();
    // Undoes the painter's own transform, so the layer's pixels land one to one on the device's.
    painter.setTransform(toDevice.inverted(), true);
    painter.drawImage(pixels.topLeft(), layer);
    painter.restore();
}
