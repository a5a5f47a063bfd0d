#pragma once

#include <QImage>

/// The kit works on `Format_RGB32` and `Format_ARGB32_Premultiplied`. A picture without a colour space is in sRGB.
namespace Dorravan::Pixels {

/// The most that a decoded picture may take. The longest scroll shot has 400.
inline constexpr int mostMegabytes = 1024;

/// Whether a size that a file declares is one to believe.
constexpr bool isSaneSize(qint64 width, qint64 height)
{
    constexpr qint64 mostPixels = qint64(mostMegabytes) * 1024 * 1024 / sizeof(QRgb);
    return width > 0 && height > 0 && width <= mostPixels / height;
}

/// The picture itself when it is in one of the two formats. Null when there is no memory for a conversion.
QImage inWorkingFormat(QImage image);

/// Whether the colours are in another space than sRGB.
bool hasOwnColorSpace(const QImage& image);
QImage inSRgb(QImage image);

/// Whether any pixel of a 32-bit picture lets something through.
bool hasTransparency(const QImage& image);

/// One row of a 32-bit picture as files have it: the bytes R, G, B and, if asked for, an alpha that is not multiplied
/// in. A fully transparent pixel is all zeros, whatever colour it had.
void packRow(const QImage& image, int y, bool withAlpha, uchar* bytes);

} // namespace Dorravan::Pixels
