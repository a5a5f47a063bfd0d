/*
 * Brings pictures into the kit's 32-bit formats and turns their rows into the byte order that
 * files use. An encoder first asks whether a picture has any transparency, then passes that one
 * answer along for every row it packs. Cropping shares pixels instead of copying them where it
 * can. Nothing here keeps state between calls.
 */
#include "Dorravan/Pictures/Pixels.h"

#include <QColorSpace>
#include <QtEndian>

#include <bit>
#include <memory>
#include <span>

namespace Dorravan::Pixels {
namespace {

constexpr int opaque = 255;

// Reads pixels as whole QRgb values, so the image must have 32 bits a pixel. The span ends at the
// width and lives no longer than the image's pixels.
std::span<const QRgb> rowOf(const QImage& image, int y)
{
    return {reinterpret_cast<const QRgb*>(image.constScanLine(y)), size_t(image.width())};
}

/// The four bytes R, G, B, A.
void store(QRgb pixel, uchar* bytes)
{
    // With `qbswap` g++ takes a dozen instructions for this, and they double the time of a PNG.
    qToLittleEndian(std::rotr(__builtin_bswap32(pixel), 8), bytes);
}

// The row must have at least one pixel.
void packOpaque(std::span<const QRgb> row, uchar* bytes)
{
    // One store of four bytes is quicker than three of one, and the next pixel overwrites the fourth.
    for (const QRgb pixel : row.first(row.size() - 1)) {
        // 0xFF112233 is stored as 11 22 33 FF, and the next pixel begins on the FF.
        store(pixel, bytes);
        bytes += 3;
    }
    // The last pixel goes byte by byte, since a fourth byte would land beyond the end of the row.
    bytes[0] = qRed(row.back());
    bytes[1] = qGreen(row.back());
    bytes[2] = qBlue(row.back());
}

void packWithAlpha(std::span<const QRgb> row, bool isPremultiplied, uchar* bytes)
{
    for (QRgb pixel : row) {
        if (qAlpha(pixel) == 0)
            pixel = 0;
        else if (isPremultiplied && qAlpha(pixel) != opaque)
            pixel = qUnpremultiply(pixel);
        store(pixel, bytes);
        bytes += 4;
    }
}

} // namespace

QImage inWorkingFormat(QImage image)
{
    const auto format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    return std::move(image).convertToFormat(format);
}

QImage region(const QImage& image, const QRect& rect)
{
    constexpr int bitsPerByte = 8;
    if (rect == image.rect() || image.depth() % bitsPerByte != 0)
        return rect == image.rect() ? image : image.copy(rect);
    // This copy shares the pixels and keeps them alive. The cleanup function deletes it when the
    // last image that uses the part's buffer is gone. `rect` must lie inside the image, as the
    // start is plain pointer arithmetic: x = 10 at 32 bits skips 40 bytes.
    auto* whole = new QImage(image);
    const uchar* start = whole->constScanLine(rect.y()) + qsizetype(rect.x()) * (whole->depth() / bitsPerByte);
    QImage part(
        start, rect.width(), rect.height(), whole->bytesPerLine(), whole->format(),
        [](void* held) { std::default_delete<QImage>()(static_cast<QImage*>(held)); }, whole);
    // An image built on a bare buffer knows nothing of these, so they are carried over.
    part.setColorSpace(image.colorSpace());
    part.setDotsPerMeterX(image.dotsPerMeterX());
    part.setDotsPerMeterY(image.dotsPerMeterY());
    return part;
}

bool hasOwnColorSpace(const QImage& image)
{
    return image.colorSpace().isValid() && image.colorSpace() != QColorSpace::SRgb;
}

QImage inSRgb(QImage image)
{
    if (hasOwnColorSpace(image))
        image.convertToColorSpace(QColorSpace::SRgb);
    return image;
}

bool hasTransparency(const QImage& image)
{
    if (!image.hasAlphaChannel())
        return false;
    for (int y = 0; y < image.height(); ++y) {
        // The alpha of the combined pixels stays 255 only if each one in the row has 255: FF & FE
        // is FE.
        QRgb common = ~QRgb(0);
        for (const QRgb pixel : rowOf(image, y))
            common &= pixel;
        if (qAlpha(common) != opaque)
            return true;
    }
    return false;
}

// `bytes` needs room for four bytes a pixel with alpha, otherwise three. Without alpha the colours
// go out as they are, so the picture should then be opaque.
void packRow(const QImage& image, int y, bool withAlpha, uchar* bytes)
{
    if (withAlpha)
        packWithAlpha(rowOf(image, y), image.format() == QImage::Format_ARGB32_Premultiplied, bytes);
    else
        packOpaque(rowOf(image, y), bytes);
}

} // namespace Dorravan::Pixels
