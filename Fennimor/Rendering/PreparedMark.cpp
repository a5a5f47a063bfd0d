/*
 * Keeps a mark's figure ready and paints it on surfaces, layer by layer from the bottom. The
 * constructor settles each layer, works out its extent and gives it a sheet that its tiles are
 * filed under. Drawing then goes through those tiles or straight to the painter, depending on
 * whether the mark is moving and the layer casts a shadow. addMissingTiles follows the same
 * choice, so that tiles can be made ahead of draw, and forgetTiles drops them from a cache.
 */
#include "Fennimor/Rendering/PreparedMark.h"

#include "Fennimor/Rendering/Figures/MarkFigures.h"
#include "Fennimor/Rendering/Raster/Shadow.h"
#include "Fennimor/Rendering/Raster/TileBatch.h"
#include "Fennimor/Rendering/Scene.h"

namespace Fennimor {
namespace {

// Extents and tiles must both use this shadow, or its edge would be cut off.
constexpr Shadow markShadow{.drop = 1.5, .blur = 4, .opacity = 0.35};

} // namespace

PreparedMark::PreparedMark(const Annotation& mark, double scale, const QImage& overlay, qint64& nextSerial)
    : mark_(mark)
    , overlayKey_(overlay.cacheKey())
{
    for (Layer& layer : figureOf(mark, scale, overlay)) {
        layer.settle();
        // The bounds are read after settling and before the layer is moved away in the next step.
        const Rect extent = layer.castsShadow ? markShadow.extent(layer.bounds()) : layer.bounds();
        layers_.push_back({std::move(layer), extent, {Sheet::Kind::markLayer, nextSerial++}});
    }
}

bool PreparedMark::shows(const Annotation& mark, const QImage& overlay) const
{
    // Images are compared by cache key and not by pixels, so an equal picture loaded anew counts
    // as a different one.
    return mark == mark_ && overlay.cacheKey() == overlayKey_;
}

Rect PreparedMark::extent() const
{
    Rect extent = Rect::null();
    for (const PreparedLayer& layer : layers_)
        extent = extent.united(layer.extent);
    return extent;
}

void PreparedMark::draw(const Surface& surface, const Scene& scene, bool isMoving) const
{
    for (const PreparedLayer& layer : layers_) {
        layer.draw(surface, isMoving);
        // The lens goes between the first layer and the rest. A magnifier too small for a figure
        // has no layers, so it gets no lens either. The stored mark is limited again here, to
        // match the figure.
        if (mark_.kind == AnnotationKind::magnifier && &layer == &layers_.front())
            scene.drawLens(withinReason(mark_), surface);
    }
}

void PreparedMark::addMissingTiles(const Surface& surface, bool isMoving, TileBatch& batch) const
{
    for (const PreparedLayer& layer : layers_) {
        const QRect pixels = surface.covering(layer.extent);
        if (!pixels.intersects(surface.area) || !layer.isDrawnInTiles(isMoving))
            continue;
        surface.limitedTo(pixels).forEachMissingTile(layer.sheet, [&](const QRect& tile) {
            // The closure refers to the layer inside this object, so the mark has to outlive the
            // batch's work. The rectangle and density are copies.
            batch.add(layer.sheet, tile,
                      [&layer, rect = tile & pixels, density = surface.density] { return layer.tile(rect, density); });
        });
    }
}

void PreparedMark::forgetTiles(TileCache& cache) const
{
    for (const PreparedLayer& layer : layers_)
        cache.forget(layer.sheet);
}

void PreparedMark::PreparedLayer::draw(const Surface& surface, bool isMoving) const
{
    const QRect pixels = surface.covering(extent);
    if (!pixels.intersects(surface.area))
        return;
    const QPainter::CompositionMode outerMode = surface.painter.compositionMode();
    surface.painter.setCompositionMode(layer.blendMode);
    // A moving layer without a shadow is painted directly, sparing tiles that the next step would
    // outdate. One with a shadow keeps to tiles even then, as only tile() casts shadows.
    if (!isDrawnInTiles(isMoving))
        drawDirectly(surface.limitedTo(pixels));
    else
        surface.limitedTo(pixels).drawTiles(sheet,
                                            [&](const QRect& rect) { return tile(rect & pixels, surface.density); });
    // Put back so that a highlighter's blending does not carry over to what is painted next.
    surface.painter.setCompositionMode(outerMode);
}

void PreparedMark::PreparedLayer::drawDirectly(const Surface& surface) const
{
    // The time that a painter takes for a slanted edge grows with the square of its length.
    constexpr int pieceSide = 128;
    QPainter& painter = surface.painter;
    surface.forEachSquare(pieceSide, [&](const QRect& square) {
        painter.save();
        painter.setClipRect(square & surface.area, Qt::IntersectClip);
        painter.scale(surface.density, surface.density);
        // Squares are in pixels and layers in points: at a density of 2, a square of 128 pixels
        // shows 64 points.
        layer.paint(painter, Rect(square).scaled(1 / surface.density));
        painter.restore();
    });
}

Sprite PreparedMark::PreparedLayer::tile(const QRect& rect, double density) const
{
    // The density is a parameter because the shadow asks for the inks at one of its own choosing.
    const auto paintInks = [this](Sprite& sprite, double spriteDensity) {
        const Rect shown = Rect(sprite.rect()).scaled(1 / spriteDensity);
        sprite.paint(spriteDensity, [&](QPainter& painter) { layer.paint(painter, shown); });
    };
    Sprite sprite = layer.castsShadow ? markShadow.cast(rect, density, paintInks) : Sprite::clear(rect);
    // The inks go on after the shadow, so that they lie over it.
    paintInks(sprite, density);
    return layer.castsShadow ? sprite : sprite.trimmed();
}

} // namespace Fennimor
