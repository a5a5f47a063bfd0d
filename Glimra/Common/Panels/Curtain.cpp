#include "Glimra/Common/Panels/Curtain.h"

#include "Platform/Screen/Compositor.h"
#include "Platform/Screen/PanelWindows.h"

#include <QMouseEvent>
#include <QSurfaceFormat>

#include <cmath>

namespace Glimra {
namespace {

int roundedUp(double points)
{
    constexpr double tolerance = 1e-6;
    return static_cast<int>(std::ceil(points - tolerance));
}

bool canBlend()
{
    return Platform::Compositor::instance().isRunning();
}

} // namespace

Curtain::Curtain(const Platform::Display& display, const QColor& colour)
    : colour_(colour)
{
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus);
    if (QScreen* screen = Platform::screenWithID(display.id))
        setScreen(screen);
    const QSize size(roundedUp(display.frame.width()), roundedUp(display.frame.height()));
    setGeometry({display.frame.topLeft().toPoint(), size});
    if (const QSize pixels = display.pixels().size(); size * display.scale != pixels)
        cut_ = QRegion(QRect({}, pixels));
    make();
    connect(&Platform::Compositor::instance(), &Platform::Compositor::changed, this, [this] {
        // The window's depth follows the compositor, and is only chosen as it is made.
        const bool wasVisible = isVisible();
        destroy();
        make();
        setVisible(wasVisible);
    });
}

void Curtain::showEvent(QShowEvent* /*event*/)
{
    Platform::setPanelOutline(this, canBlend() ? cut_ : std::optional(QRegion()));
    Platform::raisePanel(this);
}

void Curtain::handOn(const QMouseEvent& event) const
{
    if (onPointer)
        onPointer(event);
}

void Curtain::make()
{
    // Without a compositor a window with alpha would show blended with black, and still has a picture of its own in the
    // server, which the server fills as it maps the window while Qt waits: 50 ms at 7680x2160.
    QSurfaceFormat format = requestedFormat();
    format.setAlphaBufferSize(canBlend() ? 8 : 0);
    setFormat(format);
    create();
    Platform::setUpPanel(this);
    Platform::setPanelBackground(this, colour_);
}

} // namespace Glimra
