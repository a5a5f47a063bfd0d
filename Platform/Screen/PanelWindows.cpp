/*
 * Does for panels what a window manager would do for ordinary windows: stacking, background, shape
 * and opacity, by requests to the X server or through Qt. The first panel set up also installs one
 * guard for the whole program, which watches the window manager's stacking list and lifts panels
 * back above ordinary windows when it changes. Every entry point does nothing without an X11
 * connection.
 */
#include "Platform/Screen/PanelWindows.h"

#include "Platform/X11/Connection.h"
#include "Platform/X11/Events.h"
#include "Platform/X11/Exposures.h"
#include "Platform/X11/Properties.h"
#include "Platform/X11/WindowShape.h"
#include "Platform/X11/Windows.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

#include <algorithm>
#include <array>

namespace Platform {
namespace {

xcb_window_t idOf(const QWindow* window)
{
    // winId() creates the native window if there is none yet, so asking for the id can also make
    // the window.
    return static_cast<xcb_window_t>(window->winId());
}

bool isAnyPanelVisible()
{
    return std::ranges::any_of(QGuiApplication::topLevelWindows(), [](const QWindow* window) {
        return window->isVisible() && window->flags().testFlag(Qt::BypassWindowManagerHint);
    });
}

// Not to the very top, where a panel would show through a locked screen.
void liftPanelsAboveOrdinaryWindows()
{
    const QList<X11::TopLevel> stack = X11::topLevels();
    // The stack is searched from its top end for the first window that the manager controls. If
    // there is none, the loop below does not run and no sibling is read.
    const auto highest = std::find_if(stack.rbegin(), stack.rend(), std::not_fn(&X11::TopLevel::bypassesManager));
    // From bottom to top, take panel A, panel B, window C and a locker D that bypasses the
    // manager. B is put just above C, then A just above C, which gives C, A, B, D: the panels keep
    // their order and stay below D.
    for (auto below = highest; below != stack.rend(); ++below) {
        if (!below->isOwnPanel())
            continue;
        // The values have to follow the order of the mask's bits, with the sibling before the
        // stacking mode.
        const std::array<uint32_t, 2> place{highest->id, XCB_STACK_MODE_ABOVE};
        X11::ignore(xcb_configure_window_checked(
            X11::connection(), below->id, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, place.data()));
    }
    xcb_flush(X11::connection());
}

/// Some window managers raise a window above everything, panels included.
class StackingGuard final : public QObject {
public:
    using QObject::QObject;

private:
    xcb_atom_t stacking_ = X11::atom("_NET_CLIENT_LIST_STACKING");
    X11::EventFilter filter_{[this](const xcb_generic_event_t& event) {
        // The visibility test comes last, so windows are gone through only for a change of this
        // property, and the stack is fetched only while a panel shows.
        if (X11::eventType(event) == XCB_PROPERTY_NOTIFY
            && reinterpret_cast<const xcb_property_notify_event_t&>(event).atom == stacking_ && isAnyPanelVisible())
            liftPanelsAboveOrdinaryWindows();
        return false;
    }};
};

} // namespace

void setUpPanel(QWindow* window)
{
    if (!X11::connection())
        return;
    // The application object owns the guard; this pointer becomes null when the guard is deleted,
    // so a later call makes a new one.
    static QPointer<StackingGuard> guard;
    if (!guard)
        guard = new StackingGuard(QCoreApplication::instance());
    X11::writeNumbers(idOf(window), X11::atom("_COMPTON_SHADOW"), XCB_ATOM_CARDINAL, {0});
}

void raisePanel(QWindow* window)
{
    if (X11::connection())
        window->raise();
}

void setPanelBackground(QWindow* window, const QColor& colour)
{
    if (!X11::connection())
        return;
    // The pixel of a window with alpha is premultiplied, as a compositor reads it.
    const uint32_t pixel = qPremultiply(colour.rgba());
    xcb_change_window_attributes(X11::connection(), idOf(window), XCB_CW_BACK_PIXEL, &pixel);
    // A new background pixel changes nothing on the screen by itself; clearing paints it. A width
    // and height of 0 reach to the window's far edges, and the first 0 asks for no expose events.
    xcb_clear_area(X11::connection(), 0, idOf(window), 0, 0, 0, 0);
    xcb_flush(X11::connection());
}

void setPanelOutline(QWindow* window, const std::optional<QRegion>& outline)
{
    if (X11::connection())
        X11::setOutline(window, outline);
}

void setPanelInputRegion(QWindow* window, const QRegion& region)
{
    if (X11::connection())
        X11::setShape(idOf(window), XCB_SHAPE_SK_INPUT, region);
}

void setPanelOpacity(QWindow* window, double opacity)
{
    if (X11::connection())
        window->setOpacity(opacity);
}

void setPanelDrawnWhole(QWindow* window)
{
    if (X11::connection())
        X11::Exposures::shared().drawnWhole(window);
}

void awaitPanelFrames()
{
    if (X11::connection())
        X11::synchronize();
}

} // namespace Platform
