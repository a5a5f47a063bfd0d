#pragma once

#include "Platform/Screen/ScreenCapture.h"
#include "tests/desktop/ForeignWindow.h"

#include <QPainter>
#include <QWidget>

namespace Testing {

/// No two pixels near each other are alike, so a shift by one shows. It never has the colour of a `PlainPanel`.
inline QImage pattern(QSize size, int variant = 0)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x, y, 1 + variant * 40 + x / 256 + 8 * (y / 256)));
    }
    return image;
}

/// Like the windows of most toolkits, it has no background: what is uncovered stays as it was until it paints.
class PaintedWindow : public QWidget {
public:
    PaintedWindow(const QRect& geometry, QImage picture, Qt::WindowFlags flags = Qt::Window)
        : QWidget(nullptr, flags | Qt::FramelessWindowHint)
        , picture_(std::move(picture))
    {
        setGeometry(geometry);
        show();
    }

    /// Waits until its top left corner is on the screen.
    [[nodiscard]] bool appears(const TestDesktop& desktop) const
    {
        return eventually([&] { return desktop.pixel(desktop.toPixels(pos())) == picture_.pixelColor(0, 0); });
    }

    void setPicture(const QImage& picture)
    {
        picture_ = picture;
        update();
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).drawImage(rect(), picture_); }

private:
    QImage picture_;
};

/// A red panel of this program.
class PlainPanel final : public PaintedWindow {
public:
    explicit PlainPanel(const QRect& geometry, Qt::WindowFlags flags = Qt::BypassWindowManagerHint)
        : PaintedWindow(geometry, red(), flags)
    {}

private:
    static QImage red()
    {
        QImage image(1, 1, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }
};

/// Takes the answer of a capture.
template <typename T>
struct Answer : QObject {
    Platform::ScreenCapture::Handler<T> handler()
    {
        return [this](std::error_code failure, T result) {
            error = failure;
            value = std::move(result);
        };
    }

    T await()
    {
        EXPECT_TRUE(eventually([this] { return value.has_value(); }));
        return value.value_or(T());
    }

    std::error_code error;
    std::optional<T> value;
};

inline QList<Platform::DisplayStill> takeStills(Platform::ScreenCapture& capture)
{
    Answer<QList<Platform::DisplayStill>> answer;
    capture.stills(&answer, answer.handler());
    return answer.await();
}

/// Runs a test without a compositor and with one.
class WithAndWithoutCompositor : public testing::TestWithParam<bool> {
protected:
    TestDesktop desktop{{.compositor = GetParam() ? Compositor::xcompmgr : Compositor::none, .bus = false}};
    std::unique_ptr<Platform::ScreenCapture> capture = Platform::ScreenCapture::create();
};

} // namespace Testing
