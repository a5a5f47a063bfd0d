/*
 * Builds up a repaint region from rectangles that are clipped to the widget and then widened to
 * whole cells of 8. Lines and moved edges are broken into smaller rectangles, which all go through
 * add().
 */
#include "Glimra/Marking/Canvas/Damage.h"

#include "Fennimor/Pixels/PixelRect.h"

using namespace Fennimor;

namespace Glimra {
namespace {

/// Snapping and smoothing reach this far beyond a shape.
constexpr double bleed = 2;
/// Whole cells keep a region simple, and their edges are whole pixels at the usual fractional scales.
constexpr int cellSide = 8;

constexpr double pieceLength = 96;
constexpr double mostPieces = 64;

} // namespace

void Damage::add(const Rect& rect, double reach)
{
    const Rect visible = rect.grownBy(reach + bleed).intersection(QRectF(bounds_));
    // Rounds outwards: a span from 13 to 30 covers cells 1 to 3 and becomes 8 to 32.
    const PixelRect cells = PixelRect::covering(visible.scaled(1.0 / cellSide));
    region_ += QRect(cells.x * cellSide, cells.y * cellSide, cells.width * cellSide, cells.height * cellSide);
}

void Damage::addLine(Point from, Point to, double reach)
{
    // A length of 300 gives 1 + 3 = 4 pieces. A zero length still gives one, so the division below
    // is defined.
    const int pieces = 1 + int(std::min(mostPieces, from.distance(to) / pieceLength));
    const Point step = (to - from) / pieces;
    for (int piece = 0; piece < pieces; ++piece)
        add(Rect::fromCorners(from + step * piece, from + step * (piece + 1)), reach);
}

void Damage::addMovedEdges(const Rect& from, const Rect& to, double reach)
{
    const Rect both = from.united(to);
    // An edge that stays put adds nothing. If the left edge goes from 10 to 30, the strip between
    // them is added over the united height.
    for (const auto& [a, b] : {std::pair(from.minX(), to.minX()), std::pair(from.maxX(), to.maxX())}) {
        if (a != b)
            add(Rect::fromCorners({a, both.minY()}, {b, both.maxY()}), reach);
    }
    for (const auto& [a, b] : {std::pair(from.minY(), to.minY()), std::pair(from.maxY(), to.maxY())}) {
        if (a != b)
            add(Rect::fromCorners({both.minX(), a}, {both.maxX(), b}), reach);
    }
}

} // namespace Glimra
