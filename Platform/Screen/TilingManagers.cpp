#include "Platform/Screen/TilingManagers.h"

#include "Platform/X11/Properties.h"

#include <QWindow>

namespace Platform {

void askToFloat(QWindow* window)
{
    if (!window || !X11::connection())
        return;
    // The normal type comes second, for a manager that knows no dialogs.
    X11::writeNumbers(static_cast<xcb_window_t>(window->winId()), X11::atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                      {X11::atom("_NET_WM_WINDOW_TYPE_DIALOG"), X11::atom("_NET_WM_WINDOW_TYPE_NORMAL")});
}

} // namespace Platform
