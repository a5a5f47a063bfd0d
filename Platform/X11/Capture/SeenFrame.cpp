#include "Platform/X11/Capture/SeenFrame.h"

#include "Platform/X11/Properties.h"

#include <QPainter>

namespace Platform::X11 {
namespace {

/// How far from the frame's side a corner's rounding may reach, in pixels.
constexpr int widestCorner = 32;

int brightness(QRgb pixel)
{
    return std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)});
}

/// One row of the picture beside what the screen showed there.
class Row {
public:
    Row(QImage& picture, const QImage& shown, const QRegion& known, int y)
        : picture_(picture)
        , shown_(shown)
        , known_(known)
        , y_(y)
    {}

    /// Makes transparent the darkened pixels from the side inwards, up to the one at `inner`; false when there are
    /// none.
    bool clearFrom(int side, int inner)
    {
        const int step = inner > side ? 1 : -1;
        const int full = brightness(picture_.pixel(inner, y_));
        int x = side;
        while (x != inner && isDarkened(x, full))
            x += step;
        for (int each = side; each != x; each += step)
            fade(each, full);
        return x != side;
    }

private:
    bool isDarkened(int x, int full) const
    {
        const QRgb pixel = picture_.pixel(x, y_);
        return known_.contains(QPoint(x, y_)) && brightness(pixel) < full
               && (shown_.pixel(x, y_) & RGB_MASK) != (pixel & RGB_MASK);
    }

    void fade(int x, int full)
    {
        const QRgb pixel = picture_.pixel(x, y_);
        const int alpha = full == 0 ? 0 : brightness(pixel) * 255 / full;
        picture_.setPixel(x, y_, qRgba(qRed(pixel), qGreen(pixel), qBlue(pixel), alpha));
    }

    QImage& picture_;
    const QImage& shown_;
    const QRegion& known_;
    int y_;
};

} // namespace

bool drawsFramesOnlyAsItComposites(xcb_connection_t* link)
{
    if (selectionOwner(compositorSelection(), link) == XCB_NONE)
        return false;
    const auto check = readNumber(rootWindow(), atom("_NET_SUPPORTING_WM_CHECK"), link);
    return check && readBytes(*check, atom("_NET_WM_NAME"), link) == "KWin";
}

void showAsSeen(QImage& picture, const QRegion& part, const WindowSeen& seen)
{
    const QRegion known = part & seen.uncovered & picture.rect();
    if (known.isEmpty() || seen.image.size() != picture.size())
        return;
    QPainter painter(&picture);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(known);
    painter.drawImage(0, 0, seen.image);
}

void clearRoundedCorners(QImage& picture, const QRegion& decoration, const WindowSeen& seen)
{
    const QRect rect = picture.rect();
    if (decoration.isEmpty() || seen.image.size() != rect.size() || rect.width() < 2)
        return;
    const QImage shown = seen.image.convertToFormat(QImage::Format_RGB32);
    const QRegion known = decoration & seen.uncovered & rect;
    // A corner is rounded only where its very pixel is black in the pixmap and not on the screen.
    const auto isRounded = [&](int x) {
        return known.contains(QPoint(x, 0)) && (picture.pixel(x, 0) & RGB_MASK) == 0
               && (shown.pixel(x, 0) & RGB_MASK) != 0;
    };
    const int last = rect.width() - 1;
    bool left = isRounded(0);
    bool right = isRounded(last);
    if ((left || right) && picture.format() != QImage::Format_ARGB32_Premultiplied)
        picture.convertTo(QImage::Format_ARGB32_Premultiplied);
    const int reach = std::min(widestCorner, rect.width() / 2);
    for (int y = 0; y < std::min(reach, rect.height()) && (left || right); ++y) {
        Row row(picture, shown, known, y);
        left = left && row.clearFrom(0, reach);
        right = right && row.clearFrom(last, last - reach);
    }
}

} // namespace Platform::X11
