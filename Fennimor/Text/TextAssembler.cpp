/*
 * Turns loose fragments with boxes into text in reading order. assemble() cleans the fragments and
 * drops the blank ones, linesOf() groups the rest into lines from top to bottom, and textOf()
 * joins each line from left to right. The typical line height decides which gaps become empty
 * lines.
 */
#include "Fennimor/Text/TextAssembler.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace Fennimor::TextAssembler {
namespace {

struct Line {
    Rect box;
    std::vector<TextFragment> parts;
};

QString cleaned(const QString& text)
{
    QString result = text.trimmed();
    // One pass only halves a run, so it repeats: 5 spaces become 3, then 2, then 1.
    while (result.contains(u"  "))
        result.replace(u"  "_s, u" "_s);
    return result;
}

bool sharesRow(const Rect& a, const Rect& b)
{
    // Negative when the boxes lie apart. From 0 to 20 and 12 to 24 the overlap is 8, more than
    // half of the lower box's 12, so they share a row.
    const double overlap = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    return overlap >= std::min(a.height(), b.height()) / 2;
}

std::vector<Line> linesOf(std::vector<TextFragment> fragments)
{
    // Sorted by their middles, fragments have to be compared with the last line only. Its box
    // grows with each one it takes.
    std::ranges::stable_sort(fragments, {}, [](const TextFragment& fragment) { return fragment.box.midY(); });
    std::vector<Line> lines;
    for (TextFragment& fragment : fragments) {
        if (lines.empty() || !sharesRow(lines.back().box, fragment.box))
            lines.push_back({fragment.box});
        lines.back().box = lines.back().box.united(fragment.box);
        lines.back().parts.push_back(std::move(fragment));
    }
    return lines;
}

double blockGap(const std::vector<Line>& lines)
{
    constexpr double inLineHeights = 1.2;
    std::vector<double> heights;
    heights.reserve(lines.size());
    for (const Line& line : lines)
        heights.push_back(line.box.height());
    std::ranges::sort(heights);
    // The median, so that one large heading hardly matters: heights of 10, 12 and 40 give 14.4.
    // There must be at least one line.
    return inLineHeights * heights[heights.size() / 2];
}

QString textOf(std::vector<TextFragment> parts)
{
    std::ranges::stable_sort(parts, {}, [](const TextFragment& part) { return part.box.minX(); });
    QStringList texts;
    for (const TextFragment& part : parts)
        texts << part.text;
    return texts.join(u' ');
}

} // namespace

QString assemble(std::vector<TextFragment> fragments)
{
    for (TextFragment& fragment : fragments)
        fragment.text = cleaned(fragment.text);
    std::erase_if(fragments, [](const TextFragment& fragment) { return fragment.text.isEmpty(); });
    if (fragments.empty())
        return {};

    std::vector<Line> lines = linesOf(std::move(fragments));
    const double gap = blockGap(lines);
    QStringList output;
    for (size_t index = 0; index < lines.size(); ++index) {
        if (index > 0 && lines[index].box.minY() - lines[index - 1].box.maxY() > gap)
            output << QString();
        // Only the parts are moved out; the box is still needed for the gap to the next line.
        output << textOf(std::move(lines[index].parts));
    }
    return output.join(u'\n');
}

} // namespace Fennimor::TextAssembler
