/*
 * Floats finished pictures on the screen, in panels that can be moved, zoomed, faded, copied and
 * closed. A centre and a zoom factor describe where a pin lies; zooming and moving change one of
 * them, and place() then derives the frame in whole points. The open pins stand in one list for
 * the application, which owns them until remove() takes them out and leaves their deletion to the
 * event loop.
 */
#include "Glimra/Delivery/Pin.h"

#include "Fennimor/Geometry/Rect.h"
#include "Glimra/Delivery/Output.h"
#include "Glimra/Delivery/PinView.h"
#include "Glimra/Delivery/Receipt.h"
#include "Platform/Keys/KeyRepeats.h"
#include "Platform/PerApplication.h"
#include "Platform/Screen/Compositor.h"
#include "Platform/Screen/Pointer.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>

namespace Glimra {
namespace {

/// Owns the open pins.
struct Pins {
    QList<Pin*> open;

    // Deletes the pins still open at the end. A removed pin has left the list before its deletion,
    // so none is deleted twice.
    ~Pins() { qDeleteAll(open); }
};

QList<Pin*>& pinsGlobal()
{
    return Platform::perApplication<Pins>().open;
}

} // namespace

Pin::Pin(QImage image, double scale)
    : QuietPanel({.level = Level::floating, .shadow = true, .cornerRadius = cornerRadius})
    , image_(std::move(image))
    , scale_(scale)
    , centre_(Platform::pointerPosition())
{
    constexpr double largestShareOfScreen = 0.6;
    if (const QScreen* screen = Platform::screenUnderPointer()) {
        const QRectF visible = screen->availableGeometry();
        // A picture of 1920 by 1080 points on a free area of 1600 by 1000 gets the least of 1,
        // 960/1920 and 600/1080, which is 0.5. The 1 keeps small pictures from being enlarged.
        factor_ = std::min({1.0, largestShareOfScreen * visible.width() / naturalSize().width(),
                            largestShareOfScreen * visible.height() / naturalSize().height()});
        centre_ = Fennimor::Rect::around(centre_, naturalSize() * factor_).constrained(visible).center();
    }
    setContent(new PinView(image_, *this));
    place();
    onKey = [this](const QKeyEvent& event) {
        if (event.key() != Qt::Key_Escape)
            return false;
        // A held Esc must not run on through the pins that get the keys next.
        if (!Platform::isRepeat(event))
            remove();
        return true;
    };
}

Pin* Pin::open(const QImage& image, double scale)
{
    auto* pin = new Pin(image, scale);
    pinsGlobal().append(pin);
    pin->show();
    return pin;
}

QList<Pin*> Pin::all()
{
    return pinsGlobal();
}

void Pin::remove()
{
    hide();
    pinsGlobal().removeAll(this);
    // The call can come from the pin's own key handler, menu or button, so the pin must outlive it
    // and is deleted only once control is back in the event loop.
    deleteLater();
}

void Pin::zoom(double factor)
{
    constexpr double shortestLongSide = 60;
    const double smallest = shortestLongSide / std::max(naturalSize().width(), naturalSize().height());
    // The upper limit is applied last and wins. A picture 10 points long would need a factor of 6
    // to reach 60, but stops at 4. A zero or negative step ends at the smallest factor.
    factor_ = std::min(largestFactor(), std::max(smallest, factor_ * factor));
    place();
}

void Pin::actualSize()
{
    // Passing through zoom() keeps its limits, so a picture whose largestFactor() is below 1 stays
    // smaller than its natural size.
    zoom(1 / factor_);
}

void Pin::moveTo(QPoint topLeft)
{
    centre_ += topLeft - frame().topLeft();
    place();
}

void Pin::copyPicture()
{
    // Only a failure is reported; a copy that works shows no card.
    Output::copy({image_, scale_}, [](const Dorravan::Result<Output::Delivered>& result) {
        if (!result)
            Receipt::report(result.error());
    });
}

QMenu* Pin::menu()
{
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    menu->addAction(tr("Copy"), this, &Pin::copyPicture);
    menu->addAction(tr("Actual size"), this, &Pin::actualSize);
    menu->addSeparator();
    // Without a compositor the desktop draws every window opaque, whatever it asks for.
    const bool canFade = Platform::Compositor::instance().isRunning();
    const QString opaqueOnly = tr("Without a compositor, pins stay opaque");
    auto* opacities = new QActionGroup(menu);
    for (const int percent : {100, 70, 40}) {
        QAction* fade =
            menu->addAction(tr("Opacity %1%").arg(percent), this, [=, this] { setOpacity(percent / 100.0); });
        fade->setCheckable(true);
        fade->setActionGroup(opacities);
        // Compared in whole percent, because 0.7 times 100 need not be exactly 70 in floating
        // point.
        fade->setChecked(qRound(opacity() * 100) == percent);
        if (!canFade && percent < 100) {
            fade->setEnabled(false);
            fade->setToolTip(opaqueOnly);
        }
    }
    if (!canFade)
        menu->addAction(opaqueOnly)->setEnabled(false);
    menu->addSeparator();
    menu->addAction(tr("Close"), this, &Pin::remove);
    return menu;
}

double Pin::largestFactor() const
{
    // Every pixel of a window takes memory, on screen or not, and X11 ends at 32767 pixels a side.
    constexpr double mostPixels = 100e6;
    constexpr double longestSide = 32000;
    constexpr double largest = 4;
    // The limits count device pixels. A picture of 2000 by 1250 points at a ratio of 2 covers 4000
    // by 2500, so the area allows a factor of about 3.16 and the longer side 8; the result is
    // 3.16.
    const QSizeF pixels = naturalSize() * devicePixelRatio();
    return std::min({largest, std::sqrt(mostPixels / (pixels.width() * pixels.height())),
                     longestSide / std::max(pixels.width(), pixels.height())});
}

void Pin::place()
{
    // A long, thin picture can round to no height at all when it is small: 0.2 points become 0,
    // and are raised to 1.
    const QSize size = (naturalSize() * factor_).toSize().expandedTo({1, 1});
    setFrame({(centre_ - QPointF(size.width(), size.height()) / 2).toPoint(), size});
}

void closeAllPins()
{
    // The list from all() is a copy, so remove() can shorten the real one while this loop runs.
    for (Pin* pin : Pin::all())
        pin->remove();
}

} // namespace Glimra
