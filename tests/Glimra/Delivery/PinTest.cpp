/*
 * Tests a pinned picture's window: its first size and place, its zoom limits, its menu and its
 * keys. Open pins are listed for the whole process in `Pin::all()`, so the fixture closes them
 * after each test. The pictures are noise from a fixed seed, in which even a small shift or blur
 * would show.
 */
#include "Glimra/Delivery/Pin.h"

#include "tests/support/Testing.h"

#include <QKeyEvent>
#include <QMenu>
#include <QRandomGenerator>
#include <QScreen>

namespace Glimra {
namespace {

class PinTest : public testing::Test {
protected:
    ~PinTest() override { closeAllPins(); }

    static QImage noise(int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        QRandomGenerator random(1);
        // Rows of 32-bit pixels have no padding, so the whole buffer can be filled in one run; the
        // mask makes every pixel opaque.
        std::generate_n(reinterpret_cast<QRgb*>(image.bits()), width * height, [&] { return random() | 0xFF000000; });
        return image;
    }

    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
};

TEST_F(PinTest, StartsOnScreenAtItsNaturalSizeOrSmaller)
{
    QCursor::setPos(screen.bottomRight());
    const Pin* small = Pin::open(noise(200, 100), 2);
    EXPECT_EQ(small->frame().size(), QSize(100, 50));
    EXPECT_EQ(small->frame().bottomRight(), screen.bottomRight());
    EXPECT_EQ(Pin::open(noise(2000, 1000), 1)->frame().width(), qRound(screen.width() * 0.6));
}

TEST_F(PinTest, ZoomsAboutItsCentreWithinItsLimitsAndComesBackPixelForPixel)
{
    const QImage picture = noise(121, 81);
    Pin* pin = Pin::open(picture, 1);
    pin->moveTo({300, 300});
    pin->zoom(100);
    // A factor of 100 is held to four times the natural size: 4 × 121 is 484 and 4 × 81 is 324.
    EXPECT_EQ(pin->frame().size(), QSize(484, 324));
    pin->zoom(-3);
    EXPECT_EQ(pin->frame().width(), 60);
    // Steps that are each too small to change a whole point.
    for (int step = 0; step < 100; ++step)
        pin->zoom(1.004);
    // 1.004 to the hundredth power is about 1.49, which takes 60 to about 89. A single step adds
    // only 0.24 to 60, so rounding the size after each step would leave it at 60.
    EXPECT_EQ(pin->frame().width(), 89);

    pin->actualSize();
    EXPECT_EQ(pin->frame(), QRect(300, 300, 121, 81));
    const QRect inside = picture.rect().adjusted(6, 6, -6, -6);
    EXPECT_EQ(pin->content()->grab(inside).toImage().convertToFormat(picture.format()), picture.copy(inside));
}

TEST_F(PinTest, ALongShotNeverAsksForAWindowThatCannotExist)
{
    Pin* pin = Pin::open(noise(10, 30000), 1);
    pin->hide();
    pin->zoom(1000);
    EXPECT_THAT(pin->frame().height(), testing::AllOf(testing::Ge(30000), testing::Lt(32767)));
}

TEST_F(PinTest, TheMenuShowsTheOpacityAndEscClosesOnlyItsOwnPin)
{
    Pin* first = Pin::open(noise(100, 100), 1);
    Pin* second = Pin::open(noise(100, 100), 1);
    first->menu()->actions().at(5)->trigger();
    QStringList checked;
    for (const QAction* action : first->menu()->actions()) {
        if (action->isChecked())
            checked.append(action->text());
    }
    EXPECT_THAT(checked, testing::ElementsAre(u"Opacity 40%"_s));

    QTest::keyClick(second->windowHandle(), Qt::Key_A);
    QTest::keyClick(first->windowHandle(), Qt::Key_Escape);
    EXPECT_THAT(Pin::all(), testing::ElementsAre(second));

    // The same Esc, held, goes on as a release and a press of one moment, which Qt need not call a repeat.
    constexpr quint32 escapeScanCode = 9;
    for (const QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        // Neither event is marked as a repeat, so only their equal timestamps tell the held key
        // from a new press.
        QKeyEvent held(type, Qt::Key_Escape, {}, escapeScanCode, 0, 0);
        held.setTimestamp(1000);
        QCoreApplication::sendEvent(second->windowHandle(), &held);
    }
    EXPECT_THAT(Pin::all(), testing::ElementsAre(second));
}

} // namespace
} // namespace Glimra
