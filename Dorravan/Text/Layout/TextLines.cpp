/*
 * Gathers chains of glyphs into lines of text. findTextLines hands the chains to LineBuilder,
 * which goes through them from the one with the most glyphs down: a free chain opens a line, and
 * roleOf decides which neighbours join it as words, marks or a bridge. While a line grows, its
 * letters gain width but no height, so the tests keep one height to measure by. Trimming, the
 * removal of dividers and the final order follow once a line has stopped growing.
 */
#include "Dorravan/Text/Layout/TextLines.h"

#include "Dorravan/Text/Layout/RowIndex.h"

#include <algorithm>

namespace Dorravan {
namespace {

/// What a chain is to a line beside it.
enum class Role {
    stranger,
    words,
    mark, ///< Punctuation, an accent, the dot of an i, the counter of an o.
    bridge, ///< Letters of this line that have run together with those of the next.
};

bool areWordsOf(const Chain& line, const Chain& chain)
{
    constexpr double mostUnequal = 1.9;
    constexpr double mostUnequalInWord = 2.3; // Letters that rise and descend, beside some that do neither.
    constexpr double tallestBracket = 1.7;
    constexpr double tallestBar = 1.35;
    constexpr double leastShared = 0.7;
    const int height = line.letters.height();
    const int own = chain.letters.height();
    const bool isClose = gapBetween(line.letters, chain.box) < std::min(height, own) / 2;
    const bool isLone = chain.glyphs.size() == 1 && chain.box.width() < own;
    const double tallestLone = isSlender(chain.box) && !isClose ? tallestBar : tallestBracket;
    // Beside letters 20 high, a chain's letters may be 11 to 38 high, or as low as 9 if it is
    // close. A lone glyph narrower than its height stops at 34, or at 27 if it is slender and not
    // close.
    return own <= (isLone ? tallestLone : mostUnequal) * height
           && height <= (isClose ? mostUnequalInWord : mostUnequal) * own
           && sharedRows(line.letters, chain.letters) >= leastShared * std::min(height, own);
}

bool isMarkOf(const Chain& line, const Chain& chain)
{
    constexpr double tallestMark = 0.75;
    constexpr double reachAbove = 0.3;
    constexpr double reachBelow = 0.45;
    constexpr double reachOfUnderscore = 0.65;
    const int height = line.letters.height();
    const QRect& box = chain.box;
    const int gap = gapBetween(line.letters, box);
    const bool isFlat = box.height() < shortestLetter;
    // An underscore lies lower than other marks, and belongs to the line above it.
    const bool isBar = isFlat && box.width() > height / 2;
    // For letters in rows 100 to 119, the middle of a mark may lie from row 94 to 128, that of a
    // bar from 100 to 132.
    const bool isLevel =
        box.center().y() >= line.letters.top() - (isBar ? 0 : reachAbove * height)
        && box.center().y() <= line.letters.bottom() + ((isBar ? reachOfUnderscore : reachBelow) * height);
    // A small dot at the foot of the letters or lower, more than a third of their height away, is
    // not taken for a full stop.
    const bool isSpeck = box.width() < height / 3 && box.top() >= line.letters.bottom() - 2 && gap > height / 3;
    // More than three glyphs pass only with a negative gap, and what stands half a height or more
    // away must not end above the letters.
    return !isSpeck && box.height() < tallestMark * height && isLevel && (chain.glyphs.size() <= 3 || gap < 0)
           && box.width() < (isFlat ? 4 : 1) * height && (gap < height / 2 || box.bottom() >= line.letters.top());
}

bool isBridgeOf(const Chain& line, const Chain& chain)
{
    const int height = line.letters.height();
    const int gap = gapBetween(line.letters, chain.box);
    // A shape that encloses all the letters is a frame around the line, not a bridge.
    return line.glyphs.size() > chain.glyphs.size() && chain.box.height() <= 5 * height
           && chain.box.width() > height / 3 && sharedRows(line.letters, chain.box) > height / 2 && gap < height / 4
           && !chain.box.contains(line.letters);
}

Role roleOf(const Chain& line, const Chain& chain)
{
    constexpr double widestGap = 1.6;
    const int height = line.letters.height();
    const int gap = gapBetween(line.letters, chain.box);
    if (gap > widestGap * height)
        return Role::stranger;
    // The ground of a single shape is easily mistaken for the ink of its neighbours.
    const bool isAmongLetters = gap <= -chain.box.width() || (gap <= height / 4 && chain.glyphs.size() == 1);
    if (!isAmongLetters && !isSameGround(line.ground, chain.ground))
        return Role::stranger;
    if (areWordsOf(line, chain))
        return Role::words;
    if (isMarkOf(line, chain))
        return Role::mark;
    // Only a bridge is cut and shared by tryToTake; words and marks are taken whole, in the same
    // way.
    return chain.box.height() > height && isBridgeOf(line, chain) ? Role::bridge : Role::stranger;
}

/// Cuts off what reaches further than any ascender or descender, and so belongs to the next line.
void keepToOwnRows(Chain& line)
{
    constexpr double reachInHeights = 0.55;
    const int reach = int(reachInHeights * line.letters.height());
    const QRect ownRows = line.letters.adjusted(0, -reach, 0, reach);
    line.box = line.letters;
    for (Glyph& glyph : line.glyphs) {
        // With letters 20 high the reach is 11 rows, and a glyph that goes beyond it is cut back
        // to 5 rows above and below them. Low glyphs stay whole.
        if (glyph.box.height() >= shortestLetter && !ownRows.contains(glyph.box))
            glyph.box &= line.letters.adjusted(0, -reach / 2, 0, reach / 2);
        line.box |= glyph.box;
    }
}

bool isDivider(const Chain& line)
{
    // One glyph that is neither slender nor low keeps the line. Without glyphs it counts as a
    // divider too.
    return std::ranges::all_of(
        line.glyphs, [](const Glyph& glyph) { return isSlender(glyph.box) || glyph.box.height() < shortestLetter; });
}

/// Grows chains into lines. Those with the most letters choose first, so that no icon or frame swallows text.
class LineBuilder {
public:
    explicit LineBuilder(std::vector<Chain> chains)
        : chains_(std::move(chains))
        , states_(chains_.size(), State::free)
    {
        // Must come before the index is filled: rows_ and states_ know the chains by their place
        // in this order.
        std::ranges::stable_sort(chains_, std::greater(),
                                 [](const Chain& chain) { return std::pair(chain.glyphs.size(), chain.box.height()); });
        for (size_t index = 0; index < chains_.size(); ++index)
            rows_.add(index, chains_[index].box);
    }

