/*
 * Cuts a tall picture into overlapping strips and joins what was read in each into one harvest in
 * the picture's coordinates. The margins decide which strip keeps a line in an overlap, while
 * finds and codes seen twice are matched with the earlier ones. Strips are meant to be merged from
 * top to bottom.
 */
#include "Dorravan/Text/Strips.h"

#include <algorithm>

namespace Dorravan::TextReader {
namespace {

using Fennimor::Point;
using Fennimor::Rect;

void mergeLines(Harvest& whole, const Strip& strip, const Harvest& part)
{
    for (const auto& [text, box] : part.lines) {
        // Both strips draw the border at the same row. With strips at 0 and 880, the upper one
        // drops middles from 940 on and the lower one those before 60, which is 880 + 60 = 940.
        const bool belongsAbove = strip.upperMargin > 0 && box.midY() < strip.upperMargin;
        const bool belongsBelow = strip.lowerMargin > 0 && box.midY() >= strip.height - strip.lowerMargin;
        if (!belongsAbove && !belongsBelow)
            whole.lines.push_back({text, box.offsetBy(Point(0, strip.top))});
    }
}

void mergeFinds(Harvest& whole, const Strip& strip, const Harvest& part)
{
    // Kept apart until the end, so that finds of the same strip are not compared with each other.
    std::vector<Find> added;
    for (const Find& find : part.finds) {
        const Rect rect = find.rect.offsetBy(Point(0, strip.top));
        const auto same = std::ranges::find_if(whole.finds, [&](const Find& earlier) {
            return earlier.rect.contains(rect.center()) || rect.contains(earlier.rect.center());
        });
        // Either of the two may have been cut by its strip's edge.
        if (same != whole.finds.end())
            same->rect = same->rect.united(rect);
        else
            added.push_back({find.kind, rect});
    }
    whole.finds.insert(whole.finds.end(), added.begin(), added.end());
}

void mergeCodes(Harvest& whole, const Harvest& part)
{
    QStringList added = part.codes;
    added.removeIf([&](const QString& code) { return whole.codes.contains(code); });
    whole.codes += added;
}

} // namespace

bool needsEnlarging(double scale)
{
    constexpr double fineScale = 1.5;
    return scale < fineScale;
}

std::vector<Strip> stripsOf(QSize size, double scale, Urgency urgency)
{
    // Enlarging doubles each side, so the recogniser gets at most 2000 rows with margins of 120
    // either way.
    const int stripSize = needsEnlarging(scale) ? 1000 : 2000;
    const int margin = needsEnlarging(scale) ? 60 : 120;
    const int step = stripSize - (2 * margin);
    // An enlarged copy has four times the pixels. A reading that nobody waits for enlarges a wide picture a strip at a
    // time too, and reads the few lines where two strips overlap twice.
    const bool isLean = urgency == Urgency::background && needsEnlarging(scale);
    if (size.height() <= stripSize * 3 / 2 || (size.width() >= size.height() && !isLean))
        return {{.height = size.height()}};

    std::vector<Strip> strips;
    // A coarse picture of 2000 rows gives strips at 0, 880 and 1760, the last 240 high. The outer
    // edges get no margin, since no neighbour would keep the lines there.
    for (int top = 0;; top += step) {
        const int height = std::min(size.height() - top, stripSize);
        const bool isLast = top + height == size.height();
        strips.push_back({top, height, top == 0 ? 0 : margin, isLast ? 0 : margin});
        if (isLast)
            return strips;
    }
}

void mergeStrips(Harvest& whole, const Strip& strip, const Harvest& part)
{
    mergeLines(whole, strip, part);
    mergeFinds(whole, strip, part);
    mergeCodes(whole, part);
}

} // namespace Dorravan::TextReader
