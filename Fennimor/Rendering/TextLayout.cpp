/*
 * Measures text for its box and draws text marks and counters by building a figure and painting
 * its layers in order. Measuring rests on `lines`, `lineHeight` and `padding`, so a change to one
 * of these changes the size of boxes.
 */
#include "Fennimor/Rendering/TextLayout.h"

#include "Fennimor/Rendering/Figures/Lettering.h"
#include "Fennimor/Rendering/Figures/TextFigures.h"

namespace Fennimor::TextLayout {
namespace {

/// Pages more than a picture can show. Every glyph costs memory as an outline, and a file may hold any amount.
constexpr qsizetype longestText = 10'000;

void paint(const Figure& figure, QPainter& painter)
{
    for (const Layer& layer : figure)
        layer.paint(painter, layer.bounds());
}

} // namespace

MarkFont font(double size, double weight)
{
    // A negative size becomes 0.
    return {std::max(0.0, size), weight};
}

Size lineSize(const QString& text, const MarkFont& font)
{
    return {Lettering::width(text, font), font.ascent() + font.descent()};
}

double lineHeight(const MarkFont& font)
{
    return font.ascent() + font.descent() + font.leading();
}

QStringList lines(const QString& text)
{
    // The limit applies to the whole text before it is split, so it bounds the number of lines
    // too. Empty text still yields one empty line.
    return text.left(longestText).split(u'\n');
}

Size padding(const AnnotationStyle& style)
{
    // At font size 20, an outline gets 3 by 2 points and a pill 9 by 4. A new style needs its own
    // case, since the end of the function must not be reached.
    switch (style.textStyle) {
    case TextStyle::plain:
        return {2, 1};
    case TextStyle::outline:
        return {std::ceil(0.12 * style.fontSize), std::ceil(0.08 * style.fontSize)};
    case TextStyle::pill:
        return {std::round(0.45 * style.fontSize), std::round(0.22 * style.fontSize)};
    }
    Q_UNREACHABLE();
}

Size measureBox(const QString& text, const AnnotationStyle& style)
{
    const MarkFont textFont = font(style.fontSize, MarkFont::semibold);
    const QStringList textLines = lines(text);
    // An empty line counts as wide as a space, so that a box without text still has some width.
    double widest = 0;
    for (const QString& line : textLines)
        widest = std::max(widest, Lettering::width(line.isEmpty() ? QString(u' ') : line, textFont));
    const Size margins = padding(style) * 2;
    // Rounded up to whole points, so the box is never smaller than its text and margins.
    return {std::ceil(widest + margins.width),
            std::ceil(double(textLines.size()) * lineHeight(textFont) + margins.height)};
}

void draw(const QString& text, const AnnotationStyle& style, Point at, QPainter& painter)
{
    paint(textFigure(text, style, at), painter);
}

void drawCentered(const QString& text, const MarkFont& font, const RGBAColor& color, Point center, QPainter& painter)
{
    paint({{centeredLine(text, font, color, center)}}, painter);
}

void drawCounter(const Annotation& counter, QPainter& painter)
{
    paint(counterFigure(counter), painter);
}

} // namespace Fennimor::TextLayout
