#pragma once

#include <QImage>

/// The kit works on `Format_RGB32` and `Format_ARGB32_Premultiplied`. A picture without a colour space is in sRGB.
namespace Dorravan::Pixels {

/// The most that the picture of a believable file may take.
inline constexpr int mostMegabytes = 1024;

/// Whether a size that a file declares is one to believe.
constexpr bool isSaneSize(qint64 width, qint64 height)
{
    constexpr qint64 mostPixels = qint64(mostMegabytes) * 1024 * 1024 / sizeof(QRgb);
    return width > 0 && height > 0 && width <= mostPixels / height;
}

/// The most that a picture may take once decoded: room for the longest scroll shot, which has 400 MB, and well below
/// what a desktop can spare for it, next to the copies that drawing and reading it make.
inline constexpr qint64 mostDecodedBytes = qint64(512) << 20;

/// How many times each side of a picture of this size has to be shortened to take no more than `mostDecodedBytes`.
constexpr int reductionFor(qint64 width, qint64 height)
{
    int reduction = 1;
    const auto reduced = [&](qint64 side) { return (side + reduction - 1) / reduction; };
    while (reduced(width) * reduced(height) * qint64(sizeof(QRgb)) > mostDecodedBytes)
        ++reduction;
    return reduction;
}

/// The picture itself when it is in one of the two formats. Null when there is no memory for a conversion.
QImage inWorkingFormat(QImage image);

/// The pixels of `image` within `rect`, not copied: the part holds the whole picture for as long as it lives, and
/// writing to the part copies it first. A copy where the pixels do not start on a byte.
QImage region(const QImage& image, const QRect& rect);

/// Whether the colours are in another space than sRGB.
bool hasOwnColorSpace(const QImage& image);
QImage inSRgb(QImage image);

/// Whether any pixel of a 32-bit picture lets something through.
bool hasTransparency(const QImage& image);

/// One row of a 32-bit picture as files have it: the bytes R, G, B and, if asked for, an alpha that is not multiplied
/// in. A fully transparent pixel is all zeros, whatever colour it had.
void packRow(const QImage& image, int y, bool withAlpha, uchar* bytes);

} // namespace Dorravan::Pixels
