/*
 * Reduces each row of a frame to a few means per segment, so that rows can be compared without
 * their pixels. The constructor splits a row into luma and chroma, cuts these into segments and
 * summarizes each one, storing the results row after row. hashes() and isInformative() work on
 * these summaries alone, and flipRows() reorders them without the frame.
 */
#include "Fennimor/Scrolling/Signature.h"

#include "Fennimor/Pixels/NativePixels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Fennimor {
namespace {

constexpr int uniformLumaRange = 10;
constexpr int uniformChromaRange = 20;

/// Where the part of this index begins when a length is cut into `count` parts.
size_t cut(size_t length, int index, int count)
{
    // Multiplying first spreads the remainder and leaves no gaps: 10 in 4 parts begin at 0, 2, 5
    // and 7, and the last ends at 10.
    return length * index / count;
}

// The loops below each do one thing to 16-bit values, which lets the compiler work on eight at once.

void splitRow(const QRgb* pixels, std::span<qint16> lumas, std::span<qint16> chromas)
{
    for (size_t x = 0; x < lumas.size(); ++x) {
        const QRgb pixel = pixels[x];
        // Green counts twice. The sum is at most 1020, so the result stays within 0 to 255.
        lumas[x] = qint16((2 * qGreen(pixel) + qBlue(pixel) + qRed(pixel)) >> 2);
        chromas[x] = qint16(qRed(pixel) - qBlue(pixel));
    }
}

int range(std::span<const qint16> values)
{
    // Needs at least one value, which summarize() makes sure of.
    qint16 least = values.front();
    qint16 most = least;
    for (const qint16 value : values) {
        least = std::min(least, value);
        most = std::max(most, value);
    }
    return most - least;
}

float mean(std::span<const qint16> values)
{
    // Cells are empty where a segment has fewer pixels than cells; they give 0 in every frame of
    // that width. The sum is an int, as 16 bits would soon overflow.
    return values.empty() ? 0 : float(std::accumulate(values.begin(), values.end(), 0)) / float(values.size());
}

std::span<const qint16> part(std::span<const qint16> values, int index, int count)
{
    const size_t from = cut(values.size(), index, count);
    return values.subspan(from, cut(values.size(), index + 1, count) - from);
}

Signature::Segment summarize(std::span<const qint16> lumas, std::span<const qint16> chromas)
{
    Signature::Segment segment;
    if (lumas.empty())
        return segment;
    for (int cell = 0; cell < Signature::cellCount; ++cell)
        segment.lumas[cell] = mean(part(lumas, cell, Signature::cellCount));
    segment.chroma = mean(chromas);
    segment.isUniform = range(lumas) <= uniformLumaRange && range(chromas) <= uniformChromaRange;
    return segment;
}

} // namespace

Signature::Signature(const QImage& frame, int segments)
    : segments_(segments)
{
    summaries_.reserve(size_t(frame.height()) * segments);
    std::vector<qint16> lumas(frame.width());
    std::vector<qint16> chromas(frame.width());
    for (int y = 0; y < frame.height(); ++y) {
        splitRow(pixelRow(frame, y), lumas, chromas);
        for (int segment = 0; segment < segments; ++segment)
            summaries_.push_back(summarize(part(lumas, segment, segments), part(chromas, segment, segments)));
    }
}

bool Signature::isInformative(int y) const
{
    return !std::ranges::all_of(row(y), &Segment::isUniform);
}

std::array<quint64, 2> Signature::hashes(int y, int segment) const
{
    constexpr quint64 goldenRatio = 0x9E3779B97F4A7C15;
    constexpr quint64 fnvOffsetBasis = 0xCBF29CE484222325;
    constexpr quint64 fnvPrime = 0x100000001B3;
    constexpr float lumaStep = 12;
    constexpr int cellsPerHalf = cellCount / 2;

    const std::span<const float> lumas = row(y)[segment].lumas;
    const auto hashOf = [&](size_t half) {
        // The segment and the half go into the seed, so that the same content in another column
        // gets another hash.
        quint64 hash = ((2 * quint64(segment) + half + 1) * goldenRatio) ^ fnvOffsetBasis;
        // Lumas from 90 to just below 102 all round to 8. Noise across such a border changes the
        // hash, which is why matches are only votes.
        for (const float luma : lumas.subspan(half * cellsPerHalf, cellsPerHalf))
            hash = (hash ^ quint64(std::lround(luma / lumaStep))) * fnvPrime;
        return hash;
    };
    return {hashOf(0), hashOf(1)};
}

void Signature::flipRows()
{
    // Reversing everything also reverses the segments within each row, which the loop undoes: AB
    // CD becomes DC BA, then CD AB.
    std::ranges::reverse(summaries_);
    for (auto row = summaries_.begin(); row != summaries_.end(); row += segments_)
        std::reverse(row, row + segments_);
}

} // namespace Fennimor
