#include "Dorravan/Text/Layout/LineInk.h"

#include "Dorravan/Text/Layout/Runs.h"

#include <algorithm>
#include <numeric>

namespace Dorravan {
namespace {

constexpr int margin = 3;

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

/// Leaves how far each pixel differs from the ground, in the direction in which the line as a whole does.
void subtractGround(QImage& picture, int ground)
{
    qint64 balance = 0;
    for (int y = margin; y < picture.height() - margin; ++y) {
        for (const uchar value : rowOf(picture, y))
            balance += value - ground;
    }
    const int direction = balance < 0 ? -1 : 1;
    for (int y = 0; y < picture.height(); ++y) {
        for (uchar& value : rowOf(picture, y))
            value = uchar(std::max(direction * (value - ground), 0));
    }
}

std::vector<uchar> columnPeaks(QImage& picture)
{
    std::vector<uchar> peaks(picture.width());
    for (int y = 0; y < picture.height(); ++y)
        std::ranges::transform(rowOf(picture, y), peaks, peaks.begin(),
                               [](uchar a, uchar b) { return std::max(a, b); });
    return peaks;
}

/// Stretches the contrast word by word, since a line may change its colour.
void stretchContrast(QImage& picture)
{
    constexpr int faintestInk = 32;
    const std::vector<uchar> peaks = columnPeaks(picture);
    const int least = std::max(std::ranges::max(peaks) / 4, faintestInk);
    const int reach = picture.height() * 0.7;
    std::vector<float> gains(peaks.size());
    for (int x = 0; x < picture.width(); ++x) {
        const int before = *std::max_element(peaks.begin() + std::max(x - reach, 0), peaks.begin() + x + 1);
        const int after = *std::max_element(peaks.begin() + x, peaks.begin() + std::min(x + reach, picture.width()));
        gains[x] = 255.0F * 1.1 / float(std::max({before, after, least}));
    }
    const float haze = 20;
    for (int y = 0; y < picture.height(); ++y) {
        std::ranges::transform(rowOf(picture, y), gains, picture.scanLine(y), [&](uchar value, float gain) {
            return uchar(std::clamp((float(value) * gain) - haze, 0.0F, 255.0F));
        });
    }
}

void eraseUnderline(QImage& picture)
{
    constexpr int solid = 90;
    const int height = picture.height() - (2 * margin);
    const auto isUnderlined = [&](int y) {
        return std::ranges::any_of(runsAbove(rowOf(picture, y), solid),
                                   [&](const Run& run) { return run.length() >= 2.2 * height; });
    };
    int first = margin + (height * 2 / 3);
    while (first < picture.height() && !isUnderlined(first))
        ++first;
    if (first >= picture.height())
        return;
    int last = first;
    while (last + 1 < picture.height() && isUnderlined(last + 1))
        ++last;
    if (last - first > height / 4)
        return;
    const uchar* above = picture.constScanLine(std::max(first - 2, 0));
    const uchar* below = last + 2 < picture.height() ? picture.constScanLine(last + 2) : above;
    for (const Run& run : runsAbove(rowOf(picture, (first + last) / 2), solid)) {
        if (run.length() < height / 2)
            continue;
        for (int y = first - 1; y <= std::min(last + 1, picture.height() - 1); ++y) {
            uchar* row = picture.scanLine(y);
            for (int x = std::max(run.left - 1, 0); x <= std::min(run.right + 1, picture.width() - 1); ++x)
                row[x] = std::min({row[x], above[x], below[x]});
        }
    }
}

/// Clears what lies outside the line's own shapes, except in its middle rows, where only its own marks can be.
void eraseStrangers(LineInk& ink, const TextLine& line)
{
    QImage own(ink.picture.size(), QImage::Format_Grayscale8);
    own.fill(0);
    const auto keep = [&](const QRect& box) {
        const QRect part = box.translated(-ink.origin) & own.rect();
        for (int y = part.top(); y <= part.bottom(); ++y)
            std::copy_n(ink.picture.constScanLine(y) + part.left(), part.width(), own.scanLine(y) + part.left());
    };
    keep(line.box.adjusted(0, line.box.height() / 5, 0, -line.box.height() / 5));
    for (const Glyph& glyph : line.glyphs)
        keep(glyph.box.adjusted(-2, -1, 2, 1));
    ink.picture = own;
}

void measure(LineInk& ink)
{
    constexpr int solid = 110;
    const int height = ink.picture.height();
    std::vector<int> counts(height + 2);
    for (int y = 0; y < height; ++y)
        counts[y] = int(std::ranges::count_if(rowOf(ink.picture, y), [](uchar value) { return value > solid; }));
    const int most = std::ranges::max(counts);
    if (most == 0)
        return;
    ink.top = int(std::ranges::find_if(counts, [&](int count) { return count > most * 0.03; }) - counts.begin());
    ink.bottom =
        int(std::find_if(counts.rbegin(), counts.rend(), [](int count) { return count > 0; }).base() - counts.begin());

    // The ink thins out most at the baseline.
    const auto drop = [&](int y) { return counts[y - 1] + counts[std::max(y - 2, 0)] - counts[y] - counts[y + 1]; };
    ink.baseline = ink.bottom;
    for (int y = ink.bottom - 1; y > ink.top + ((ink.bottom - ink.top) * 0.6); --y) {
        if (drop(y) > drop(ink.baseline))
            ink.baseline = y;
    }
    for (const Run& run : runsAbove(columnPeaks(ink.picture), 90))
        ink.blots.push_back({double(run.left), run.right + 1.0});
}

} // namespace

LineInk liftInk(const QImage& grey, const TextLine& line)
{
    const QRect area = line.box.adjusted(-margin, -margin, margin, margin) & grey.rect();
    LineInk ink{grey.copy(area), area.topLeft()};
    if (ink.picture.isNull())
        return ink;
    subtractGround(ink.picture, line.ground);
    eraseStrangers(ink, line);
    stretchContrast(ink.picture);
    eraseUnderline(ink.picture);
    measure(ink);
    return ink;
}

double roughnessAround(const QImage& grey, const TextLine& line)
{
    const QRect area = line.box.adjusted(-margin, -margin, margin, margin) & grey.rect();
    const auto roughness = [&](int y) {
        const uchar* row = grey.constScanLine(y);
        int steps = 0;
        for (int x = area.left(); x < area.right(); ++x)
            steps += std::abs(row[x + 1] - row[x]) > 1 ? 1 : 0;
        return double(steps) / area.width();
    };
    return std::min(roughness(area.top()), roughness(area.bottom()));
}

} // namespace Dorravan
