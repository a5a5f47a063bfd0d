/*
 * Groups glyphs into chains and splits the chains that hold two lines. Glyphs are sorted from left
 * to right and joined in pairs with near neighbours on their left, so a chain can be much longer
 * than what two members may differ by. A chain with one shape above another is then searched for a
 * row with few brightness changes, cut there, and both halves are chained afresh. This repeats
 * until no chain can be cut.
 */
#include "Dorravan/Text/Layout/Chains.h"

#include "Dorravan/Text/Layout/DisjointSets.h"
#include "Dorravan/Text/Layout/RowIndex.h"

#include <algorithm>
#include <optional>

namespace Dorravan {
namespace {

/// The value that this share of the glyphs lies below.
template <typename Measure>
int percentile(const std::vector<Glyph>& glyphs, double share, Measure measure)
{
    std::vector<int> values(glyphs.size());
    std::ranges::transform(glyphs, values.begin(), measure);
    std::ranges::sort(values);
    // The list must not be empty. The index is rounded down, so 0 gives the least value, 1 the
    // greatest, and 0.15 of ten glyphs the second least (0.15 * 9 = 1.35).
    return values[size_t(share * double(values.size() - 1))];
}

bool areNeighbours(const Glyph& a, const Glyph& b)
{
    constexpr double mostUnequal = 1.8;
    constexpr double leastShared = 0.7;
    constexpr double widestGap = 0.9;
    const int shorter = std::min(a.box.height(), b.box.height());
    const int taller = std::max(a.box.height(), b.box.height());
    const QRect& tallest = a.box.height() == taller ? a.box : b.box;
    // A tall thin shape some way off is taken for a cell border, which would otherwise link the
    // texts of two cells. If the shorter is 20 high, a gap of 11 columns is enough to keep them
    // apart.
    const bool isDivider = isSlender(tallest) && gapBetween(a.box, b.box) > shorter / 2;
    return !isDivider && taller <= mostUnequal * shorter && sharedRows(a.box, b.box) >= leastShared * shorter
           && gapBetween(a.box, b.box) <= widestGap * shorter && isSameGround(a.ground, b.ground);
}

std::vector<Chain> chained(std::vector<Glyph> glyphs)
{
    constexpr size_t mostToLookBack = 12;
    // Sorting by the left edge makes the last items of a band the closest candidates, and it
    // leaves the members of a group in reading order.
    std::ranges::sort(glyphs, {}, [](const Glyph& glyph) { return glyph.box.left(); });
    DisjointSets sets(glyphs.size());
    RowIndex earlier;
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const Glyph& glyph = glyphs[index];
        // A dot or dash is neither joined nor indexed, so it ends up as a chain of its own.
        if (glyph.box.height() < shortestLetter)
            continue;
        const auto near = earlier.near(glyph.box.center().y());
        for (const size_t other : near.last(std::min(near.size(), mostToLookBack))) {
            if (areNeighbours(glyphs[other], glyph))
                sets.join(other, index);
        }
        // Added after the search, so that a glyph does not meet itself and the span from the index
        // is not invalidated while it is read.
        earlier.add(index, glyph.box);
    }
    std::vector<Chain> chains;
    for (std::vector<Glyph>& group : sets.grouped(glyphs))
        chains.emplace_back(std::move(group));
    return chains;
}

/// For each row of the box, how much its brightness goes up and down.
std::vector<int> strokesByRow(const QImage& grey, const QRect& box)
{
    std::vector<int> strokes(box.height());
    for (int y = 0; y < box.height(); ++y) {
        const uchar* row = grey.constScanLine(box.top() + y) + box.left();
        for (int x = 1; x < box.width(); ++x)
            strokes[y] += std::abs(row[x] - row[x - 1]);
    }
    return strokes;
}

/// The row between two lines that were chained because they touch, or because one shape stands beside both.
std::optional<int> rowBetweenLines(const QImage& grey, const Chain& chain)
{
    constexpr int shortestLine = 12;
    constexpr int fewestStrokes = 1200;
    constexpr double shallowestValley = 0.35;
    // The highest bottom edge must lie above the lowest top edge, give or take 4 rows. A bottom at
    // 20 and a top at 17 still pass, since lines may overlap a little.
    const bool hasOneAboveAnother =
        percentile(chain.glyphs, 0, [](const Glyph& glyph) { return glyph.box.bottom(); })
        < percentile(chain.glyphs, 1, [](const Glyph& glyph) { return glyph.box.top(); }) + (shortestLetter / 2);
    if (!hasOneAboveAnother)
        return std::nullopt;
    const std::vector<int> strokes = strokesByRow(grey, chain.box);
    std::optional<int> best;
    double deepest = shallowestValley;
    // Leaves 12 rows for a line on either side, so a box of 24 rows or fewer is not cut.
    for (int y = shortestLine; y < chain.box.height() - shortestLine; ++y) {
        // The weaker of the two sides is the measure. With peaks of 3000 above and 2000 below, a
        // row of 500 is a valley, being under 0.35 * 2000 = 700. The next candidate must then fall
        // below 0.25 of its own peak.
        const int peak = std::min(*std::max_element(strokes.begin(), strokes.begin() + y),
                                  *std::max_element(strokes.begin() + y, strokes.end()));
        if (peak >= fewestStrokes && strokes[y] < deepest * peak) {
            deepest = double(strokes[y]) / peak;
            best = chain.box.top() + y;
        }
    }
    return best;
}

std::array<std::vector<Glyph>, 2> cutBelow(int row, const Chain& chain)
{
    constexpr int longestTail = 6;
    std::vector<Glyph> above;
    std::vector<Glyph> below;
    for (const Glyph& glyph : chain.glyphs) {
        const QRect upper(glyph.box.topLeft(), QPoint(glyph.box.right(), row));
        const QRect lower(QPoint(glyph.box.left(), row + 1), glyph.box.bottomRight());
        // A glyph wholly on one side has a height of zero or less on the other, so it stays whole,
        // as does one that reaches over by up to 6 rows. With the cut at row 40, a glyph in rows
        // 20 to 45 goes above, but one in rows 20 to 60 is split.
        if (std::min(upper.height(), lower.height()) <= longestTail) {
            (upper.height() > lower.height() ? above : below).push_back(glyph);
        } else {
            above.push_back({upper, chain.ground});
            below.push_back({lower, chain.ground});
        }
    }
    return {above, below};
}

} // namespace

