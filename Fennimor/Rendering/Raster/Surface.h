#pragma once

#include "Fennimor/Geometry/Rect.h"
#include "Fennimor/Rendering/Raster/TileCache.h"

#include <QRegion>

namespace Fennimor {

/// Where a document is drawn: a grid of device pixels whose origin is the picture's corner.
/// Whatever needs computing is made in tiles that lie at fixed places of this grid. A pixel is thus always made by the
/// same steps, whichever area is asked for, and no buffer is much larger than a tile.
struct Surface {
    /// No coordinate of the grid that matters may be larger.
    static constexpr double farthestPixel = 1 << 28;

    QPainter& painter; ///< In pixels of the grid.
    QRect area; ///< Nothing is drawn outside it.
    double density = 1; ///< Pixels per point.
    bool enlargesSmoothly = false;
    TileCache* cache = nullptr;
    const QRegion* exposed = nullptr; ///< Tiles that miss it are not made.

    Surface limitedTo(const QRect& rect) const
    {
        return {painter, area & rect, density, enlargesSmoothly, cache, exposed};
    }
    /// The pixels that a rectangle in points touches.
    QRect covering(const Rect& rect) const;

    /// Visits the squares of the grid that have something to be drawn. `side` is a power of two.
    void forEachSquare(int side, const std::function<void(const QRect&)>& visit) const;

    void drawTiles(const TileMaker& make) const;
    /// The tiles of the sheet that `drawTiles` would make because the cache lacks them.
    void forEachMissingTile(const Sheet& sheet, const std::function<void(const QRect&)>& visit) const;
    /// Takes them from the cache, if there is one.
    void drawTiles(const Sheet& sheet, const TileMaker& make) const;
};

} // namespace Fennimor
