/*
 * Makes window decoration opaque where its alpha cannot be right, judging by premultiplied colour,
 * in which no channel exceeds alpha. A first pass looks for one impossible pixel, and without it
 * the picture stays untouched.
 */
#include "Platform/X11/Capture/FrameAlpha.h"

#include <algorithm>
#include <functional>
#include <span>

namespace Platform::X11 {
namespace {

bool isPremultiplied(QRgb pixel)
{
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) <= qAlpha(pixel);
}

/// Stops at the first pixel for which `visit` returns false, and says whether it did.
bool eachPixel(QImage& picture, const QRegion& region, const std::function<bool(QRgb&)>& visit)
{
    for (const QRect& rect : region& picture.rect()) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            const std::span row(reinterpret_cast<QRgb*>(picture.scanLine(y)) + rect.left(), rect.width());
            if (!std::ranges::all_of(row, visit))
                return false;
        }
    }
    return true;
}

} // namespace

bool restoreAlphaOfFrame(QImage& picture, const QRegion& decoration)
{
    if (picture.format() != QImage::Format_ARGB32_Premultiplied
        || eachPixel(picture, decoration, [](const QRgb& pixel) { return isPremultiplied(pixel); }))
        return false;
    eachPixel(picture, decoration, [](QRgb& pixel) {
        // Once the alpha is known to be unreliable, zero is distrusted too: 0x00000000 becomes
        // opaque black, while a valid 0x80402010 keeps its translucency.
        if (qAlpha(pixel) == 0 || !isPremultiplied(pixel))
            pixel |= 0xff000000;
        return true;
    });
    return true;
}

} // namespace Platform::X11
