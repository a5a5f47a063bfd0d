#pragma once

#include <QImage>

namespace Fennimor {

/// The picture as premultiplied `QRgb` values, which is what our pixel loops read. Shared if it is that already.
inline QImage withNativePixels(const QImage& image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

inline const QRgb* pixelRow(const QImage& image, int y)
{
    return reinterpret_cast<const QRgb*>(image.constScanLine(y));
}

inline QRgb* writablePixelRow(QImage& image, int y)
{
    return reinterpret_cast<QRgb*>(image.scanLine(y));
}

} // namespace Fennimor
