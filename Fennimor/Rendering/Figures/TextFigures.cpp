/*
 * Builds the figures of text marks and numbered counters out of glyph outlines and a few simple
 * shapes. Text is laid out line by line from its top left corner, then coloured to suit its style,
 * with a rim or a pill in a layer below it where the style has one. Single lines that must sit
 * around a point, such as a counter's number, go through centeredLine. Where a figure has two
 * layers, only the lower one takes the shadow.
 */
#include "Fennimor/Rendering/Figures/TextFigures.h"

#include "Fennimor/Rendering/Figures/ArrowShapes.h"
#include "Fennimor/Rendering/Figures/Lettering.h"
#include "Fennimor/Rendering/Figures/Outlines.h"
#include "Fennimor/Rendering/TextLayout.h"

namespace Fennimor {
namespace {

Lettering letteringOf(const QString& text, const AnnotationStyle& style, Point at)
{
    const MarkFont font = TextLayout::font(style.fontSize, MarkFont::semibold);
    const Size padding = TextLayout::padding(style);
    const double lineHeight = TextLayout::lineHeight(font);
    const QStringList lines = TextLayout::lines(text);
    Lettering lettering(font);
    // The mark's position is the corner of the padded box, while glyphs are placed by their
    // baseline, so the first line starts lower by the padding and the ascent.
    Point baseline = at + Point(padding.width, padding.height + font.ascent());
    for (const QString& line : lines) {
        lettering.addLine(line, baseline);
        baseline.y += lineHeight;
    }
    return lettering;
}

Shape rim(const Lettering& lettering, const AnnotationStyle& style)
{
    // The stroke is centred on the glyph's edge, so half of it shows outside and the lettering
    // above covers the inner half. A font size of 20 gives a width of 3.6, of which 1.8 shows.
    const Stroke stroke{.width = std::max(0.18 * style.fontSize, 2.0)};
    Shape rim{.color = style.color.contrastingTextColor()};
    for (const QPainterPath& glyph : lettering.outlines()) {
        // Glyphs such as spaces have no outline to stroke.
        if (!glyph.isEmpty())
            rim.pieces.push_back(stroke.outline(glyph));
    }
    return rim;
}

} // namespace

Figure textFigure(const QString& text, const AnnotationStyle& style, Point at)
{
    const Lettering lettering = letteringOf(text, style, at);
    switch (style.textStyle) {
    case TextStyle::plain:
        return {{lettering.inks(style.color), style.shadow}};
    case TextStyle::outline:
        return {{{rim(lettering, style)}, style.shadow}, {lettering.inks(style.color)}};
    case TextStyle::pill: {
        // The box starts at the same corner as the lettering and is measured from the same text
        // and style, which keeps the lines inside their padding.
        const Shape pill{{roundedPath({at, TextLayout::measureBox(text, style)}, style.fontSize / 2)}, style.color};
        return {{{pill}, style.shadow}, {lettering.inks(style.color.contrastingTextColor())}};
    }
    }
    Q_UNREACHABLE();
}

Figure counterFigure(const Annotation& counter)
{
    constexpr RGBAColor ringColor = RGBAColor::white.withAlpha(0.95);
    const RGBAColor color = counter.style.color;
    const double radius = Annotation::counterRadius(counter.style.fontSize);
    const Rect badge = Rect(counter.start, Size()).grownBy(radius);
    const Stroke ring{.width = std::max(0.12 * radius, 1.5)};

    std::vector<Ink> inks;
    // An end inside the badge gives no pointer. Otherwise it comes first among the inks, so that
    // the badge covers where it starts.
    if (counter.hasCounterPointer() && counter.start.distance(counter.end) > radius)
        inks.emplace_back(
            straightArrowShape(counter.start, counter.end, Annotation::counterPointerWidth(radius), false, color));
    inks.emplace_back(Shape{{ellipsePath(badge)}, color});
    // Drawn half its width inwards, the ring ends flush with the badge: for a radius of 20 it is
    // 2.4 wide and covers 17.6 to 20.
    inks.emplace_back(Shape{{ring.outline(ellipsePath(badge.grownBy(-ring.width / 2)))}, ringColor});
    const MarkFont font = TextLayout::font(1.05 * radius, MarkFont::heavy);
    std::ranges::move(centeredLine(QString::number(counter.number), font, color.contrastingTextColor(), counter.start),
                      std::back_inserter(inks));
    // All inks share one layer, so pointer, badge and number cast a single shadow and none falls
    // on another.
    return {{inks, counter.style.shadow}};
}

std::vector<Ink> centeredLine(const QString& text, const MarkFont& font, const RGBAColor& color, Point center)
{
    Lettering lettering(font);
    // Centres the span from ascent to descent and not the ink itself. With an ascent of 15 and a
    // descent of 5 the baseline lies 5 below the centre, and the line reaches 10 both ways.
    lettering.addLine(text, center + Point(-Lettering::width(text, font), font.ascent() - font.descent()) / 2);
    return lettering.inks(color);
}

} // namespace Fennimor
