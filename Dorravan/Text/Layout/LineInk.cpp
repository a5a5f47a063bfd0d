/*
 * Turns the area of a chain into a picture of its ink and measures it. The difference from the
 * ground comes first, then the contrast is stretched, the underline is taken out, foreign ink is
 * cleared, and at last rows and columns are measured. The steps share one LineInk and change its
 * picture in place. Their thresholds are meant for stretched values, so the order matters.
 */
#include "Dorravan/Text/Layout/LineInk.h"

#include "Dorravan/Text/Layout/Runs.h"

#include <algorithm>
#include <optional>

namespace Dorravan {
namespace {

// Rows and columns added around the box of the line. Code that needs the line's own height takes
// them off again.
constexpr int margin = 3;
constexpr int faintestStroke = 80;

// The row number of these runs is always 0 and means nothing; just their columns count. The marks
// must be exactly 0 or 1, as appendRuns looks for the byte 1.
Runs runsAbove(std::span<const uchar> values, int threshold)
{
    std::vector<uchar> marks(values.size());
    std::ranges::transform(values, marks.begin(), [&](uchar value) { return value > threshold ? 1 : 0; });
    Runs runs;
    appendRuns(runs, 0, marks);
    return runs;
}

std::span<uchar> rowOf(QImage& picture, int y)
{
    return {picture.scanLine(y), size_t(picture.width())};
}

/// How far each pixel differs from the ground, in the direction in which the line as a whole does.
QImage differenceFromGround(const QImage& grey, const QRect& area, int ground)
{
    // The area may stick out of the picture by its margin. Pixels are read inside the picture
    // alone, and the rest stays 0, as if it were ground.
    const QRect inside = area & grey.rect();
    qint64 balance = 0;
    // The margin rows are left out, since they may show parts of other lines.
    for (int y = area.top() + margin; y <= area.bottom() - margin; ++y) {
        for (const uchar value : std::span(grey.constScanLine(y) + inside.left(), inside.width()))
            balance += value - ground;
    }
    const int direction = balance < 0 ? -1 : 1;
    QImage difference(area.size(), QImage::Format_Grayscale8);
    difference.fill(0);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        // On a ground of 200 with dark ink the direction is -1: a pixel of 50 becomes 150, while
        // one of 220 is on the wrong side and becomes 0.
        std::ranges::transform(std::span(grey.constScanLine(y) + inside.left(), inside.width()),
                               difference.scanLine(y - area.top()) + (inside.left() - area.left()),
                               [&](uchar value) { return uchar(std::max(direction * (value - ground), 0)); });
    }
    return difference;
}

// The greatest value in each column, from `top` to just before `bottom`. With no rows between
// them, all peaks are 0.
std::vector<uchar> columnPeaks(QImage& picture, int top, int bottom)
{
    std::vector<uchar> peaks(picture.width());
    for (int y = top; y < bottom; ++y)
        std::ranges::transform(rowOf(picture, y), peaks, peaks.begin(),
                               [](uchar a, uchar b) { return std::max(a, b); });
    return peaks;
}

/// Stretches the contrast word by word, since a line may change its colour.
void stretchContrast(QImage& picture)
{
    constexpr int faintestInk = 32;
    // More than white, so that thin strokes come out solid, less what is cut off as haze.
    constexpr float fullInk = 320;
    constexpr float haze = 35;
    const std::vector<uchar> peaks = columnPeaks(picture, 0, picture.height());
    // Limits the gain where there is no ink nearby. In an empty line it is at most 320 / 32 = 10,
    // so a speck of 11 comes out as 75 and stays below the faintest stroke.
    const int least = std::max(std::ranges::max(peaks) / 4, faintestInk);
    const int reach = picture.height() * 7 / 10;
    std::vector<float> gains(peaks.size());
    for (int x = 0; x < picture.width(); ++x) {
        const int before = *std::max_element(peaks.begin() + std::max(x - reach, 0), peaks.begin() + x + 1);
        const int after = *std::max_element(peaks.begin() + x, peaks.begin() + std::min(x + reach, picture.width()));
        // With a local peak of 160 the gain is 2: a pixel of 160 is clamped to 255, one of 80
        // becomes 125, and one of 17 vanishes as haze.
        gains[x] = fullInk / float(std::max({before, after, least}));
    }
    for (int y = 0; y < picture.height(); ++y) {
        std::ranges::transform(rowOf(picture, y), gains, picture.scanLine(y), [&](uchar value, float gain) {
            return uchar(std::clamp((float(value) * gain) - haze, 0.0F, 255.0F));
        });
    }
}

/// The first and the last row of an underline.
std::optional<std::pair<int, int>> underlineRows(QImage& picture)
{
    constexpr double shortestInHeights = 2.2;
    // The height of the line without margins. For 24 rows, an underline needs a run of 53 pixels,
    // is sought from row 19 down, and is at most 5 rows thick.
    const int height = picture.height() - (2 * margin);
    const auto isUnderlined = [&](int y) {
        return std::ranges::any_of(runsAbove(rowOf(picture, y), faintestStroke),
                                   [&](const Run& run) { return run.length() >= shortestInHeights * height; });
    };
    // From below: the feet of letters with serifs can run together as well.
    const int highest = margin + (height * 2 / 3);
    int last = picture.height() - 1;
    while (last >= highest && !isUnderlined(last))
        --last;
    if (last < highest)
        return std::nullopt;
    int first = last;
    while (first > highest && last - first < height / 6 && isUnderlined(first - 1))
        --first;
    return std::pair(first, last);
}

/// Leaves the descenders that cross it.
void eraseUnderline(LineInk& ink)
{
    QImage& picture = ink.picture;
    const auto rows = underlineRows(picture);
    if (!rows)
        return;
    const auto [first, last] = *rows;
    const int lastRow = picture.height() - 1;
    // The underline starts at row 3 or lower, so two rows further up is still inside the picture.
    // Both reference rows lie outside the rows erased below, unless the picture ends too soon.
    const uchar* above = picture.constScanLine(first - 2);
    const uchar* below = picture.constScanLine(std::min(last + 2, lastRow));
    for (const Run& run : runsAbove(rowOf(picture, (first + last) / 2), faintestStroke)) {
        // Short runs in the middle row are parts of letters that reach down beside the underline.
        if (run.length() < picture.height() / 2)
            continue;
        ink.underlines.push_back({double(run.left), run.right + 1.0});
        // One more row and column on each side takes the blurred edge of the underline along.
        for (int y = first - 1; y <= std::min(last + 1, lastRow); ++y) {
            uchar* row = picture.scanLine(y);
            // Ink survives where it goes on both above and below, as a descender does. If the
            // picture has no clean row below the underline, the row above decides alone.
            for (int x = std::max(run.left - 1, 0); x <= std::min(run.right + 1, picture.width() - 1); ++x)
                row[x] = last < lastRow - 1 ? std::min({row[x], above[x], below[x]}) : std::min(row[x], above[x]);
        }
    }
}

/// Clears what lies outside the line's own shapes, except in its middle rows, where only its own marks can be.
void eraseStrangers(LineInk& ink, const Chain& line)
{
    QImage own(ink.picture.size(), QImage::Format_Grayscale8);
    own.fill(0);
    const auto keep = [&](const QRect& box) {
        const QRect part = box.translated(-ink.origin) & own.rect();
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::copy_n(ink.picture.constScanLine(y) + part.left(), part.width(), own.scanLine(y) + part.left());
    };
    // Drops a fifth of the height at the top and at the bottom: of 30 rows, the middle 18 are kept
    // in full width, including marks that are not among the glyphs.
    keep(line.box.adjusted(0, line.box.height() / 5, 0, -line.box.height() / 5));
    // Of an underscore, the line may own just the upper edge.
    for (const Glyph& glyph : line.glyphs)
        keep(glyph.box.adjusted(-2, -1, 2, glyph.box.height() == 1 ? margin : 1));
    // Replaced at the end, because the overlapping boxes are all copied from the old picture.
    ink.picture = own;
}

// Stretches of columns with a peak above `faintest`. One fainter column is enough to part two
// blots.
std::vector<Columns> blotsBetween(QImage& picture, int top, int bottom, int faintest = faintestStroke)
{
    std::vector<Columns> blots;
    for (const Run& run : runsAbove(columnPeaks(picture, top, bottom), faintest))
        blots.push_back({double(run.left), run.right + 1.0});
    return blots;
}

void measure(LineInk& ink)
{
    constexpr int solid = 110;
    constexpr double strayShare = 0.03;
    const int height = ink.picture.height();
    // Two spare rows of zeros let the baseline search look one row past the bottom, even when ink
    // reaches the last row.
    std::vector<int> counts(height + 2);
    for (int y = 0; y < height; ++y)
        counts[y] = int(std::ranges::count_if(rowOf(ink.picture, y), [](uchar value) { return value > solid; }));
    const int most = std::ranges::max(counts);
    // All measures and lists of blots stay at their defaults, which tells the caller that there is
    // no ink.
    if (most == 0)
        return;
    // Rows with up to 3 percent of the fullest row's ink are passed over as strays at the top,
    // whereas at the bottom a single solid pixel counts.
    ink.top = int(std::ranges::find_if(counts, [&](int count) { return count > most * strayShare; }) - counts.begin());
    ink.bottom =
        int(std::find_if(counts.rbegin(), counts.rend(), [](int count) { return count > 0; }).base() - counts.begin());

    // The ink thins out most at the baseline.
    const auto drop = [&](int y) { return counts[y - 1] + counts[std::max(y - 2, 0)] - counts[y] - counts[y + 1]; };
    ink.baseline = ink.bottom;
    // Tries the lower two fifths: with ink from row 3 to 33, rows 32 to 22. If the counts run 40,
    // 42, 5, 4, the row with 5 scores 42 + 40 - 5 - 4 = 73 and becomes the baseline. On a tie the
    // lower row stays.
    for (int y = ink.bottom - 1; y > ink.top + ((ink.bottom - ink.top) * 0.6); --y) {
        if (drop(y) > drop(ink.baseline))
            ink.baseline = y;
    }
    if (const std::vector<Columns> all = blotsBetween(ink.picture, 0, height); !all.empty())
        ink.columns = {all.front().left, all.back().right};
    // The last row above the baseline is left out, so ink that touches there alone does not merge
    // two blots.
    ink.blots = blotsBetween(ink.picture, 0, std::max(ink.baseline - 1, 1));
    // Half the usual threshold, so that a faint underscore is found too.
    ink.lowBlots = blotsBetween(ink.picture, ink.baseline, height, faintestStroke / 2);
}

} // namespace

// Erasing the underline needs the rows around it untouched, so it comes before the clearing of
// strangers. Measuring comes last, since an underline would pass for the bottom of the letters.
LineInk liftInk(const QImage& grey, const Chain& line)
{
    const QRect area = line.box.adjusted(-margin, -margin, margin, margin);
    LineInk ink{differenceFromGround(grey, area, line.ground), area.topLeft()};
    stretchContrast(ink.picture);
    eraseUnderline(ink);
    eraseStrangers(ink, line);
    measure(ink);
    return ink;
}

double roughnessAround(const QImage& grey, const Chain& line)
{
    const QRect area = line.box.adjusted(-margin, -margin, margin, margin) & grey.rect();
    const auto roughness = [&](int y) {
        const uchar* row = grey.constScanLine(y);
        int steps = 0;
        for (int x = area.left(); x < area.right(); ++x)
            steps += std::abs(row[x + 1] - row[x]) > 1 ? 1 : 0;
        return double(steps) / area.width();
    };
    // The calmer side counts, so a neighbouring line that reaches into one of the two rows does
    // not make the ground seem rough. With 30 steps above and 2 below over 100 columns, the result
    // is 0.02.
    return std::min(roughness(area.top()), roughness(area.bottom()));
}

} // namespace Dorravan
