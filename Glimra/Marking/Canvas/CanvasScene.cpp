// Where the decorations go.

#include "Glimra/Marking/Canvas/CanvasScene.h"

#include "Fennimor/Rendering/TextLayout.h"

using namespace Fennimor;

namespace Glimra {
namespace {

constexpr double selectionMargin = 4;

constexpr double gapFontSize = 12;
constexpr double tickLength = 5;
constexpr double pillHeight = 18;
constexpr double pillPadding = 5;
/// From the horizontal line to the middle of its pill, and from the vertical one to the edge of its pill.
constexpr double pillRise = 14;
constexpr double pillDistance = 7;
/// What a pill keeps free of the crop's edges.
constexpr double pillInset = 1;

/// In an area too small for the pill, the right and the bottom edge win.
Rect keptInside(const Rect& pill, const Rect& area)
{
    const double x = std::min(std::max(pill.minX(), area.minX() + pillInset), area.maxX() - pillInset - pill.width());
    const double y = std::min(std::max(pill.minY(), area.minY() + pillInset), area.maxY() - pillInset - pill.height());
    return {{x, y}, pill.size};
}

} // namespace

MarkFont Decorations::gapFont()
{
    return TextLayout::font(gapFontSize, MarkFont::bold);
}

Rect CanvasScene::widgetRect(const Rect& imageRect) const
{
    return imageRect.isNull() ? imageRect : imageRect.scaled(zoom).offsetBy(pictureOrigin);
}

void CanvasScene::showSelection(const Annotation& mark)
{
    if (const Rect bounds = mark.bounds(); !isSegment(mark.kind) && !bounds.isNull())
        decorations.selectionFrame = widgetRect(bounds).grownBy(selectionMargin);
    for (const PlacedHandle& handle : mark.handles())
        decorations.handles.push_back(widgetPoint(handle.position));
}

void CanvasScene::showCrop(const Rect& crop)
{
    decorations.cropFrame = widgetRect(crop);
    for (const RectHandle handle : allRectHandles)
        decorations.handles.push_back(pointIn(handle, *decorations.cropFrame));
}

void CanvasScene::showGap(const GapReading& gap, const Rect& crop, const DocumentRenderer& renderer)
{
    const auto show = [&](const GapReading::Segment& segment, bool isHorizontal) {
        GapLine line{.from = widgetPoint(segment.from),
                     .to = widgetPoint(segment.to),
                     .tick = isHorizontal ? Point(0, tickLength) : Point(tickLength, 0),
                     .label = renderer.measurementLabel(segment.from.distance(segment.to))};
        const Size size(TextLayout::lineSize(line.label, Decorations::gapFont()).width + 2 * pillPadding, pillHeight);
        const Point aside = isHorizontal ? Point(0, -pillRise) : Point(pillDistance + size.width / 2, 0);
        line.pill = keptInside(Rect::around(line.from.midpoint(line.to) + aside, size), widgetRect(crop));
        decorations.gapLines.push_back(std::move(line));
    };
    show(gap.horizontal, true);
    show(gap.vertical, false);
}

} // namespace Glimra
