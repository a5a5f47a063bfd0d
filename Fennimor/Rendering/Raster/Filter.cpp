#include "Fennimor/Rendering/Raster/Filter.h"

#include "Fennimor/Pixels/PixelRect.h"

#include <span>
#include <vector>

namespace Fennimor {
namespace {

/// Weights add up to this, so that a weighted sum of bytes fits 16 bits and eight are summed at once.
constexpr int weightBits = 8;
constexpr int fullWeight = 1 << weightBits;

struct Tap {
    int line;
    quint16 weight;
};

double box(double place)
{
    return place;
}

/// Three boxes one after the other, which is close to a Gaussian cut off at three sigmas.
double bell(double place)
{
    if (place > 0.5)
        return 1 - bell(1 - place);
    const double boxes = 3 * place;
    const double beyondFirst = std::max(boxes - 1, 0.0);
    return (boxes * boxes * boxes - 3 * beyondFirst * beyondFirst * beyondFirst) / 6;
}

/// A block of pixels inside an image.
struct Lines {
    const uchar* first;
    qsizetype stride;

    const uchar* operator[](int index) const { return first + index * stride; }
};

void mixLines(Lines source, std::span<const Tap> taps, std::span<quint16> sums, uchar* target)
{
    std::ranges::fill(sums, fullWeight / 2);
    for (const Tap tap : taps) {
        const uchar* line = source[tap.line];
        for (size_t index = 0; index < sums.size(); ++index)
            sums[index] += quint16(line[index] * tap.weight);
    }
    for (size_t index = 0; index < sums.size(); ++index)
        target[index] = uchar(sums[index] >> weightBits);
}

template <typename Pixel>
QImage transposed(const QImage& image)
{
    // So many rows at a time that the lines written to stay in the processor's cache.
    constexpr int band = 16;
    const int width = image.width();
    const int height = image.height();
    QImage result(height, width, image.format());
    const auto* from = reinterpret_cast<const Pixel*>(image.constBits());
    auto* to = reinterpret_cast<Pixel*>(result.bits());
    const qsizetype fromStride = image.bytesPerLine() / qsizetype(sizeof(Pixel));
    const qsizetype toStride = result.bytesPerLine() / qsizetype(sizeof(Pixel));
    for (int top = 0; top < height; top += band) {
        const int bottom = std::min(top + band, height);
        for (int x = 0; x < width; ++x) {
#pragma GCC unroll 4
            for (int y = top; y < bottom; ++y)
                to[x * toStride + y] = from[y * fromStride + x];
        }
    }
    return result;
}

} // namespace

/// For each line of the target, the lines of the source that it is mixed from.
struct Filter::Taps {
    std::vector<Tap> all;
    std::vector<size_t> starts{0};

    /// Filters down the columns, where whole lines are worked on at once, and turns the result on its side.
    /// Done twice, this filters both ways.
    QImage mixAndTurn(Lines source, int width, QImage::Format format) const
    {
        QImage mixed(width, int(starts.size()) - 1, format);
        std::vector<quint16> sums(size_t(width) * mixed.depth() / 8);
        for (int y = 0; y < mixed.height(); ++y)
            mixLines(source, std::span(all).subspan(starts[y], starts[y + 1] - starts[y]), sums, mixed.scanLine(y));
        return mixed.depth() == 8 ? transposed<quint8>(mixed) : transposed<quint32>(mixed);
    }
};

Filter::Filter(double factor, double reach, Kernel kernel, double drop)
    : factor_(factor)
    , reach_(reach)
    , kernel_(kernel)
    , drop_(drop)
{}

Filter Filter::areaAverage(double factor)
{
    return {factor, 0.5 / factor, box};
}

Filter Filter::smooth(double factor)
{
    return {factor, 0.5 / std::min(factor, 1.0), box};
}

Filter Filter::gaussian(double factor, double sigma, double drop)
{
    return {factor, std::max(3 * sigma, 0.5 / factor), bell, drop};
}

QRect Filter::sourceOf(const QRect& target) const
{
    return PixelRect::covering(Rect(target).scaled(1 / factor_).grownBy(reach_).offsetBy({0, -drop_}));
}

QRect Filter::targetOf(const QRect& source) const
{
    return PixelRect::covering(Rect(source).offsetBy({0, drop_}).grownBy(reach_).scaled(factor_));
}

Filter::Taps Filter::taps(double from, int count, int firstSource, int lastSource) const
{
    const auto lineAt = [=](double place) {
        return int(std::clamp(std::floor(place), double(firstSource), double(lastSource)));
    };
    Taps taps;
    for (int index = 0; index < count; ++index) {
        const double start = (from + index + 0.5) / factor_ - reach_;
        const int last = lineAt(start + 2 * reach_);
        // Rounding the running total keeps the sum exact, and leaves no more taps than there are steps of weight.
        int spent = 0;
        for (int line = lineAt(start); line <= last; ++line) {
            const double share = line == last ? 1 : kernel_(std::clamp((line + 1 - start) / (2 * reach_), 0.0, 1.0));
            if (const int total = qRound(share * fullWeight); total > spent) {
                taps.all.push_back({line - firstSource, quint16(total - spent)});
                spent = total;
            }
        }
        taps.starts.push_back(taps.all.size());
    }
    return taps;
}

Sprite Filter::apply(const Sprite& source, const QRect& within, const QRect& target) const
{
    if (within.isEmpty() || target.isEmpty())
        return {};
    const QRect needed = sourceOf(target);
    const int left = std::clamp(needed.left(), within.left(), within.right());
    const int right = std::clamp(needed.right(), left, within.right());

    const QImage& image = source.image;
    const QPoint corner = QPoint(left, within.top()) - source.origin;
    const Lines rows{image.constScanLine(corner.y()) + qsizetype(corner.x()) * image.depth() / 8, image.bytesPerLine()};
    const QImage turned = taps(target.top() - drop_ * factor_, target.height(), within.top(), within.bottom())
                              .mixAndTurn(rows, right - left + 1, image.format());
    const Lines columns{turned.constBits(), turned.bytesPerLine()};
    return {taps(target.left(), target.width(), left, right).mixAndTurn(columns, turned.width(), image.format()),
            target.topLeft()};
}

} // namespace Fennimor
