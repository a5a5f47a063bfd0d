/*
 * Paints the caster's shape at a reduced density, blurs and enlarges it in one filter pass, and
 * turns the resulting coverage into black of varying alpha. The filter tells which source area a
 * tile needs and how far the visible shape can reach.
 */
#include "Fennimor/Rendering/Raster/Shadow.h"

#include "Fennimor/Pixels/NativePixels.h"
#include "Fennimor/Rendering/Raster/Filter.h"

namespace Fennimor {
namespace {

/// A blur loses nothing on a grid this coarse, and its cost then does not grow with the zoom.
constexpr double finestPixelsPerSigma = 2;

QImage blackened(const QImage& coverage, double opacity)
{
    // Opacity 0.5 gives 128, so full coverage becomes (255 * 128 + 128) >> 8 = 128. At the largest
    // weight, 256, the sum is 65408 and still fits 16 bits.
    const auto weight = quint16(std::clamp(opacity, 0.0, 1.0) * 256);
    const int width = coverage.width();
    QImage black(coverage.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < black.height(); ++y) {
        const uchar* from = coverage.constScanLine(y);
        QRgb* to = writablePixelRow(black, y);
        for (int x = 0; x < width; ++x)
            to[x] = QRgb(quint16(from[x] * weight + 128) >> 8) << 24;
    }
    return black;
}

} // namespace

Rect Shadow::extent(const Rect& bounds) const
{
    const double threeSigmas = 1.5 * blur;
    return bounds.united(bounds.offsetBy({0, drop}).grownBy(threeSigmas));
}

Sprite Shadow::cast(const QRect& tile, double density, const Caster& caster) const
{
    const double sigma = blur / 2;
    // With a sigma of 8 points at density 2, the shape is painted at 0.25 pixels per point and
    // enlarged 8 times.
    const double coarseDensity = std::min(density, finestPixelsPerSigma / sigma);
    const Filter filter = Filter::gaussian(density / coarseDensity, sigma * coarseDensity, drop * coarseDensity);
    Sprite shape = Sprite::clear(filter.sourceOf(tile));
    caster(shape, coarseDensity);
    const QRect visible = shape.visibleRect();
    if (visible.isEmpty())
        return {};

    // `blackened` reads one byte per pixel, and the caster's colours must not count.
    shape.image.convertTo(QImage::Format_Alpha8);
    const Sprite coverage = filter.apply(shape, filter.targetOf(visible) & tile);
    return {blackened(coverage.image, opacity), coverage.origin};
}

} // namespace Fennimor
