#include "Fennimor/Rendering/Raster/Surface.h"

#include "Fennimor/Pixels/PixelRect.h"

namespace Fennimor {
namespace {

constexpr int tileSide = 256;

int tileStart(int coordinate)
{
    return coordinate & ~(tileSide - 1);
}

} // namespace

QRect Surface::covering(const Rect& rect) const
{
    return PixelRect::covering(rect.scaled(density));
}

void Surface::drawTiles(const TileMaker& make) const
{
    if (area.isEmpty())
        return;
    for (int y = tileStart(area.top()); y <= area.bottom(); y += tileSide) {
        for (int x = tileStart(area.left()); x <= area.right(); x += tileSide) {
            const QRect tile(x, y, tileSide, tileSide);
            if (!exposed || exposed->intersects(tile & area))
                make(tile).draw(painter, area);
        }
    }
}

void Surface::drawTiles(const Sheet& sheet, const TileMaker& make) const
{
    drawTiles([&](const QRect& tile) { return cache ? cache->tile(sheet, tile, make) : make(tile); });
}

} // namespace Fennimor
