/*
 * Finds areas that may hold a barcode by looking for dense contrast at several scales. `halved`
 * builds a grid from the pixels and then each coarser grid from the one before. On each grid,
 * `busySquares` marks the squares with contrast, connected ones form a patch, and `mayBeCode`
 * judges its shape before `isHalfInk` goes back to the pixels. The same area may be returned from
 * more than one grid.
 */
#include "Dorravan/Text/Layout/BusyPatches.h"

#include "Dorravan/Text/Layout/Runs.h"

#include <algorithm>

namespace Dorravan {
namespace {

/// The darkest and the lightest pixel in each square of a grid.
struct Grid {
    int side = 1;
    int columns = 0;
    int rows = 0;
    std::vector<uchar> darkest;
    std::vector<uchar> lightest;
};

// Merges cells two by two and keeps their extremes. For the first grid the pixels themselves serve
// as both `darkest` and `lightest`. An odd last column or row is dropped: 101 pixels make 50
// columns.
Grid halved(const uchar* darkest, const uchar* lightest, qsizetype stride, QSize size, int side)
{
    Grid grid{2 * side, size.width() / 2, size.height() / 2};
    grid.darkest.resize(size_t(grid.columns) * grid.rows);
    grid.lightest.resize(grid.darkest.size());
    const qsizetype columns = grid.columns;
    for (qsizetype y = 0; y < grid.rows; ++y) {
        const uchar* dark = darkest + (2 * y * stride);
        const uchar* light = lightest + (2 * y * stride);
        uchar* toDark = grid.darkest.data() + (y * columns);
        uchar* toLight = grid.lightest.data() + (y * columns);
        for (qsizetype x = 0; x < columns; ++x, dark += 2, light += 2) {
            toDark[x] = std::min(std::min(dark[0], dark[1]), std::min(dark[stride], dark[stride + 1]));
            toLight[x] = std::max(std::max(light[0], light[1]), std::max(light[stride], light[stride + 1]));
        }
    }
    return grid;
}

/// The squares that, together with their neighbours to the right and below, hold both dark and light.
Runs busySquares(const Grid& grid)
{
    constexpr int leastContrast = 80;
    Runs runs;
    const qsizetype columns = grid.columns;
    std::vector<uchar> row(columns);
    for (int y = 0; y + 1 < grid.rows; ++y) {
        const uchar* dark = grid.darkest.data() + (y * columns);
        const uchar* light = grid.lightest.data() + (y * columns);
        // The last column has no neighbour to the right, so its entry in `row` stays 0.
        for (qsizetype x = 0; x + 1 < columns; ++x, ++dark, ++light) {
            const int darkest = std::min(std::min(dark[0], dark[1]), std::min(dark[columns], dark[columns + 1]));
            const int lightest = std::max(std::max(light[0], light[1]), std::max(light[columns], light[columns + 1]));
            row[x] = lightest - darkest >= leastContrast ? 1 : 0;
        }
        appendRuns(runs, y, row);
    }
    return runs;
}

bool mayBeCode(const Runs& patch, const QRect& squares, int side)
{
    constexpr int leastPixels = 20;
    constexpr int leastSquares = 6;
    constexpr int mostSquares = 120;
    constexpr int mostOblong = 12;
    constexpr double leastFilled = 0.45;
    const int shorter = std::min(squares.width(), squares.height());
    const int longer = std::max(squares.width(), squares.height());
    int filled = 0;
    for (const Run& run : patch)
        filled += run.length();
    // The shorter side must pass in pixels and in squares: 6 squares of 4 pixels are enough, but
    // of 2 pixels it takes 10. The filled share rejects hollow shapes: a frame of 40 by 40
    // squares, 2 thick, fills 304 of 1600.
    return shorter * side >= leastPixels && shorter >= leastSquares && shorter <= mostSquares
           && longer <= mostOblong * shorter && filled >= leastFilled * shorter * longer;
}

/// About half of a code is ink; text has far less.
bool isHalfInk(const QImage& grey, const QRect& area)
{
    constexpr double leastShare = 0.27;
    const auto row = [&](int y) { return std::span(grey.constScanLine(y) + area.left(), area.width()); };
    // Only the centre row sets the threshold: extremes of 20 and 240 give 130. The area must not
    // be empty, as `minmax` needs at least one value.
    const auto [darkest, lightest] = std::ranges::minmax(row(area.center().y()));
    const int middle = (darkest + lightest) / 2;
    qint64 dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        dark += std::ranges::count_if(row(y), [&](uchar value) { return value < middle; });
    const double share = double(dark) / area.width() / area.height();
    // The limits are symmetric, so light codes on dark pass as well.
    return share >= leastShare && share <= 1 - leastShare;
}

} // namespace

std::vector<QRect> busyPatches(const QImage& grey)
{
    // Each grid suits codes of another size: its squares must bridge the modules, but not the margin around the code.
    constexpr int coarsestSide = 16;
    std::vector<QRect> patches;
    Grid grid = halved(grey.constBits(), grey.constBits(), grey.bytesPerLine(), grey.size(), 1);
    while (grid.side <= coarsestSide) {
        const int side = grid.side;
        for (const Runs& patch : connected(busySquares(grid))) {
            const QRect squares = boundsOf(patch);
            const auto inPixels = [&](const QRect& rect) {
                return QRect(rect.topLeft() * side, rect.size() * side) & grey.rect();
            };
            // A square is also marked for its neighbours to the right and below, so a patch starts
            // one square early. A code in squares 5 to 14 gives 4 to 14: the first adjustment
            // restores 5 to 14, the second gives 2 to 17, a margin of three squares on each side.
            // `mayBeCode` must come first, since it rules out patches too small to leave an area.
            if (mayBeCode(patch, squares, side) && isHalfInk(grey, inPixels(squares.adjusted(1, 1, 0, 0))))
                patches.push_back(inPixels(squares.adjusted(-2, -2, 3, 3)));
        }
        // The sides searched are 2, 4, 8 and 16.
        grid = halved(grid.darkest.data(), grid.lightest.data(), grid.columns, {grid.columns, grid.rows}, side);
    }
    // A photograph can have thousands.
    constexpr size_t mostPatches = 150;
    // Patches are in order from the finest grid to the coarsest, so the finest are kept.
    patches.resize(std::min(patches.size(), mostPatches));
    return patches;
}

} // namespace Dorravan
