/*
 * Splits the surface's area into squares at fixed grid positions and has a tile made or fetched
 * for each one that is exposed. Both `drawTiles` and `forEachMissingTile` walk the same squares,
 * so tiles made ahead match those drawn later.
 */
#include "Fennimor/Rendering/Raster/Surface.h"

#include "Fennimor/Pixels/PixelRect.h"

namespace Fennimor {
namespace {

constexpr int tileSide = 256;

} // namespace

QRect Surface::covering(const Rect& rect) const
{
    return PixelRect::covering(rect.scaled(density));
}

void Surface::forEachSquare(int side, const std::function<void(const QRect&)>& visit) const
{
    if (area.isEmpty())
        return;
    // Masking with `-side` rounds down to a multiple of it, below zero too: with 256, 300 starts
    // at 256 and -10 at -256.
    for (int y = area.top() & -side; y <= area.bottom(); y += side) {
        for (int x = area.left() & -side; x <= area.right(); x += side) {
            const QRect square(x, y, side, side);
            if (!exposed || exposed->intersects(square & area))
                visit(square);
        }
    }
}

void Surface::drawTiles(const TileMaker& make) const
{
    forEachSquare(tileSide, [&](const QRect& tile) { make(tile).draw(painter, area); });
}

void Surface::forEachMissingTile(const Sheet& sheet, const std::function<void(const QRect&)>& visit) const
{
    if (!cache)
        return;
    forEachSquare(tileSide, [&](const QRect& tile) {
        if (!cache->contains(sheet, tile))
            visit(tile);
    });
}

void Surface::drawTiles(const Sheet& sheet, const TileMaker& make) const
{
    drawTiles([&](const QRect& tile) { return cache ? cache->tile(sheet, tile, make) : make(tile); });
}

} // namespace Fennimor
