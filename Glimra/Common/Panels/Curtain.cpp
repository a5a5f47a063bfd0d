#include "Glimra/Common/Panels/Curtain.h"

#include "Platform/Screen/Compositor.h"
#include "Platform/Screen/PanelWindows.h"

#include <QSurfaceFormat>

#include <cmath>

namespace Glimra {
namespace {

int roundedUp(double points)
{
    constexpr double tolerance = 1e-6;
    return static_cast<int>(std::ceil(points - tolerance));
}

} // namespace

Curtain::Curtain(const Platform::Display& display, const QColor& colour)
{
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowDoesNotAcceptFocus);
    QSurfaceFormat format = requestedFormat();
    format.setAlphaBufferSize(8);
    setFormat(format);
    if (QScreen* screen = Platform::screenWithID(display.id))
        setScreen(screen);
    const QSize size(roundedUp(display.frame.width()), roundedUp(display.frame.height()));
    setGeometry({display.frame.topLeft().toPoint(), size});
    if (const QSize pixels = display.pixels().size(); size * display.scale != pixels)
        cut_ = QRegion(QRect({}, pixels));
    create();
    Platform::setUpPanel(this);
    Platform::setPanelBackground(this, colour);
    connect(&Platform::Compositor::instance(), &Platform::Compositor::changed, this, &Curtain::applyOutline);
}

void Curtain::showEvent(QShowEvent* /*event*/)
{
    applyOutline();
    Platform::raisePanel(this);
}

void Curtain::applyOutline()
{
    const bool canBlend = Platform::Compositor::instance().isRunning();
    Platform::setPanelOutline(this, canBlend ? cut_ : std::optional(QRegion()));
}

} // namespace Glimra
