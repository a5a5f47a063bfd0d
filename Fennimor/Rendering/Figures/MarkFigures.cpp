/*
 * Turns a mark into its figure, a stack of layers with the lowest first, each holding shapes or
 * pictures to paint. figureOf first has withinReason limit a copy of the mark, then picks a
 * builder by kind, so the builders for arrows, lines, closed shapes, pens and the rest work on
 * limited numbers. Text and counters are handed on to other builders, and paths and strokes come
 * from shared helpers. An empty figure means that there is nothing to paint here.
 */
#include "Fennimor/Rendering/Figures/MarkFigures.h"

#include "Fennimor/Geometry/Rounding.h"
#include "Fennimor/Rendering/Figures/ArrowShapes.h"
#include "Fennimor/Rendering/Figures/Outlines.h"
#include "Fennimor/Rendering/Figures/TextFigures.h"
#include "Fennimor/Rendering/TextLayout.h"

using namespace Qt::StringLiterals;

namespace Fennimor {
namespace {

// Not a number becomes `least`, because std::clamp would hand it back unchanged: its comparisons
// with either bound are all false. Infinities end at the nearer bound.
double limited(double value, double least, double most)
{
    return std::isnan(value) ? least : std::clamp(value, least, most);
}

/// A layer of one shape that casts the mark's shadow.
Layer shadowed(Shape shape, const AnnotationStyle& style)
{
    return {{std::move(shape)}, style.shadow};
}

Figure arrowFigure(const Annotation& arrow)
{
    // A bend, when the mark has one, selects the curved shape; without it the arrow is straight.
    const AnnotationStyle& style = arrow.style;
    const bool both = style.arrowHeads == ArrowHeads::both;
    return {shadowed(arrow.bend
                         ? curvedArrowShape(arrow.start, arrow.end, *arrow.bend, style.lineWidth, both, style.color)
                         : straightArrowShape(arrow.start, arrow.end, style.lineWidth, both, style.color),
                     style)};
}

Figure lineFigure(const Annotation& line)
{
    const Stroke stroke{.width = line.style.lineWidth, .dashed = line.style.dashed};
    return {shadowed({{stroke.outline(linePath(line.start, line.end))}, line.style.color}, line.style)};
}

// Fill and outline are separate layers, so that the outline lies over the fill. An empty path
// gives no layers at all, whatever the fill.
Figure closedFigure(const QPainterPath& path, const AnnotationStyle& style)
{
    constexpr double translucentAlpha = 0.25;
    Figure figure;
    if (path.isEmpty())
        return figure;
    // The tint does not take the style's shadow; with this fill only the outline above it does.
    if (style.fill == FillMode::translucent)
        figure.push_back({{Shape{{path}, style.color.withAlpha(translucentAlpha)}}});
    if (style.fill == FillMode::solid)
        figure.push_back(shadowed({{path}, style.color}, style));
    // A solid fill needs no outline of its own unless it is dashed. A solid dashed shape therefore
    // has two layers, the fill and then the dashes, both in the style's colour.
    if (style.fill != FillMode::solid || style.dashed)
        figure.push_back(
            shadowed({{Stroke{style.lineWidth, Qt::FlatCap, style.dashed}.outline(path)}, style.color}, style));
    return figure;
}

Figure penFigure(const Annotation& pen)
{
    // The smoothed line comes in pieces, and each is replaced in place by its stroked area. They
    // stay together in one shape, and so in one layer with one shadow.
    Shape shape{smoothPath(pen.points), pen.style.color};
    for (QPainterPath& piece : shape.pieces)
        piece = Stroke{pen.style.lineWidth}.outline(piece);
    return {shadowed(std::move(shape), pen.style)};
}

Figure highlighterFigure(const Annotation& mark)
{
    constexpr double alpha = 0.45;
    const Shape band{{roundedPath(mark.rect(), mark.style.cornerRadius)}, mark.style.color.withAlpha(alpha)};
    // Multiplying darkens what lies below instead of covering it, so dark text stays legible under
    // the band.
    return {{.inks = {band}, .blendMode = QPainter::CompositionMode_Multiply}};
}

Figure magnifierFigure(const Annotation& mark)
{
    constexpr double tooSmall = 2;
    constexpr RGBAColor faintBlack = RGBAColor::black.withAlpha(0.25);
    const Rect box = mark.rect();
    // A box of 2 or less in either direction gives no layers, so a magnifier that is barely
    // dragged open shows nothing.
    if (box.width() <= tooSmall || box.height() <= tooSmall)
        return {};
    const double width = mark.style.lineWidth;
    const Shape ring{{Stroke{width}.outline(ellipsePath(box))}, mark.style.color};
    // The ring is centred on the ellipse, so half of its width lies outside the box. With a width
    // of 4 it reaches 2 outwards, and this thin edge runs from 1.5 to 2.5 beyond the box, over the
    // ring's outer rim.
    const Shape edge{{Stroke{1}.outline(ellipsePath(box.grownBy(width / 2)))}, faintBlack};
    // The order matters: the lens is drawn right after the first layer, so it covers the white
    // disc but stays below the ring and the edge.
    return {shadowed({{ellipsePath(box)}, RGBAColor::white}, mark.style), {{ring, edge}}};
}

Figure measureFigure(const Annotation& mark, double scale)
{
    const AnnotationStyle& style = mark.style;
    const double length = mark.start.distance(mark.end);
    // Without a length there is no direction for the ticks to stand across.
    if (length <= 0)
        return {};
    // The offset from an end to one tip of its tick, so a whole tick is twice as long. A line
    // width of 4 gives 12 to each side, and a width of 1 gives the minimum of 6.
    const Point tick = (mark.end - mark.start).normalized().perpendicular() * std::max(3 * style.lineWidth, 6.0);
    QPainterPath lines = linePath(mark.start, mark.end);
    for (const Point end : {mark.start, mark.end})
        lines.addPath(linePath(end + tick, end - tick));

    const QString label = lengthLabel(length, scale);
    const MarkFont font = TextLayout::font(style.fontSize, MarkFont::bold);
    const Size text = TextLayout::lineSize(label, font);
    const Point middle = mark.start.midpoint(mark.end);
    // The margins grow with the type: at a font size of 20, a label of 50 by 24 gets a bubble of
    // 68 by 34.
    const Rect bubble = Rect::around(middle, {text.width + 0.9 * font.size, text.height + 0.5 * font.size});
    // The label is a layer of its own above the bubble, and the bubble hides the middle of the
    // line.
    return {shadowed({{Stroke{style.lineWidth, Qt::FlatCap}.outline(lines)}, style.color}, style),
            shadowed({{roundedPath(bubble, bubble.height() / 2)}, style.color}, style),
            {centeredLine(label, font, style.color.contrastingTextColor(), middle)}};
}

} // namespace

// Works on its own copy, so the caller's mark keeps its stored numbers. Whatever uses a mark's
// numbers next to its figure has to pass through here too, or the two can disagree.
Annotation withinReason(Annotation mark)
{
    constexpr double farthest = 1e6;
    constexpr double thickest = 1e4;
    const auto limit = [](Point& point) {
        point = {limited(point.x, -farthest, farthest), limited(point.y, -farthest, farthest)};
    };
    limit(mark.start);
    limit(mark.end);
    if (mark.bend)
        limit(*mark.bend);
    std::ranges::for_each(mark.points, limit);
    mark.style.lineWidth = limited(mark.style.lineWidth, 0, thickest);
    mark.style.fontSize = limited(mark.style.fontSize, 0, thickest);
    mark.style.cornerRadius = limited(mark.style.cornerRadius, 0, farthest);
    // The lower bound is 1 and not 0, so a lens never reduces; a value that is not a number also
    // becomes 1.
    mark.style.magnification = limited(mark.style.magnification, 1, farthest);
    return mark;
}

Figure figureOf(const Annotation& storedMark, double scale, const QImage& overlay)
{
    const Annotation mark = withinReason(storedMark);
    switch (mark.kind) {
    case AnnotationKind::arrow:
        return arrowFigure(mark);
    case AnnotationKind::line:
        return lineFigure(mark);
    case AnnotationKind::rectangle:
        return closedFigure(roundedPath(mark.rect(), mark.style.cornerRadius), mark.style);
    case AnnotationKind::ellipse:
        return closedFigure(ellipsePath(mark.rect()), mark.style);
    case AnnotationKind::pen:
        return penFigure(mark);
    case AnnotationKind::highlighter:
        return highlighterFigure(mark);
    case AnnotationKind::text:
        return textFigure(mark.text, mark.style, mark.start);
    case AnnotationKind::counter:
        return counterFigure(mark);
    case AnnotationKind::magnifier:
        return magnifierFigure(mark);
    case AnnotationKind::measure:
        return measureFigure(mark, scale);
    case AnnotationKind::image:
        // Without an overlay there is nothing to show, and no empty layer with a shadow is made
        // either.
        return overlay.isNull() ? Figure() : Figure{{{Picture{overlay, mark.rect()}}, mark.style.shadow}};
    case AnnotationKind::pixelate:
    case AnnotationKind::blur:
    case AnnotationKind::erase:
    case AnnotationKind::spotlight:
        break;
    }
    return {};
}

QString lengthLabel(double points, double scale)
{
    // The scale only selects the unit and is not multiplied in: a length of 120 reads "120 px" at
    // a scale of 1 and "120 pt" at 2.
    return QString::number(saturatingRound<qint64>(points)) + (scale == 1 ? u" px"_s : u" pt"_s);
}

} // namespace Fennimor
