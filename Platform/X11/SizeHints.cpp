/*
 * Installs one event filter on the whole application that gives a top-level window a base size of
 * 0 by 0 as soon as its platform surface exists, unless the window has set its own.
 */
#include "Platform/X11/SizeHints.h"

#include <QCoreApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

namespace Platform::X11 {
namespace {

class SizeHintsGuard : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Before the window is mapped, so that the window manager never sees the unsound hints.
        if (event->type() == QEvent::PlatformSurface
            && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType()
                   == QPlatformSurfaceEvent::SurfaceCreated) {
            auto* window = qobject_cast<QWindow*>(watched);
            if (window && window->isTopLevel() && !window->baseSize().isValid())
                window->setBaseSize({0, 0});
        }
        // The filter only looks on: false lets the event go on to its window.
        return false;
    }
};

} // namespace

void keepSizeHintsSound()
{
    QCoreApplication* application = QCoreApplication::instance();
    application->installEventFilter(new SizeHintsGuard(application));
}

} // namespace Platform::X11
