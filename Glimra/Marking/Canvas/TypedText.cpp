/*
 * Splits a text into lines, typesets each of them once in the constructor, and answers from these
 * layouts where carets, ranges and clicks lie. The layouts are in the font's reference size, so
 * every horizontal place passes through the reference scale, with the padding added on the way out
 * and taken off on the way in. A position in the text and an index in a layout differ after a tab,
 * which is several blanks there: `indexOf` leads from the first to the second, and `positionAt`
 * searches the way back.
 */
#include "Glimra/Marking/Canvas/TypedText.h"

#include "Fennimor/Rendering/Figures/Lettering.h"
#include "Fennimor/Rendering/TextLayout.h"

#include <QGlyphRun>
#include <QTextLayout>

using namespace Fennimor;

namespace Glimra {

TypedText::TypedText(QString text, const AnnotationStyle& style)
    : text_(std::move(text))
    , style_(style)
    , font_(TextLayout::font(style.fontSize, MarkFont::semibold))
    , padding_(TextLayout::padding(style))
{
    int start = 0;
    for (const QString& line : TextLayout::lines(text_)) {
        const double top = padding_.height + double(lines_.size()) * TextLayout::lineHeight(font_);
        lines_.push_back({line, start, top, Lettering::typeset(line, font_)});
        // One more for the line feed, which belongs to no line: "ab" and "cd" start at 0 and 3.
        start += int(line.size()) + 1;
    }
}

TypedText::~TypedText() = default;

Size TypedText::boxSize() const
{
    return TextLayout::measureBox(text_, style_);
}

QRectF TypedText::caret(int position) const
{
    // The last line that starts at or before the position. With starts 0 and 3, position 2 is the
    // end of the first line and 3 the start of the second. The position must not be negative.
    const Line& line = *std::prev(std::ranges::upper_bound(lines_, position, {}, &Line::start));
    const double x = line.layout->lineAt(0).cursorToX(line.indexOf(position));
    return span(line, x, x);
}

std::vector<QRectF> TypedText::runs(int from, int to) const
{
    std::vector<QRectF> pieces;
    for (const Line& line : lines_) {
        const int first = line.indexOf(from);
        const int last = line.indexOf(to);
        // Both indexes are held within the line, so they meet where the range passes it by or
        // covers only its line feed.
        if (first >= last)
            continue;
        for (const QGlyphRun& run : line.layout->glyphRuns(first, last - first))
            pieces.push_back(span(line, run.boundingRect().left(), run.boundingRect().right()));
    }
    return pieces;
}

int TypedText::positionAt(QPointF point) const
{
    // The search leaves out the first line, so that a point above the text still finds it.
    const auto below = std::ranges::upper_bound(lines_.begin() + 1, lines_.end(), point.y(), {}, &Line::top);
    const Line& line = *std::prev(below);
    const int index = line.layout->lineAt(0).xToCursor((point.x() - padding_.width) / font_.referenceScale());
    // The index counts a tab's blanks, so it may be too high as a position and is walked back. If
    // a tab is four blanks, index 2 in a tab and "a" starts at position 2 (index 5), passes 1
    // (index 4) and ends at 0, before the tab.
    int position = line.start + std::min(index, int(line.text.size()));
    while (line.indexOf(position) > index)
        --position;
    return position;
}

void TypedText::draw(const RGBAColor& ink, QPainter& painter) const
{
    AnnotationStyle plain = style_;
    plain.textStyle = TextStyle::plain;
    plain.color = ink;
    // The plain style may have another padding than the mark's. The difference moves the letters
    // to where the mark has them: with 12 and 4, the box starts at 8.
    const Size own = TextLayout::padding(plain);
    TextLayout::draw(text_, plain, {padding_.width - own.width, padding_.height - own.height}, painter);
}

int TypedText::Line::indexOf(int position) const
{
    return int(Lettering::withPlainBlanks(text.left(std::max(position - start, 0))).size());
}

QRectF TypedText::span(const Line& line, double left, double right) const
{
    const double scale = font_.referenceScale();
    return {padding_.width + left * scale, line.top, (right - left) * scale, TextLayout::lineHeight(font_)};
}

} // namespace Glimra
