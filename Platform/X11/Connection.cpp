/*
 * Finds the connection, screen, atoms and selections that the X11 code works with, and awaits or
 * drops the outcomes of requests. Screens and atoms go through Qt's connection, so the application
 * must exist first; the functions that take a link use the one passed in.
 */
#include "Platform/X11/Connection.h"

#include <QGuiApplication>
#include <QHash>
#include <QMutex>

namespace Platform::X11 {

xcb_connection_t* connection()
{
    const auto* native = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return native ? native->connection() : nullptr;
}

int screenNumber()
{
    char* host = nullptr;
    int display = 0;
    int screen = 0;
    xcb_parse_display(nullptr, &host, &display, &screen);
    std::free(host);
    return screen;
}

const xcb_screen_t& screen()
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection()));
    // Stops at the last screen, so that the iterator stays valid: asked for screen 3 where there
    // are two, it steps once and yields the second.
    for (int skipped = screenNumber(); skipped > 0 && screens.rem > 1; --skipped)
        xcb_screen_next(&screens);
    return *screens.data;
}

xcb_window_t rootWindow()
{
    return screen().root;
}

xcb_atom_t atom(const QByteArray& name)
{
    static QMutex mutex;
    static QHash<QByteArray, xcb_atom_t> known;

    const QMutexLocker lock(&mutex);
    // A failed request leaves XCB_NONE here, so the next call asks again. The lock covers the wait
    // because another insertion could move this entry.
    xcb_atom_t& result = known[name];
    if (result == XCB_NONE) {
        const auto cookie = xcb_intern_atom(connection(), false, static_cast<uint16_t>(name.size()), name.constData());
        if (const auto answer = reply(xcb_intern_atom_reply, cookie))
            result = answer->atom;
    }
    return result;
}

bool succeeded(xcb_void_cookie_t cookie, xcb_connection_t* link)
{
    return !Owned<xcb_generic_error_t>(xcb_request_check(link, cookie));
}

void ignore(xcb_void_cookie_t cookie, xcb_connection_t* link)
{
    xcb_discard_reply(link, cookie.sequence);
}

void synchronize(xcb_connection_t* link)
{
    // The server handles a connection's requests in order, so the reply to this one follows all
    // that came before.
    reply(xcb_get_input_focus_reply, xcb_get_input_focus(link), link);
}

xcb_window_t selectionOwner(xcb_atom_t selection, xcb_connection_t* link)
{
    const auto answer = reply(xcb_get_selection_owner_reply, xcb_get_selection_owner(link, selection), link);
    return answer ? answer->owner : xcb_window_t{XCB_NONE};
}

xcb_atom_t compositorSelection()
{
    return atom("_NET_WM_CM_S" + QByteArray::number(screenNumber()));
}

} // namespace Platform::X11
