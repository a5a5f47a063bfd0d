#pragma once

#include "Fennimor/Pixels/PixelBuffer.h"
#include "Glimra/Marking/Canvas/MarkCanvas.h"
#include "Shots.h"

namespace Glimra {

/// How many pixels of two pictures of one size differ by more than the tolerance in a channel.
inline int differingPixels(const QImage& a, const QImage& b, int tolerance)
{
    if (a == b)
        return 0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            count += !Fennimor::PixelBuffer::matches(a.pixel(x, y), b.pixel(x, y), tolerance);
    }
    return count;
}

/// A grey window that counts the events which its canvas leaves to it.
class Host : public QWidget {
public:
    int mouseEvents = 0;
    int keyPresses = 0;

protected:
    void paintEvent(QPaintEvent* /*event*/) override { QPainter(this).fillRect(rect(), Qt::gray); }
    void mousePressEvent(QMouseEvent* /*event*/) override { ++mouseEvents; }
    void mouseMoveEvent(QMouseEvent* /*event*/) override { ++mouseEvents; }
    void mouseReleaseEvent(QMouseEvent* /*event*/) override { ++mouseEvents; }
    void keyPressEvent(QKeyEvent* /*event*/) override { ++keyPresses; }
};

/// A canvas over `blockShot`, away from the corner of its window. The pointer is driven in image points.
class CanvasFixture : public testing::Test {
protected:
    CanvasFixture()
    {
        host.resize(900, 700);
        canvas.resize(host.size());
        canvas.setOrigin({40, 30});
        host.show();
        host.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    const std::vector<Annotation>& marks() const { return model.state().annotations; }

    void send(QEvent::Type type, Point point, Qt::MouseButtons held, Qt::KeyboardModifiers modifiers = {})
    {
        const QPointF position = canvas.widgetPoint(point);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, position, canvas.mapTo(canvas.window(), position), canvas.mapToGlobal(position), button,
                          held, modifiers);
        QCoreApplication::sendEvent(&canvas, &event);
    }
    void hover(Point point) { send(QEvent::MouseMove, point, {}); }
    void press(Point point) { send(QEvent::MouseButtonPress, point, Qt::LeftButton); }
    void moveTo(Point point) { send(QEvent::MouseMove, point, Qt::LeftButton); }
    void release(Point point) { send(QEvent::MouseButtonRelease, point, {}); }

    /// Through one point, it is a click.
    void drag(const std::vector<Point>& path, Qt::KeyboardModifiers modifiers = {})
    {
        send(QEvent::MouseButtonPress, path.front(), Qt::LeftButton, modifiers);
        for (const Point point : std::span(path).subspan(1))
            send(QEvent::MouseMove, point, Qt::LeftButton, modifiers);
        send(QEvent::MouseButtonRelease, path.back(), {}, modifiers);
    }
    void click(Point point, Qt::KeyboardModifiers modifiers = {}) { drag({point}, modifiers); }
    void doubleClick(Point point)
    {
        click(point);
        send(QEvent::MouseButtonDblClick, point, Qt::LeftButton);
        release(point);
    }

    std::shared_ptr<MarkModel> sharedModel = std::make_shared<MarkModel>(blockShot(2), Tool::arrow);
    MarkModel& model = *sharedModel;
    Host host;
    MarkCanvas canvas{sharedModel, &host};
};

} // namespace Glimra
