/*
 * Measures and paints the inks of a layer, with one overload for shapes and one for pictures that
 * std::visit chooses between. Before several threads paint the same layer, settle has to fill the
 * caches inside its paths.
 */
#include "Fennimor/Rendering/Figures/Figure.h"

#include "Fennimor/Geometry/PathCutting.h"
#include "Fennimor/Geometry/Rounding.h"

namespace Fennimor {
namespace {

Rect boundsOf(const Shape& shape)
{
    Rect bounds = Rect::null();
    for (const QPainterPath& piece : shape.pieces) {
        // An empty path has a zero rectangle at the origin, which could stretch the bounds to
        // there.
        if (!piece.isEmpty())
            bounds = bounds.united(piece.boundingRect());
    }
    return bounds;
}

Rect boundsOf(const Picture& picture)
{
    return picture.rect;
}

void paintInk(const Shape& shape, QPainter& painter, const Rect& near)
{
    QPainterPath path;
    // The default odd-even rule would leave holes where pieces overlap.
    path.setFillRule(Qt::WindingFill);
    for (const QPainterPath& piece : shape.pieces) {
        if (near.intersects(piece.boundingRect()))
            path.addPath(cutToWindow(piece, near));
    }
    painter.fillPath(path, shape.color.toQColor());
}

void paintInk(const Picture& picture, QPainter& painter, const Rect& near)
{
    if (!near.intersects(picture.rect))
        return;
    // A painter skips pixels when it reduces.
    const QSizeF shown = painter.deviceTransform().mapRect(QRectF(picture.rect)).size();
    // An image 1000 pixels wide that covers 250 device pixels is first reduced to 250. One that
    // covers 3000 stays at 1000, and the painter enlarges it.
    const QSize needed(std::clamp(saturatingRound(shown.width()), 1, picture.image.width()),
                       std::clamp(saturatingRound(shown.height()), 1, picture.image.height()));
    painter.drawImage(picture.rect, picture.image.scaled(needed, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

Rect Layer::bounds() const
{
    Rect bounds = Rect::null();
    for (const Ink& ink : inks)
        bounds = bounds.united(std::visit([](const auto& each) { return boundsOf(each); }, ink));
    return bounds;
}

void Layer::settle() const
{
    for (const Ink& ink : inks) {
        if (const Shape* shape = std::get_if<Shape>(&ink)) {
            for (const QPainterPath& piece : shape->pieces) {
                // The results are dropped, as the calls matter only for what QPainterPath stores
                // inside when asked.
                std::ignore = piece.boundingRect();
                std::ignore = piece.controlPointRect();
            }
        }
    }
}

void Layer::paint(QPainter& painter, const Rect& near) const
{
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    for (const Ink& ink : inks)
        std::visit([&](const auto& each) { paintInk(each, painter, near); }, ink);
    painter.restore();
}

} // namespace Fennimor
