#pragma once

// Everything in this folder is private to the module: no header outside it includes xcb.

#include <QByteArray>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

namespace Platform::X11 {

struct FreeDeleter {
    void operator()(void* memory) const { std::free(memory); }
};

/// Owns a reply, an error or an event.
template <typename T>
using Owned = std::unique_ptr<T, FreeDeleter>;

/// The connection that Qt opened, or null where Qt does not run on X11. All else here needs it to exist.
xcb_connection_t* connection();
int screenNumber();
const xcb_screen_t& screen();
xcb_window_t rootWindow();

/// Asks the server once for each name. Any thread may call it.
xcb_atom_t atom(const QByteArray& name);

/// Waits for an answer: `reply(xcb_get_geometry_reply, xcb_get_geometry(…))`. Null when the request failed, as it
/// may at any time for a window of another program; the error is dropped, where Qt would log it.
template <typename T, typename Cookie>
Owned<T> reply(T* (*wait)(xcb_connection_t*, Cookie, xcb_generic_error_t**), Cookie cookie,
               xcb_connection_t* link = connection())
{
    xcb_generic_error_t* error = nullptr;
    Owned<T> answer(wait(link, cookie, &error));
    std::free(error);
    return answer;
}

/// Waits for the outcome of a `…_checked` request.
bool succeeded(xcb_void_cookie_t cookie, xcb_connection_t* link = connection());
/// Drops the outcome of a `…_checked` request without waiting for it.
void ignore(xcb_void_cookie_t cookie, xcb_connection_t* link = connection());
/// Returns once the server has carried out everything that was sent.
void synchronize(xcb_connection_t* link = connection());

/// The owner of a selection, or `XCB_NONE`.
xcb_window_t selectionOwner(xcb_atom_t selection, xcb_connection_t* link = connection());
/// The selection that a running compositor owns.
xcb_atom_t compositorSelection();

} // namespace Platform::X11
