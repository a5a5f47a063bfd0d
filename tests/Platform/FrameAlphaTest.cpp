#include "Platform/X11/Capture/FrameAlpha.h"

#include "tests/support/Testing.h"

using namespace Platform::X11;

namespace {

constexpr QSize size(30, 20);
/// Where the window lies in its frame, below a title bar and between borders of two pixels.
constexpr QRect window(2, 6, 26, 12);
constexpr QRgb borderWithoutAlpha = 0x0098abd2;
constexpr QRgb bevelWithoutAlpha = 0x00000000;
constexpr QRgb titleBar = 0xff202840;

/// A frame as a window manager draws it around a window of depth 32: the title bar has its alpha, the borders have
/// what `border` gives them, and the window has a clear pixel of its own.
QImage framed(const std::function<QRgb(int x, int y)>& border)
{
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool isTitleBar = y >= 2 && y < window.top() && x >= 2 && x < size.width() - 2;
            picture.setPixel(x, y, isTitleBar ? titleBar : window.contains(x, y) ? 0xff336699 : border(x, y));
        }
    }
    picture.setPixel(window.center(), 0);
    return picture;
}

TEST(FrameAlpha, MakesAFrameDrawnWithoutAlphaOpaqueAndLeavesOthersAlone)
{
    const QRegion decoration = QRegion(QRect(QPoint(), size)) - window;
    // The outermost pixels are a dark bevel.
    const auto icewm = [](int x, int y) {
        const bool isOuter = x == 0 || y == 0 || x == size.width() - 1 || y == size.height() - 1;
        return isOuter ? bevelWithoutAlpha : borderWithoutAlpha;
    };
    // Clear in the corners that it rounds, half clear beside them.
    const auto withAlpha = [](int x, int y) -> QRgb {
        const bool isCorner = (x == 0 || x == size.width() - 1) && (y == 0 || y == size.height() - 1);
        return isCorner ? 0 : x == 1 && y == 0 ? 0x80404850 : 0xff98abd2;
    };
    struct Case {
        const char* what;
        std::function<QRgb(int, int)> border;
        bool isRestored;
    };
    for (const auto& [what, border, isRestored] :
         QList<Case>{{"drawn without alpha", icewm, true}, {"drawn with alpha", withAlpha, false}}) {
        SCOPED_TRACE(what);
        const QImage original = framed(border);
        QImage picture = original;

        EXPECT_EQ(restoreAlphaOfFrame(picture, decoration), isRestored);

        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb before = original.pixel(x, y);
                const QRgb expected = isRestored && decoration.contains(QPoint(x, y)) ? before | 0xff000000 : before;
                ASSERT_EQ(picture.pixel(x, y), expected) << x << "," << y;
            }
        }
    }

    QImage opaque(size, QImage::Format_RGB32);
    opaque.fill(borderWithoutAlpha);
    EXPECT_FALSE(restoreAlphaOfFrame(opaque, decoration));
}

} // namespace
