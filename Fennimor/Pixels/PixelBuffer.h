#pragma once

#include "Fennimor/Marks/RGBAColor.h"
#include "Fennimor/Pixels/PixelRect.h"

#include <QImage>

#include <span>
#include <vector>

namespace Fennimor {

/// A picture whose premultiplied sRGB pixels can be read, written and analysed. It is a value: copies share their
/// memory only until one of them is written to. Pixels outside it read as clear and ignore writes.
class PixelBuffer {
public:
    /// Red, green, blue, alpha for each pixel, row by row. With another number of bytes the buffer is empty.
    PixelBuffer(int width, int height, std::span<const quint8> bytes);
    PixelBuffer(int width, int height, const RGBAColor& fill);

    /// None when the region misses the picture. A whole picture in `Format_RGB32` or `Format_ARGB32_Premultiplied` is
    /// shared, which costs nothing.
    static std::optional<PixelBuffer> fromImage(const QImage& image, std::optional<PixelRect> region = {});
    /// Null for an empty buffer.
    QImage makeImage() const { return image_; }

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    bool contains(int x, int y) const { return image_.valid(x, y); }
    /// A copy, laid out as the constructor takes it.
    std::vector<quint8> bytes() const;
    qsizetype bytesPerRow() const { return qsizetype(width()) * 4; }

    /// Red in the lowest byte, alpha in the highest.
    quint32 rgba(int x, int y) const;
    RGBAColor color(int x, int y) const;
    void setColor(const RGBAColor& color, int x, int y);
    void fill(const PixelRect& rect, const RGBAColor& color);

    /// The bounds of the pixels that are more opaque than the threshold.
    std::optional<PixelRect> visibleBounds(quint8 alphaAbove) const;
    std::optional<RGBAColor> averageColor(const PixelRect& rect) const;
    /// The most common colour on the ring of pixels just outside the rectangle.
    std::optional<RGBAColor> dominantSurroundingColor(const PixelRect& rect) const;
    /// The bounds of what differs from the rectangle's top-left pixel; the rectangle itself if nothing does.
    PixelRect trimmedContentRect(const PixelRect& rect, int tolerance) const;

    /// Whether no byte of two `rgba` values differs by more than the tolerance.
    static bool matches(quint32 a, quint32 b, int tolerance);

private:
    explicit PixelBuffer(QImage image);

    QImage image_;
};

} // namespace Fennimor
