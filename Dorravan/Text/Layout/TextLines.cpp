#include "Dorravan/Text/Layout/TextLines.h"

#include "Dorravan/Text/Layout/DisjointSets.h"

#include <algorithm>
#include <optional>

namespace Dorravan {
namespace {

constexpr int shortestLetter = 8;
constexpr int sameGround = 40;

int gapBetween(const QRect& a, const QRect& b)
{
    return std::max(a.left(), b.left()) - std::min(a.right(), b.right()) - 1;
}

int sharedRows(const QRect& a, const QRect& b)
{
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
}

/// Finds the boxes that reach into some rows without looking at all of them.
class RowIndex {
public:
    void add(size_t item, const QRect& box)
    {
        bands_.resize(std::max(bands_.size(), size_t(box.bottom() / bandHeight) + 1));
        for (int band = std::max(box.top(), 0) / bandHeight; band <= box.bottom() / bandHeight; ++band)
            bands_[band].push_back(item);
    }

    /// In the order of adding. It holds every box that has the row, and some others.
    std::span<const size_t> near(int row) const
    {
        const size_t band = std::max(row, 0) / bandHeight;
        return band < bands_.size() ? std::span(bands_[band]) : std::span<const size_t>();
    }

private:
    static constexpr int bandHeight = 8;
    std::vector<std::vector<size_t>> bands_;
};

TextLine lineOf(std::vector<Glyph> glyphs)
{
    TextLine line{.glyphs = std::move(glyphs)};
    std::vector<int> grounds;
    for (const Glyph& glyph : line.glyphs)
        line.box |= glyph.box;
    // Small shapes may be counters, which stand on the colour of the letter.
    for (const Glyph& glyph : line.glyphs) {
        if (2 * glyph.box.height() >= line.box.height())
            grounds.push_back(glyph.ground);
    }
    std::ranges::sort(grounds);
    line.ground = grounds.empty() ? line.glyphs.front().ground : grounds[grounds.size() / 2];
    return line;
}

bool areNeighbours(const Glyph& a, const Glyph& b)
{
    const int shorter = std::min(a.box.height(), b.box.height());
    const int taller = std::max(a.box.height(), b.box.height());
    return taller <= 1.9 * shorter && sharedRows(a.box, b.box) >= 0.65 * shorter
           && gapBetween(a.box, b.box) <= 0.9 * shorter && std::abs(a.ground - b.ground) <= sameGround;
}

/// Words and runs of words: letters of a like size that stand close. Every other shape is a chain by itself.
std::vector<TextLine> chainsOf(std::vector<Glyph> glyphs)
{
    constexpr size_t mostToLookBack = 12;
    std::ranges::sort(glyphs, {}, [](const Glyph& glyph) { return glyph.box.left(); });
    DisjointSets sets(glyphs.size());
    RowIndex earlier;
    for (size_t index = 0; index < glyphs.size(); ++index) {
        const Glyph& glyph = glyphs[index];
        if (glyph.box.height() < shortestLetter)
            continue;
        const auto near = earlier.near(glyph.box.center().y());
        for (const size_t other : near.last(std::min(near.size(), mostToLookBack))) {
            if (areNeighbours(glyphs[other], glyph))
                sets.join(other, index);
        }
        earlier.add(index, glyph.box);
    }
    std::vector<TextLine> chains;
    for (std::vector<Glyph>& group : sets.grouped(glyphs))
        chains.push_back(lineOf(std::move(group)));
    return chains;
}

/// The row between two lines that were chained because they touch, or because one shape stands beside both.
std::optional<int> rowBetweenLines(const QImage& grey, const QRect& box)
{
    constexpr int shortestLine = 11;
    if (box.height() < 2 * shortestLine + 4)
        return std::nullopt;
    std::vector<int> strokes(box.height());
    for (int y = 0; y < box.height(); ++y) {
        const uchar* row = grey.constScanLine(box.top() + y) + box.left();
        for (int x = 1; x < box.width(); ++x)
            strokes[y] += std::abs(row[x] - row[x - 1]);
    }
    std::optional<int> best;
    double deepest = 0.3;
    const int least = std::max(shortestLine, std::min(box.height() / 4, 40));
    for (int y = least; y < box.height() - least; ++y) {
        const int above = *std::max_element(strokes.begin(), strokes.begin() + y);
        const int below = *std::max_element(strokes.begin() + y, strokes.end());
        const double depth = (strokes[y] + 1.0) / (std::min(above, below) + 1.0);
        if (depth < deepest && std::min(above, below) >= 2000) {
            deepest = depth;
            best = box.top() + y;
        }
    }
    return best;
}

void appendSingleLines(std::vector<TextLine>& lines, const QImage& grey, TextLine chain)
{
    const std::optional<int> cut = chain.glyphs.size() > 2 ? rowBetweenLines(grey, chain.box) : std::nullopt;
    if (!cut) {
        lines.push_back(std::move(chain));
        return;
    }
    std::vector<Glyph> above;
    std::vector<Glyph> below;
    for (const Glyph& glyph : chain.glyphs) {
        const QRect upper(glyph.box.topLeft(), QPoint(glyph.box.right(), *cut));
        const QRect lower(QPoint(glyph.box.left(), *cut + 1), glyph.box.bottomRight());
        if (std::min(upper.height(), lower.height()) < shortestLetter - 2) {
            (upper.height() > lower.height() ? above : below).push_back(glyph);
        } else {
            above.push_back({upper, chain.ground});
            below.push_back({lower, chain.ground});
        }
    }
    if (above.empty() || below.empty()) {
        lines.push_back(std::move(chain));
        return;
    }
    for (std::vector<Glyph>* half : {&above, &below}) {
        for (TextLine& part : chainsOf(std::move(*half)))
            appendSingleLines(lines, grey, std::move(part));
    }
}

/// A line while it takes in the chains beside it.
struct GrowingLine {
    TextLine line;
    QRect letters; ///< As wide as the line, as high as its letters without accents and punctuation.
    bool isTaken = false;
};

enum class Fit { none, mark, words };

Fit fitOf(const GrowingLine& host, const GrowingLine& guest)
{
    const QRect& box = guest.letters;
    const int height = host.letters.height();
    const int gap = gapBetween(host.letters, box);
    const int shorter = std::min(height, box.height());
    const int taller = std::max(height, box.height());
    const bool isOnSameGround = std::abs(host.line.ground - guest.line.ground) <= sameGround;
    const bool isInside = gap <= -box.width();
    if (gap > 1.5 * taller || (!isOnSameGround && !isInside && (gap > height / 4 || guest.line.glyphs.size() > 1)))
        return Fit::none;
    const bool isLone = guest.line.glyphs.size() == 1 && box.width() < 1.5 * box.height();
    if (taller <= 1.9 * shorter && sharedRows(host.letters, box) >= 0.7 * shorter)
        return isLone && host.line.glyphs.size() > 3 && box.height() > 1.55 * height ? Fit::none : Fit::words;
    const int middle = box.center().y();
    const bool isLevel =
        middle >= host.letters.top() - (0.35 * height) && middle <= host.letters.bottom() + (0.3 * height);
    return box.height() < 0.6 * height && isLevel && (isInside || box.width() < 4 * height)
                   && (gap < height / 2 || box.bottom() >= host.letters.top())
               ? Fit::mark
               : Fit::none;
}

void take(GrowingLine& host, GrowingLine& guest, Fit fit)
{
    const QRect& box = guest.letters;
    host.letters |= fit == Fit::words ? box : QRect(box.left(), host.letters.top(), box.width(), 1);
    host.line.box |= guest.line.box;
    host.line.glyphs.insert(host.line.glyphs.end(), guest.line.glyphs.begin(), guest.line.glyphs.end());
    guest.isTaken = true;
}

/// Lets each chain, the longest first, take in the words and marks beside it.
std::vector<TextLine> joined(std::vector<TextLine> chains)
{
    std::ranges::stable_sort(chains, std::greater(), [](const TextLine& chain) {
        return chain.box.height() < shortestLetter ? 0 : qint64(chain.box.width()) * chain.box.height();
    });
    std::vector<GrowingLine> all;
    RowIndex index;
    for (TextLine& chain : chains) {
        const QRect box = chain.box;
        index.add(all.size(), box);
        all.push_back({std::move(chain), box});
    }

    for (GrowingLine& host : all) {
        for (bool hasGrown = !host.isTaken && host.letters.height() >= shortestLetter;
             std::exchange(hasGrown, false);) {
            const QRect letters = host.letters;
            for (int row = letters.top() - letters.height() / 3; row < letters.bottom() + letters.height() / 3 + 8;
                 row += 8) {
                for (const size_t other : index.near(row)) {
                    GrowingLine& guest = all[other];
                    if (const Fit fit = &guest == &host || guest.isTaken ? Fit::none : fitOf(host, guest);
                        fit != Fit::none) {
                        take(host, guest, fit);
                        hasGrown = true;
                    }
                }
            }
        }
    }

    std::vector<TextLine> lines;
    for (GrowingLine& grown : all) {
        if (!grown.isTaken && grown.letters.height() >= shortestLetter)
            lines.push_back(std::move(grown.line));
    }
    return lines;
}

} // namespace

std::vector<TextLine> findTextLines(const QImage& grey, const Fennimor::Cancellation& stop)
{
    std::vector<TextLine> chains;
    for (TextLine& chain : chainsOf(findGlyphs(grey, stop)))
        appendSingleLines(chains, grey, std::move(chain));
    std::vector<TextLine> lines = joined(std::move(chains));
    std::ranges::sort(lines, {}, [](const TextLine& line) { return std::pair(line.box.top(), line.box.left()); });
    return lines;
}

} // namespace Dorravan
