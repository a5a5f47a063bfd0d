/*
 * Turns pictures into 8-bit grey and changes their size. A picture passes through `readable` and
 * then `cut`, and the other functions work on the grey result. `upscaled` has fixed integer
 * weights for exactly twice the size, while `resampled` computes weights for any size from the
 * same cubic curve. A new image that could not be allocated has a height of 0, so the loops over
 * its rows do nothing and it is returned as null.
 */
#include "Dorravan/Text/Grey.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Dorravan::Grey {
namespace {

uchar clamped(int value)
{
    return uchar(std::clamp(value, 0, 255));
}

/// The cubic a quarter of the way from `near` to `far`, times 128.
int quarterWay(int before, int near, int far, int beyond)
{
    // The weights add up to 128, so flat areas keep their value. They are `cubic` at the distances
    // 0.25, 0.75, 1.25 and 1.75: the first is 0.867, and times 128 that is 111.
    return (111 * near) + (29 * far) - (9 * before) - (3 * beyond);
}

/// What one pixel of a resampled row or column is made of.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// Holds for distances up to 2, where it reaches 0. Further out the formula leaves 0 again, so
// `tapsFor` must not ask for more.
double cubic(double distance)
{
    const double d = std::abs(distance);
    return d < 1 ? ((1.5 * d - 2.5) * d * d) + 1 : ((((-0.5 * d) + 2.5) * d - 4) * d) + 2;
}

std::vector<Taps> tapsFor(double start, double length, int count, int available)
{
    const double step = length / count;
    // When shrinking, the curve widens with the step, so that no source pixel is passed over. From
    // 10 pixels to 5 the step is 2; the first centre is 0.5, and its taps are pixels 0 to 4 once
    // cut off at the edge.
    const double width = std::max(step, 1.0);
    std::vector<Taps> all(count);
    for (int index = 0; index < count; ++index) {
        const double centre = start + ((index + 0.5) * step) - 0.5;
        const int last = std::min(int(std::floor(centre + (2 * width))), available - 1);
        all[index].first = std::max(int(std::ceil(centre - (2 * width))), 0);
        // Weights cut off at an edge are not shared out among the rest, which is what makes the
        // outside count as black. A range wholly outside gets no weights.
        for (int source = all[index].first; source <= last; ++source)
            all[index].weights.push_back(float(cubic((source - centre) / width) / width));
    }
    return all;
}

} // namespace

QImage readable(const QImage& picture)
{
    const bool isReadable = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                            || picture.format() == QImage::Format_ARGB32_Premultiplied;
    return isReadable ? picture : picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage cut(const QImage& readable, int top, int height)
{
    const int width = readable.width();
    const bool hasAlpha = readable.hasAlphaChannel();
    const bool isPremultiplied = readable.format() != QImage::Format_ARGB32;
    QImage grey(width, height, QImage::Format_Grayscale8);
    for (int y = 0; y < grey.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(readable.constScanLine(top + y));
        uchar* to = grey.scanLine(y);
        for (int x = 0; x < width; ++x) {
            const int alpha = hasAlpha ? qAlpha(from[x]) : 255;
            const int brightness = isPremultiplied ? qGray(from[x]) : qGray(from[x]) * alpha / 255;
            // Lays the pixel over mid-grey: full transparency gives 0 + 127, and white at alpha
            // 128 gives 128 + 63 = 191.
            to[x] = clamped(brightness + ((255 - alpha) / 2));
        }
    }
    return grey;
}

QImage band(const QImage& grey, int top, int height)
{
    if (top == 0 && height == grey.height())
        return grey;
    return {grey.constScanLine(top), grey.width(), height, grey.bytesPerLine(), QImage::Format_Grayscale8};
}

QImage upscaled(const QImage& grey)
{
    constexpr int reach = 2;
    const int width = grey.width();
    QImage large(grey.size() * 2, QImage::Format_Grayscale8);
    std::vector<int> padded(width + (2 * reach));
    int* between = padded.data() + reach;
    for (int y = 0; y < large.height(); ++y) {
        // Each source row makes two, a quarter of a row above and below its centre. For y = 4 the
        // near row is 2 and the far one 1; for y = 5 the far one is 3.
        const int towards = y % 2 == 0 ? -1 : 1;
        const auto row = [&](int step) {
            return grey.constScanLine(std::clamp((y / 2) + (step * towards), 0, grey.height() - 1));
        };
        const uchar *before = row(-1), *near = row(0), *far = row(1), *beyond = row(2);
        for (int x = 0; x < width; ++x)
            between[x] = quarterWay(before[x], near[x], far[x], beyond[x]);
        // Repeats the edge pixels, as the clamping above does for rows, so that the taps at both
        // ends stay within `padded`.
        between[-2] = between[-1] = between[0];
        between[width + 1] = between[width] = between[width - 1];

        // Both passes scale by 128. Dividing once at the end avoids rounding in between.
        constexpr int unit = 128 * 128;
        uchar* to = large.scanLine(y);
        for (qsizetype x = 0; x < width; ++x) {
            const int* at = between + x;
            to[2 * x] = clamped((quarterWay(at[1], at[0], at[-1], at[-2]) + (unit / 2)) / unit);
            to[(2 * x) + 1] = clamped((quarterWay(at[-1], at[0], at[1], at[2]) + (unit / 2)) / unit);
        }
    }
    return large;
}

QImage resampled(const QImage& grey, const QRectF& part, QSize size)
{
    const int width = grey.width();
    const std::vector<Taps> columns = tapsFor(part.x(), part.width(), size.width(), width);
    const std::vector<Taps> rows = tapsFor(part.y(), part.height(), size.height(), grey.height());
    QImage result(size, QImage::Format_Grayscale8);
    // Rows are blended first, over the whole source width, so the columns need only this one line.
    std::vector<float> blended(width);
    for (int y = 0; y < result.height(); ++y) {
        std::ranges::fill(blended, 0.0F);
        for (int source = rows[y].first; const float weight : rows[y].weights) {
            const uchar* from = grey.constScanLine(source++);
            for (int x = 0; x < width; ++x)
                blended[x] += weight * float(from[x]);
        }
        uchar* to = result.scanLine(y);
        for (const Taps& column : columns) {
            // The half rounds to the nearest value. The curve has negative weights and can
            // overshoot, hence the clamp.
            float sum = 0.5F;
            for (int source = column.first; const float weight : column.weights)
                sum += weight * blended[source++];
            *to++ = clamped(int(sum));
        }
    }
    return result;
}

} // namespace Dorravan::Grey
