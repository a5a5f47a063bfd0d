#pragma once

#include "Fennimor/Rendering/Raster/Sprite.h"

#include <QCache>

namespace Fennimor {

/// Names something that is drawn in tiles.
struct Sheet {
    enum class Kind { picture, pixelated, blurred, markLayer };

    Kind kind = Kind::picture;
    qint64 number = 0; ///< The size of an effect, or the serial number of a layer.

    bool operator==(const Sheet&) const = default;
};

using TileMaker = std::function<Sprite(const QRect& tile)>;

/// The tiles that were drawn last, up to a fixed amount of memory.
class TileCache {
public:
    TileCache();

    Sprite tile(const Sheet& sheet, const QRect& rect, const TileMaker& make);
    bool contains(const Sheet& sheet, const QRect& rect) const { return tiles_.contains({sheet, rect.topLeft()}); }
    /// A tile that was made ahead.
    void keep(const Sheet& sheet, const QRect& rect, Sprite sprite);
    void forget(const Sheet& sheet);
    void clear() { tiles_.clear(); }

private:
    struct Key {
        Sheet sheet;
        QPoint corner;

        bool operator==(const Key&) const = default;
        friend size_t qHash(const Key& key, size_t seed)
        {
            return qHashMulti(seed, int(key.sheet.kind), key.sheet.number, key.corner);
        }
    };

    QCache<Key, Sprite> tiles_;
};

} // namespace Fennimor
