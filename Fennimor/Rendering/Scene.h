#pragma once

#include "Fennimor/Marks/DocumentState.h"
#include "Fennimor/Rendering/Raster/Filter.h"
#include "Fennimor/Rendering/Raster/Surface.h"

namespace Fennimor {

/// What lies under the marks: the picture as far as it is not cropped away, its hiding effects and the spotlight.
class Scene {
public:
    /// `pixels` are native (see `withNativePixels`). The state must outlive the scene.
    Scene(const QImage& pixels, double scale, const Rect& crop, const DocumentState& state);

    const Rect& crop() const { return crop_; }
    bool isOpaque() const { return !picture_.image.hasAlphaChannel(); }

    /// Fills the surface's area, which the caller has limited to the crop.
    void draw(const Surface& surface) const;
    /// The picture and its effects, enlarged about the middle of a magnifier.
    void drawLens(const Annotation& magnifier, const Surface& surface) const;

private:
    void drawPicture(const Surface& surface) const;
    void drawEffects(const Surface& surface) const;
    void drawPixelated(const Surface& surface, int blockSize) const;
    void drawBlurred(const Surface& surface, int radius) const;
    void drawSpotlight(const Surface& surface) const;
    int effectSize(double points, int least) const;
    double cellSize(double wanted, const Surface& surface) const;
    Sprite filteredCells(double cell, const Filter& filter, const QRect& tile) const;

    Sprite picture_;
    double scale_;
    Rect crop_;
    const DocumentState& state_;
};

} // namespace Fennimor
