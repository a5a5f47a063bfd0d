#include "Glimra/Capture/Overlay/ShadedStill.h"

#include <QPainter>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace Glimra {
namespace {

QImage noise(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            row[x] = random.generate() | 0xff000000;
    }
    return image;
}

/// What the overlay drew before: the still, then the shade over it.
QImage drawnInTwoPasses(QImage target, QPoint offset, const QImage& still, const QRegion& pixels, const QRegion& hole,
                        const QColor& shade)
{
    QPainter painter(&target);
    painter.translate(offset);
    for (const QRect& rect : pixels)
        painter.drawImage(rect.topLeft(), still, rect);
    for (const QRect& rect : pixels - hole)
        painter.fillRect(rect, shade);
    return target;
}

// Large areas are drawn in stripes on several threads straight into the picture; small ones, or a painter that scales,
// take the painter's own way. Either gives the pixels of the two passes.
TEST(ShadedStill, GivesThePixelsOfTheStillWithTheShadeFilledOverIt)
{
    const QImage still = noise({2400, 1500});
    const QColor shade = QColor::fromRgbF(0, 0, 0, 0.46f);
    struct Case {
        const char* name;
        QRegion pixels;
        QRegion hole;
        QPoint offset;
        QImage::Format format;
    };
    const Case cases[] = {
        {"whole, no hole", QRect(0, 0, 2400, 1500), {}, {}, QImage::Format_ARGB32_Premultiplied},
        {"whole, hole", QRect(0, 0, 2400, 1500), QRect(301, 207, 555, 333), {}, QImage::Format_ARGB32_Premultiplied},
        {"two parts, offset",
         QRegion(0, 0, 2400, 900) + QRect(100, 1000, 2000, 500),
         QRect(0, 500, 900, 400),
         {13, 9},
         QImage::Format_RGB32},
        {"small", QRect(40, 40, 100, 80), QRect(60, 60, 20, 20), {}, QImage::Format_ARGB32_Premultiplied},
    };
    for (const Case& each : cases) {
        QImage blank(2440, 1540, each.format);
        blank.fill(Qt::green);
        QImage target = blank;
        {
            QPainter painter(&target);
            painter.translate(each.offset);
            drawShadedStill(painter, still, each.pixels, each.hole, shade);
        }
        EXPECT_TRUE(target == drawnInTwoPasses(blank, each.offset, still, each.pixels, each.hole, shade)) << each.name;
    }
}

// The view draws in the still's pixels on a buffer of the display's scale, undoing the scale: at a fractional one too
// the stripes give the pixels of drawing on the GUI thread alone.
TEST(ShadedStill, GivesTheSamePixelsOnABufferOfAFractionalScale)
{
    const QImage still = noise({2400, 1500});
    const QColor shade = QColor::fromRgbF(0, 0, 0, 0.46f);
    const QRegion pixels = QRegion(0, 0, 2400, 900) + QRect(100, 1000, 2000, 500);
    const QRect hole(301, 207, 555, 333);
    for (const double scale : {1.25, 1.5, 1.75}) {
        QImage blank(2440, 1540, QImage::Format_RGB32);
        blank.fill(Qt::green);
        blank.setDevicePixelRatio(scale);
        QImage striped = blank;
        QImage alone = blank;
        {
            QPainter painter(&striped);
            painter.scale(1 / scale, 1 / scale);
            drawShadedStill(painter, still, pixels, hole, shade);
        }
        {
            QPainter painter(&alone);
            painter.scale(1 / scale, 1 / scale);
            for (const QRect& rect : pixels)
                painter.drawImage(rect.topLeft(), still, rect);
            for (const QRect& rect : pixels - hole)
                painter.fillRect(rect, shade);
        }
        EXPECT_TRUE(striped == alone) << scale;
    }
}

} // namespace
} // namespace Glimra