// The ground is the median of the members, which must not be empty. It reads the member list and
// not the parameter, which has been moved from by then; this relies on the list being declared
// first.
Chain::Chain(std::vector<Glyph> members)
    : glyphs(std::move(members))
    , ground(percentile(glyphs, 0.5, &Glyph::ground))
{
    for (const Glyph& glyph : glyphs)
        box |= glyph.box;
    constexpr double shareOfTallLetters = 0.15;
    constexpr double shareOfDescenders = 0.35;
    letters = box;
    letters.setTop(percentile(glyphs, shareOfTallLetters, [](const Glyph& glyph) { return glyph.box.top(); }));
    // Negating the values counts from the lowest bottom edge upwards. Of ten glyphs the fourth
    // lowest is taken, so three descenders do not pull the baseline down.
    letters.setBottom(-percentile(glyphs, shareOfDescenders, [](const Glyph& glyph) { return -glyph.box.bottom(); }));
}

bool isSlender(const QRect& box)
{
    constexpr int leastHeightInWidths = 7;
    return box.height() > leastHeightInWidths * box.width();
}

bool isSameGround(int a, int b)
{
    constexpr int tolerance = 40;
    return std::abs(a - b) <= tolerance;
}

std::vector<Chain> findChains(const QImage& grey, std::vector<Glyph> glyphs)
{
    std::vector<Chain> chains;
    std::vector<Chain> unchecked = chained(std::move(glyphs));
    while (!unchecked.empty()) {
        Chain chain = std::move(unchecked.back());
        unchecked.pop_back();
        const std::optional<int> row = rowBetweenLines(grey, chain);
        const auto [above, below] = row ? cutBelow(*row, chain) : std::array<std::vector<Glyph>, 2>();
        // Without a row both halves are empty, and the chain is kept as it is. It is also kept if
        // the cut leaves all glyphs on one side.
        if (above.empty() || below.empty()) {
            chains.push_back(std::move(chain));
        } else {
            // A half may fall apart into several chains once the shape that linked them is cut,
            // and may itself hold more lines, so it goes back on the pile.
            std::ranges::move(chained(above), std::back_inserter(unchecked));
            std::ranges::move(chained(below), std::back_inserter(unchecked));
        }
    }
    return chains;
}

} // namespace Dorravan
