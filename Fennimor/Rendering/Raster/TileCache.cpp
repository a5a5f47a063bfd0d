#include "Fennimor/Rendering/Raster/TileCache.h"

namespace Fennimor {
namespace {

/// Enough for a scaled picture that fills a 4K screen, and for as much again in marks.
constexpr qsizetype budgetInBytes = 72 << 20;
/// Keeps the number of empty tiles within bounds too.
constexpr qsizetype leastCost = 8 << 10;

} // namespace

TileCache::TileCache()
    : tiles_(budgetInBytes)
{}

Sprite TileCache::tile(const Sheet& sheet, const QRect& rect, const TileMaker& make)
{
    const Key key{sheet, rect.topLeft()};
    if (const Sprite* kept = tiles_.object(key))
        return *kept;
    Sprite made = make(rect);
    keep(sheet, rect, made);
    return made;
}

void TileCache::keep(const Sheet& sheet, const QRect& rect, Sprite sprite)
{
    const qsizetype cost = std::max(sprite.image.sizeInBytes(), leastCost);
    tiles_.insert({sheet, rect.topLeft()}, new Sprite(std::move(sprite)), cost);
}

void TileCache::forget(const Sheet& sheet)
{
    const QList<Key> keys = tiles_.keys();
    for (const Key& key : keys) {
        if (key.sheet == sheet)
            tiles_.remove(key);
    }
}

} // namespace Fennimor
