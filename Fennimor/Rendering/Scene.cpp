/*
 * Draws the picture, then the effects that hide parts of it, then the dimming around spotlights,
 * each over the one before. Blur and pixelation are computed from the picture itself, not from
 * what is already on the surface. The lens runs the first two steps again on an enlarged surface,
 * so what is hidden stays hidden under a magnifier, while the spotlight does not dim its contents.
 */
#include "Fennimor/Rendering/Scene.h"

#include "Fennimor/Geometry/PathCutting.h"
#include "Fennimor/Geometry/Rounding.h"
#include "Fennimor/Pixels/PixelRect.h"
#include "Fennimor/Rendering/Figures/MarkFigures.h"
#include "Fennimor/Rendering/Figures/Outlines.h"

#include <QPainter>

namespace Fennimor {
namespace {

QPainterPath spotPath(const Annotation& spot)
{
    return spot.style.spotlightShape == SpotlightShape::ellipse ? ellipsePath(spot.rect())
                                                                : roundedPath(spot.rect(), spot.style.cornerRadius);
}

} // namespace

Scene::Scene(const QImage& pixels, double scale, const Rect& crop, const DocumentState& state)
    : picture_{pixels}
    , scale_(scale)
    , crop_(crop)
    , state_(state)
{}

void Scene::draw(const Surface& surface) const
{
    drawPicture(surface);
    drawEffects(surface);
    drawSpotlight(surface);
}

void Scene::drawPicture(const Surface& surface) const
{
    // Scaling must not mix in what was cropped away.
    const QRect kept = picture_.rect() & PixelRect::covering(crop_.scaled(scale_));
    // At the picture's own density its pixels are copied one to one. This needs the whole area to
    // lie within the crop, since the copy itself does not look at it.
    if (surface.density == scale_ && kept.contains(surface.area)) {
        picture_.draw(surface.painter, surface.area);
        return;
    }
    const double factor = surface.density / scale_;
    const Filter filter = surface.enlargesSmoothly ? Filter::smooth(factor) : Filter::areaAverage(factor);
    const QRect reached = filter.targetOf(kept).adjusted(-1, -1, 1, 1);
    // The sheet names neither density, crop nor smoothing. A cache used here must therefore be
    // emptied when one of them changes, or old tiles would be shown.
    surface.drawTiles({Sheet::Kind::picture},
                      [&](const QRect& tile) { return filter.apply(picture_, kept, tile & reached); });
}

void Scene::drawEffects(const Surface& surface) const
{
    for (const Annotation& mark : state_.annotations) {
        if (!isObscuring(mark.kind) || mark.rect().isEmpty())
            continue;
        // Whole pixels: a soft edge would let a little of what is hidden show through.
        const Surface hidden = surface.limitedTo(surface.covering(mark.rect()));
        if (hidden.area.isEmpty())
            continue;
        if (mark.kind == AnnotationKind::erase)
            hidden.painter.fillRect(hidden.area, mark.fillColor.value_or(RGBAColor::white).toQColor());
        else if (mark.kind == AnnotationKind::blur)
            drawBlurred(hidden, effectSize(mark.style.blurRadius, 1));
        else
            drawPixelated(hidden, effectSize(mark.style.pixelSize, 2));
    }
}

// Turns points into whole pixels of the picture, so that an effect keeps its strength at every
// zoom. At scale 2, a pixel size of 8 points gives blocks of 16, while 0.5 gives 1 and is raised
// to the least, 2.
int Scene::effectSize(double points, int least) const
{
    constexpr int beyondAnyPicture = 100'000;
    return std::clamp(saturatingRound(points * scale_), least, beyondAnyPicture);
}

/// Cells much smaller than a device pixel would show no more, and a tile would need very many of them.
double Scene::cellSize(double wanted, const Surface& surface) const
{
    // For a picture at scale 2 drawn at density 0.1, a device pixel spans 20 picture pixels, so a
    // wanted cell of 8 grows to 20. At density 1 it stays 8.
    return std::max({1.0, wanted, std::floor(scale_ / surface.density)});
}

/// Both effects first reduce the picture to the averages of square cells, and then enlarge those in their own way.
Sprite Scene::filteredCells(double cell, const Filter& filter, const QRect& tile) const
{
    return filter.apply(Filter::areaAverage(1 / cell).apply(picture_, filter.sourceOf(tile)), tile);
}

void Scene::drawPixelated(const Surface& surface, int blockSize) const
{
    const double cell = cellSize(blockSize, surface);
    // A cell of 16 picture pixels at scale 2 and density 1 is enlarged 8 times. Averaging over
    // areas keeps the blocks' edges hard.
    const Filter filter = Filter::areaAverage(cell * surface.density / scale_);
    surface.drawTiles({Sheet::Kind::pixelated, blockSize},
                      [&](const QRect& tile) { return filteredCells(cell, filter, tile); });
}

void Scene::drawBlurred(const Surface& surface, int radius) const
{
    constexpr double cellsPerRadius = 3;
    // Radius 12 gives cells of 4 and a sigma of 3 cells. Radius 2 rounds down to 0, which
    // `cellSize` raises to 1, and sigma is then 2 cells.
    const double cell = cellSize(std::floor(radius / cellsPerRadius), surface);
    const Filter filter = Filter::gaussian(cell * surface.density / scale_, radius / cell);
    surface.drawTiles({Sheet::Kind::blurred, radius},
                      [&](const QRect& tile) { return filteredCells(cell, filter, tile); });
}

void Scene::drawSpotlight(const Surface& surface) const
{
    std::vector<QPainterPath> spots;
    for (const Annotation& mark : state_.annotations) {
        if (mark.kind == AnnotationKind::spotlight)
            spots.push_back(spotPath(withinReason(mark)));
    }
    // Written as a negation so that an opacity that is not a number also ends here.
    if (spots.empty() || !(state_.spotlightOpacity > 0))
        return;
    surface.drawTiles([&](const QRect& tile) {
        Sprite dimming = Sprite::clear(tile);
        dimming.image.fill(RGBAColor::black.withAlpha(state_.spotlightOpacity).toQColor());
        dimming.paint(surface.density, [&](QPainter& painter) {
            // Clearing ignores the brush colour and takes the dimming away. Overlapping spots stay
            // clear, as each is filled separately.
            painter.setCompositionMode(QPainter::CompositionMode_Clear);
            // The painter counts in points here, so the tile is scaled back to points before the
            // spot is cut to it.
            for (const QPainterPath& spot : spots)
                painter.fillPath(cutToWindow(spot, Rect(tile).scaled(1 / surface.density)), Qt::black);
        });
        return dimming;
    });
}

// Shifts the enlarged picture so that the point under the lens's centre stays put. With the centre
// at 100 points, surface density 2 and magnification 2, the enlarged density is 4 and the corner
// lies at 100 * (2 - 4) = -200. The centre is then drawn at 400 - 200 = 200, just where the
// surface has it.
void Scene::drawLens(const Annotation& magnifier, const Surface& surface) const
{
    const Rect lens = magnifier.rect();
    if (!lens.intersects(crop_))
        return;
    const double farthest = std::max({crop_.maxX(), crop_.maxY(), lens.center().length()});
    // Magnification gives way where the crop's far edge or the lens's centre would otherwise pass
    // the largest grid coordinate.
    const double density = std::min(surface.density * magnifier.style.magnification, Surface::farthestPixel / farthest);
    // Where the corner of the enlarged picture lies on the surface.
    const QPoint corner = QPointF(lens.center() * (surface.density - density)).toPoint();
    const QRect kept = PixelRect::covering(crop_.scaled(density).snapped(1));
    const QRect pixels = surface.covering(lens);

    surface.limitedTo(pixels).drawTiles([&](const QRect& tile) {
        Sprite view = Sprite::clear(tile & pixels);
        view.paint(1, [&](QPainter& painter) {
            painter.translate(corner);
            // Has no cache on purpose: sheets do not tell densities apart, so enlarged tiles would
            // be mistaken for ordinary ones.
            const Surface enlarged{painter, view.rect().translated(-corner) & kept, density};
            drawPicture(enlarged);
            drawEffects(enlarged);
        });
        // Comes last, because it must cut the picture and the effects alike to the round lens.
        view.keepInside(ellipsePath(lens.scaled(surface.density)));
        return view;
    });
}

} // namespace Fennimor
