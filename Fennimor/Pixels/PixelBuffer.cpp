/*
 * Keeps a picture as 32-bit premultiplied pixels in a QImage and reads, writes and measures it.
 * Most reads go through rgba(), which reorders a native pixel so that channel() and matches() can
 * take it apart by byte. Colours are premultiplied on the way in by premultiplied() and divided by
 * alpha again on the way out by ColorSum. Writes go through fill(), which first brings the image
 * to the writable format. Both searches for bounds share boundsOf() and differ in the test they
 * pass to it.
 */
#include "Fennimor/Pixels/PixelBuffer.h"

#include "Fennimor/Pixels/NativePixels.h"

#include <QColorSpace>
#include <QtEndian>

#include <map>

namespace Fennimor {
namespace {

constexpr int channelCount = 4;
constexpr QImage::Format writableFormat = QImage::Format_ARGB32_Premultiplied;

int channel(quint32 rgba, int index)
{
    // Index 0 is red and 3 is alpha: for 0x80402010, index 1 gives 0x20.
    return int(rgba >> (8 * index)) & 0xFF;
}

QRgb premultiplied(const RGBAColor& color)
{
    const double alpha = std::clamp(color.alpha, 0.0, 1.0);
    // Scaling happens on the fractions, so there is one rounding per channel. Pure red at alpha
    // 0.2 becomes red 51, alpha 51.
    const RGBAColor scaled{color.red * alpha, color.green * alpha, color.blue * alpha, alpha};
    return qRgba(scaled.red8(), scaled.green8(), scaled.blue8(), scaled.alpha8());
}

/// Adds up premultiplied pixels.
struct ColorSum {
    std::array<double, channelCount> sums{};
    qint64 count = 0;

    void add(quint32 rgba)
    {
        for (int index = 0; index < channelCount; ++index)
            sums[index] += channel(rgba, index);
        ++count;
    }

