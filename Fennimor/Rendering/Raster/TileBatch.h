#pragma once

#include "Fennimor/Rendering/Raster/TileCache.h"

namespace Fennimor {

/// Tiles that are missing from the cache, made all at once on several threads and then kept there.
/// Each maker must be safe to run on any thread, beside the others.
class TileBatch {
public:
    void add(const Sheet& sheet, const QRect& tile, std::function<Sprite()> make);
    bool isEmpty() const { return pending_.empty(); }

    /// Returns once all are made. The calling thread makes its share, so that a busy pool costs time but no waiting.
    void makeInto(TileCache& cache);

private:
    struct Pending {
        Sheet sheet;
        QRect tile;
        std::function<Sprite()> make;
    };

    std::vector<Pending> pending_;
};

} // namespace Fennimor
