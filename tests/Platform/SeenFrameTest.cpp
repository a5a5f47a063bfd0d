#include "Platform/X11/Capture/SeenFrame.h"

#include "tests/support/Testing.h"

using namespace Platform;
using namespace Platform::X11;

namespace {

constexpr QRgb frameColour = qRgb(0xf6, 0xf5, 0xf4);
constexpr QRgb desktopColour = qRgb(0x40, 0x90, 0x30);
constexpr QSize size(40, 30);
/// The frame's title bar; the window lies below it.
constexpr QRect titleBar(0, 0, 40, 10);

/// A frame whose pixmap holds black in its top corners, a wedge three pixels wide at the top, with one pixel of the
/// frame drawn half over black beside it, as a compositing manager's rounding leaves it.
QImage roundedPixmap()
{
    QImage pixmap(size, QImage::Format_RGB32);
    pixmap.fill(frameColour);
    const QRgb half = qRgb(qRed(frameColour) / 2, qGreen(frameColour) / 2, qBlue(frameColour) / 2);
    for (int y = 0; y < 3; ++y) {
        for (const int side : {0, size.width() - 1}) {
            const int inwards = side == 0 ? 1 : -1;
            for (int x = 0; x < 3 - y; ++x)
                pixmap.setPixel(side + x * inwards, y, qRgb(0, 0, 0));
            pixmap.setPixel(side + (3 - y) * inwards, y, half);
        }
    }
    return pixmap;
}

/// What the screen shows: the desktop where the corners are rounded.
WindowSeen seenOnScreen(QRgb corner, const QRegion& uncovered = QRect(QPoint(), size))
{
    QImage screen = roundedPixmap();
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            if (qRed(screen.pixel(x, y)) < qRed(frameColour))
                screen.setPixel(x, y, corner);
        }
    }
    return {QRect(QPoint(100, 100), size), screen, uncovered};
}

struct Case {
    const char* what;
    WindowSeen seen;
    bool leftCleared;
    bool rightCleared;
};

TEST(RoundedCorners, AreClearWhereTheScreenShowedWhatLayBehindThem)
{
    const QRegion whole = QRect(QPoint(), size);
    const QList<Case> cases{
        {"the desktop shows there", seenOnScreen(desktopColour), true, true},
        {"the frame is black there on the screen too", seenOnScreen(qRgb(0, 0, 0)), false, false},
        {"another window covers the left corner", seenOnScreen(desktopColour, whole - QRect(0, 0, 8, 8)), false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        QImage picture = roundedPixmap();
        clearRoundedCorners(picture, titleBar, each.seen);
        const QImage straight = picture.convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(qAlpha(straight.pixel(0, 0)) == 0, each.leftCleared);
        EXPECT_EQ(qAlpha(straight.pixel(size.width() - 1, 0)) == 0, each.rightCleared);
        EXPECT_EQ(straight.pixel(20, 20), frameColour);
        if (!each.leftCleared)
            continue;
        // Half over black is half transparent, in the frame's own colour.
        const QColor edge = QColor::fromRgba(straight.pixel(3, 0));
        EXPECT_NEAR(edge.alpha(), 127, 2);
        EXPECT_NEAR(edge.red(), qRed(frameColour), 3);
        EXPECT_EQ(qAlpha(straight.pixel(4, 0)), 255);
        EXPECT_EQ(qAlpha(straight.pixel(0, 3)), 255);
    }
}

TEST(RoundedCorners, StayAsTheyAreWhereTheWindowHasNoDecoration)
{
    QImage picture = roundedPixmap();
    clearRoundedCorners(picture, {}, seenOnScreen(desktopColour));
    EXPECT_TRUE(picture == roundedPixmap());
}

TEST(PartAsSeen, ComesFromTheScreenWhereNothingLayOverIt)
{
    // kwin's pixmap holds whatever lay there before the frame; the screen, its title bar.
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::black);
    QImage screen(size, QImage::Format_RGB32);
    screen.fill(frameColour);
    const QRect covering(30, 0, 10, 30);
    const WindowSeen seen{QRect(QPoint(100, 100), size), screen, QRegion(QRect(QPoint(), size)) - covering};

    showAsSeen(picture, titleBar, seen);

    EXPECT_EQ(picture.pixel(5, 5), 0xff000000 | frameColour);
    EXPECT_EQ(picture.pixel(35, 5), 0xff000000) << "another window lay over it";
    EXPECT_EQ(picture.pixel(5, 20), 0xff000000) << "outside the part";
}

} // namespace