    RGBAColor mean() const
    {
        const auto [red, green, blue, alpha] = sums;
        // Clear pixels carry no colour, and dividing by their alpha would divide by zero. A sum
        // without pixels ends here too.
        if (alpha == 0)
            return RGBAColor::clear;
        // Dividing by the summed alpha weights pixels by their opacity. An opaque red pixel and a
        // clear one give red 255 / 255 = 1 and alpha 255 / 2 / 255 = 0.5, not a darker red.
        return {std::min(red / alpha, 1.0), std::min(green / alpha, 1.0), std::min(blue / alpha, 1.0),
                alpha / double(count) / 255};
    }
};

/// The bounds of the pixels in the area that count. Each row is searched inwards from its ends.
template <typename Predicate>
std::optional<PixelRect> boundsOf(const PixelRect& area, Predicate counts)
{
    QRect bounds;
    for (int y = area.y; y < area.maxY(); ++y) {
        int first = area.x;
        while (first < area.maxX() && !counts(first, y))
            ++first;
        if (first == area.maxX())
            continue;
        int last = area.maxX() - 1;
        // This needs no bound of its own, because the search from the left has already found a
        // pixel that counts.
        while (!counts(last, y))
            --last;
        // Uniting with a null QRect yields the other one, so the first row found sets the bounds.
        bounds |= QRect(QPoint(first, y), QPoint(last, y));
    }
    return bounds.isEmpty() ? std::nullopt : std::optional<PixelRect>(bounds);
}

} // namespace

PixelBuffer::PixelBuffer(QImage image)
    : image_(std::move(image))
{}

PixelBuffer::PixelBuffer(int width, int height, std::span<const quint8> bytes)
{
    // The signs are checked before the casts, which would turn negative sizes into huge ones. The
    // product is taken in size_t because it could overflow an int.
    if (width > 0 && height > 0 && bytes.size() == size_t(width) * size_t(height) * channelCount)
        image_ = QImage(bytes.data(), width, height, QImage::Format_RGBA8888_Premultiplied).convertedTo(writableFormat);
}

PixelBuffer::PixelBuffer(int width, int height, const RGBAColor& fill)
    : image_(width, height, writableFormat)
{
    // QImage stores this value as it is, so it has to be premultiplied already.
    image_.fill(premultiplied(fill));
}

std::optional<PixelBuffer> PixelBuffer::fromImage(const QImage& image, std::optional<PixelRect> region)
{
    // The clamp has to come before the copy, because QImage::copy pads whatever lies outside the
    // picture with empty pixels.
    const QRect cut = region.value_or(image.rect()).clamped(image.width(), image.height());
    if (cut.isEmpty())
        return std::nullopt;
    QImage pixels = withNativePixels(cut == image.rect() ? image : image.copy(cut));
    // A picture without a colour space keeps its values and so counts as sRGB.
    if (pixels.colorSpace().isValid() && pixels.colorSpace() != QColorSpace::SRgb)
        pixels.convertToColorSpace(QColorSpace::SRgb);
    if (pixels.isNull())
        return std::nullopt;
    return PixelBuffer(std::move(pixels));
}

std::vector<quint8> PixelBuffer::bytes() const
{
    std::vector<quint8> bytes(size_t(bytesPerRow()) * size_t(height()));
    for (int y = 0; y < height(); ++y) {
        // Red is the lowest byte of rgba(), so little-endian storage gives the order red, green,
        // blue, alpha on any machine.
        for (int x = 0; x < width(); ++x)
            qToLittleEndian(rgba(x, y), &bytes[y * bytesPerRow() + qsizetype(x) * channelCount]);
    }
    return bytes;
}

quint32 PixelBuffer::rgba(int x, int y) const
{
    if (!contains(x, y))
        return 0;
    const QRgb pixel = pixelRow(image_, y)[x];
    // The top byte of an RGB32 pixel carries no alpha, so it is read as 255.
    const int alpha = image_.format() == QImage::Format_RGB32 ? 255 : qAlpha(pixel);
    // Blue is passed as red and red as blue on purpose: qRgba puts its third argument in the
    // lowest byte, where red belongs here.
    return qRgba(qBlue(pixel), qGreen(pixel), qRed(pixel), alpha);
}

RGBAColor PixelBuffer::color(int x, int y) const
{
    ColorSum sum;
    sum.add(rgba(x, y));
    return sum.mean();
}

void PixelBuffer::setColor(const RGBAColor& color, int x, int y)
{
    fill({x, y, 1, 1}, color);
}

void PixelBuffer::fill(const PixelRect& rect, const RGBAColor& color)
{
    const PixelRect cut = rect.clamped(width(), height());
    if (cut.isEmpty())
        return;
    // RGB32 could not hold a translucent colour. The conversion follows the empty check, so a fill
    // that misses the picture leaves the image as it is. Pixels are replaced, not blended.
    image_.convertTo(writableFormat);
    for (int y = cut.y; y < cut.maxY(); ++y)
        std::fill_n(writablePixelRow(image_, y) + cut.x, cut.width, premultiplied(color));
}

std::optional<PixelRect> PixelBuffer::visibleBounds(quint8 alphaAbove) const
{
    // Without an alpha channel, qRgb supplies a top byte of 255 that is merged into the pixels
    // read below.
    const QRgb opaqueAnyway = image_.hasAlphaChannel() ? 0 : qRgb(0, 0, 0);
    const QRgb* pixels = reinterpret_cast<const QRgb*>(image_.constBits());
    const qsizetype stride = image_.bytesPerLine() / channelCount;
    return boundsOf(image_.rect(),
                    [=](int x, int y) { return qAlpha(pixels[y * stride + x] | opaqueAnyway) > alphaAbove; });
}

std::optional<RGBAColor> PixelBuffer::averageColor(const PixelRect& rect) const
{
    const PixelRect cut = rect.clamped(width(), height());
    if (cut.isEmpty())
        return std::nullopt;
    ColorSum sum;
    for (int y = cut.y; y < cut.maxY(); ++y) {
        for (int x = cut.x; x < cut.maxX(); ++x)
            sum.add(rgba(x, y));
    }
    return sum.mean();
}

std::optional<RGBAColor> PixelBuffer::dominantSurroundingColor(const PixelRect& rect) const
{
    // Dropping the low three bits groups similar colours: 0x81 and 0x87 both fall under 0x80,
    // while 0x88 starts the next group. The sums still use the full values.
    constexpr quint32 topFiveBits = 0xF8F8F8F8;
    std::map<quint32, ColorSum> buckets;
    const auto count = [&](int x, int y) {
        if (contains(x, y))
            buckets[rgba(x, y) & topFiveBits].add(rgba(x, y));
    };

    // Where the rectangle touches the picture's border there is nothing outside it, so the ring
    // moves onto the rectangle's own edge. With x = 0, left stays 0.
    const int left = rect.x >= 1 ? rect.x - 1 : rect.x;
    const int top = rect.y >= 1 ? rect.y - 1 : rect.y;
    const int right = rect.maxX() < width() ? rect.maxX() : rect.maxX() - 1;
    const int bottom = rect.maxY() < height() ? rect.maxY() : rect.maxY() - 1;
    for (int x = std::max(left, 0); x <= std::min(std::max(left, right), width() - 1); ++x) {
        count(x, top);
        count(x, bottom);
    }
    // The rows above include the corners, so the columns run strictly between them.
    for (int y = std::max(top + 1, 0); y < std::min(bottom, height()); ++y) {
        count(left, y);
        count(right, y);
    }

    if (buckets.empty())
        return std::nullopt;
    // The map is sorted by key, and max_element returns the first of equals, so a tie goes to the
    // smallest key.
    return std::ranges::max_element(buckets, {}, [](const auto& bucket) { return bucket.second.count; })->second.mean();
}

PixelRect PixelBuffer::trimmedContentRect(const PixelRect& rect, int tolerance) const
{
    const PixelRect cut = rect.clamped(width(), height());
    const quint32 corner = rgba(cut.x, cut.y);
    // The fallback is the rectangle as passed in, not its clamped part, even when it lies outside
    // the picture.
    return boundsOf(cut, [&](int x, int y) { return !matches(rgba(x, y), corner, tolerance); }).value_or(rect);
}

bool PixelBuffer::matches(quint32 a, quint32 b, int tolerance)
{
    for (int index = 0; index < channelCount; ++index) {
        if (std::abs(channel(a, index) - channel(b, index)) > tolerance)
            return false;
    }
    return true;
}

} // namespace Fennimor