    std::vector<Chain> build(const Fennimor::Cancellation& stop)
    {
        std::vector<Chain> lines;
        for (size_t index = 0; index < chains_.size() && !stop.stop_requested(); ++index) {
            // A chain too low to open a line stays free, so a line can still take it as a mark.
            if (states_[index] != State::free || chains_[index].letters.height() < shortestLetter)
                continue;
            // Marked before the search, or the line would be among its own candidates.
            states_[index] = State::taken;
            Chain& line = lines.emplace_back(std::move(chains_[index]));
            std::vector<size_t> candidates = freeChainsNear(line.letters);
            // Each chain taken widens the line and may bring another within reach, so passes
            // repeat until one takes nothing. The candidates were gathered by rows alone, so they
            // need no new search.
            for (size_t taken = 1; taken > 0;)
                taken = std::erase_if(candidates, [&](size_t candidate) { return tryToTake(line, candidate); });
            keepToOwnRows(line);
        }
        return lines;
    }

private:
    // A free chain may open a line or join one. A shared one is a bridge already in use, which can
    // join further lines but opens none.
    enum class State { free, shared, taken };

    /// The nearest first, so that one pass takes nearly all.
    std::vector<size_t> freeChainsNear(const QRect& letters) const
    {
        const int reach = letters.height() * 2 / 3;
        std::vector<size_t> near;
        // Runs one band past the end, so that the band of the last row is visited wherever in its
        // band the first row lies.
        for (int row = letters.top() - reach; row < letters.bottom() + reach + RowIndex::bandHeight;
             row += RowIndex::bandHeight) {
            std::ranges::copy_if(rows_.near(row), std::back_inserter(near),
                                 [&](size_t index) { return states_[index] != State::taken; });
        }
        // The index breaks ties, which puts repeated finds of a chain side by side for unique to
        // remove.
        std::ranges::sort(near, {},
                          [&](size_t index) { return std::pair(gapBetween(letters, chains_[index].box), index); });
        near.erase(std::unique(near.begin(), near.end()), near.end());
        return near;
    }

    bool tryToTake(Chain& line, size_t index)
    {
        const Chain& chain = chains_[index];
        const Role role = roleOf(line, chain);
        if (role == Role::stranger)
            return false;
        // Only the columns grow. If a tall bracket added its rows, later chains would be judged by
        // a different height.
        line.letters |= QRect(chain.box.left(), line.letters.top(), chain.box.width(), 1);
        // For letters 20 high, a bridge gives one row above them and 5 below; its glyphs wholly
        // outside are left out.
        const QRect ownRows = line.letters.adjusted(0, -1, 0, line.letters.height() / 4);
        for (const Glyph& glyph : chain.glyphs) {
            const QRect box = role == Role::bridge ? glyph.box & ownRows : glyph.box;
            if (!box.isEmpty())
                line.glyphs.push_back({box, glyph.ground});
        }
        states_[index] = role == Role::bridge ? State::shared : State::taken;
        return true;
    }

    // Declared before states_, whose initialiser needs the number of chains.
    std::vector<Chain> chains_;
    std::vector<State> states_;
    RowIndex rows_;
};

} // namespace

std::vector<Chain> findTextLines(const QImage& grey, const Fennimor::Cancellation& stop)
{
    std::vector<Chain> lines = LineBuilder(findChains(grey, findGlyphs(grey, stop))).build(stop);
    // Done after the lines have grown, so that a bar or dash that joined letters stays with them.
    std::erase_if(lines, isDivider);
    std::ranges::sort(lines, {}, [](const Chain& line) { return std::pair(line.box.top(), line.box.left()); });
    return lines;
}

} // namespace Dorravan
