/*
 * Builds an arrow as a single Shape from the paths of ArrowGeometry, rounding the polygons'
 * corners with a stroke along their edges.
 */
#include "Fennimor/Rendering/Figures/ArrowShapes.h"

#include "Fennimor/Rendering/ArrowGeometry.h"
#include "Fennimor/Rendering/Figures/Outlines.h"

namespace Fennimor {
namespace {

Shape withRoundedCorners(const QPainterPath& polygon, double lineWidth, const RGBAColor& color)
{
    const Stroke edge{.width = std::max(0.3 * lineWidth, 1.0)};
    // An arrow's polygons wind against every stroke's outline, and would cancel it where the two overlap.
    return {{polygon.toReversed(), edge.outline(polygon)}, color};
}

} // namespace

Shape straightArrowShape(Point from, Point to, double lineWidth, bool doubleHeaded, const RGBAColor& color)
{
    return withRoundedCorners(ArrowGeometry::straightArrowPath(from, to, lineWidth, doubleHeaded), lineWidth, color);
}

Shape curvedArrowShape(Point from, Point to, Point through, double lineWidth, bool doubleHeaded, const RGBAColor& color)
{
    const auto [shaft, heads] = ArrowGeometry::curvedArrow(from, to, through, lineWidth, doubleHeaded);
    Shape shape = withRoundedCorners(heads, lineWidth, color);
    // The shaft is a stroke's outline itself, so it winds like the edges and is not reversed.
    shape.pieces.push_back(Stroke{lineWidth}.outline(shaft));
    return shape;
}

} // namespace Fennimor
