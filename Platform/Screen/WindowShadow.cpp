/*
 * Blurs the outline of a window picture into a dark shadow and paints the window on top. The work
 * is done on a coarse grid: `silhouette` adds up the window's alpha per cell, `spread` blurs along
 * rows and then columns, `toImage` makes black pixels of it, and `withShadow` enlarges them and
 * lays out both pictures. The margin that `silhouette` leaves must be as wide as the blur reaches.
 */
#include "Platform/Screen/WindowShadow.h"

#include <QPainter>

#include <cmath>
#include <numeric>
#include <vector>

namespace Platform {
namespace {

// So soft a shadow has no fine detail: it is worked out in cells, and enlarged.
constexpr double cellInPoints = 3;
// The standard deviation of the bell curve. The reach is three of these, where a weight has fallen
// to about 1% of the peak.
constexpr double softnessInCells = 6;
constexpr int reachInCells = 18;
constexpr int dropInCells = 4;
constexpr float darkness = 0.45F;

/// How dark each cell is, from 0 to 255.
struct Grid {
    explicit Grid(QSize size)
        : size(size)
        , cells(static_cast<size_t>(size.width()) * size.height())
    {}

    float* row(int y) { return &cells[static_cast<size_t>(y) * size.width()]; }

    QSize size;
    std::vector<float> cells;
};

Grid silhouette(const QImage& window, int cell)
{
    // Rounds up, so that a partial cell at the edge counts, and adds the rim on both sides: 100
    // pixels in cells of 3 give 34 + 36 = 70.
    const auto cellsFor = [cell](int pixels) { return (pixels + cell - 1) / cell + 2 * reachInCells; };
    Grid grid({cellsFor(window.width()), cellsFor(window.height())});
    // An opaque cell adds up to 255 * 0.45, about 115. A partial one is divided by the full area
    // too, and comes out lighter.
    const float share = darkness / static_cast<float>(cell * cell);
    for (int y = 0; y < window.height(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(window.constScanLine(y));
        float* target = grid.row(reachInCells + y / cell) + reachInCells;
        for (int left = 0; left < window.width(); left += cell, ++target) {
            const int sum = std::accumulate(pixels + left, pixels + std::min(left + cell, window.width()), 0,
                                            [](int total, QRgb pixel) { return total + qAlpha(pixel); });
            *target += share * static_cast<float>(sum);
        }
    }
    return grid;
}

std::vector<float> bellCurve()
{
    std::vector<float> weights;
    for (int offset = -reachInCells; offset <= reachInCells; ++offset)
        weights.push_back(static_cast<float>(std::exp(-offset * offset / (2 * softnessInCells * softnessInCells))));
    // With a sum of 1, the blur moves darkness about without adding any, so the values still fit a
    // byte.
    const float total = std::reduce(weights.begin(), weights.end());
    for (float& weight : weights)
        weight /= total;
    return weights;
}

/// Spreads each cell over those `stride` apart. The empty rim of the grid keeps one row from spilling into the next.
void spread(Grid& grid, size_t stride)
{
    static const std::vector<float> weights = bellCurve();
    // Taps land from `rim` before a cell to `rim` after it, so the loop below must leave out that
    // much at both ends.
    const size_t rim = reachInCells * stride;
    std::vector<float> result(grid.cells.size());
    for (size_t tap = 0; tap < weights.size(); ++tap) {
        const float weight = weights[tap];
        for (size_t from = rim; from < grid.cells.size() - rim; ++from)
            result[from - rim + tap * stride] += weight * grid.cells[from];
    }
    grid.cells = std::move(result);
}

/// One pixel per cell, and the bounds of those that are not wholly transparent.
std::pair<QImage, QRect> toImage(Grid& grid)
{
    QImage image(grid.size, QImage::Format_ARGB32_Premultiplied);
    QRect visible;
    for (int y = 0; y < image.height(); ++y) {
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            pixels[x] = qRgba(0, 0, 0, qRound(grid.row(y)[x]));
            if (pixels[x] != 0)
                visible |= QRect(x, y, 1, 1);
        }
    }
    return {image, visible};
}

} // namespace

WindowShot withShadow(const WindowShot& window)
{
    // At least 1, as `silhouette` divides by it.
    const int cell = std::max(1, qRound(cellInPoints * window.scale));
    Grid grid = silhouette(window.image, cell);
    spread(grid, 1);
    spread(grid, grid.size.width());
    const auto [small, visible] = toImage(grid);
    if (visible.isEmpty())
        return window;

    // In the window's pixels. A shaped window can reach beyond its shadow.
    const QRect shadow((visible.topLeft() + QPoint(-reachInCells, dropInCells - reachInCells)) * cell,
                       visible.size() * cell);
    // With cells of 3 pixels, a shadow first visible at cell (10, 10) starts at (-24, -12) from
    // the window's corner.
    const QRect whole = shadow | window.image.rect();

    QImage image = small.copy(visible).scaled(shadow.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (whole != shadow)
        image = image.copy(whole.translated(-shadow.topLeft()));
    QPainter(&image).drawImage(-whole.topLeft(), window.image);

    const QPointF origin = window.place.topLeft() + QPointF(whole.topLeft()) / window.scale;
    return {std::move(image), window.scale, QRectF(origin, QSizeF(whole.size()) / window.scale)};
}

} // namespace Platform
