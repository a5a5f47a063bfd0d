#pragma once

#include "Fennimor/Marks/Annotation.h"
#include "Fennimor/Rendering/Figures/Figure.h"
#include "Fennimor/Rendering/Raster/Surface.h"

namespace Fennimor {

class Scene;
class TileBatch;

/// A mark with its figure worked out, kept for as long as the mark stays the same.
class PreparedMark {
public:
    /// Each layer takes a serial number, which names its tiles.
    PreparedMark(const Annotation& mark, double scale, const QImage& overlay, qint64& nextSerial);

    bool shows(const Annotation& mark, const QImage& overlay) const;
    /// All that it paints; null if that is nothing.
    Rect extent() const;

    void draw(const Surface& surface, const Scene& scene, bool isMoving) const;
    /// Adds the tiles that `draw` would make, so that they can be made beforehand, together with others.
    void addMissingTiles(const Surface& surface, bool isMoving, TileBatch& batch) const;
    void forgetTiles(TileCache& cache) const;

private:
    struct PreparedLayer {
        Layer layer;
        Rect extent; ///< With the shadow.
        Sheet sheet;

        void draw(const Surface& surface, bool isMoving) const;
        bool isDrawnInTiles(bool isMoving) const { return !isMoving || layer.castsShadow; }
        void drawDirectly(const Surface& surface) const;
        Sprite tile(const QRect& rect, double density) const;
    };

    Annotation mark_;
    qint64 overlayKey_;
    std::vector<PreparedLayer> layers_;
};

} // namespace Fennimor
