/*
 * Plays another program on the display, over an X connection of its own, so that its grabs and its
 * focus compete with those of other clients. The constructor describes the window before mapping
 * it, then waits until it is listed. Events wait on the connection until keysPressed(),
 * clickCount() or believesItHasFocus() calls readEvents(), which sorts them into the members that
 * these return.
 */
#include "tests/desktop/ForeignWindow.h"

#include "Platform/X11/Events.h"
#include "Platform/X11/Properties.h"

namespace Testing {

using namespace Platform::X11;

ForeignWindow::ForeignWindow(const TestDesktop& desktop, const Options& options)
    : client_(desktop.displayNumber())
    , id_(client_.createWindow(options.geometry))
{
    describe(options);
    // The values have to follow the order of the mask's bits: background, override-redirect,
    // events. Override-redirect must be set before mapping, as the server then decides whether the
    // window manager gets a say.
    const uint32_t attributes[] = {options.colour.rgb(), !options.isManaged,
                                   XCB_EVENT_MASK_KEY_PRESS | XCB_EVENT_MASK_BUTTON_PRESS
                                       | XCB_EVENT_MASK_FOCUS_CHANGE};
    xcb_change_window_attributes(client_.link(), id_, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                                 attributes);
    if (!options.picture.isNull())
        setPicture(options.picture);
    xcb_map_window(client_.link(), id_);
    desktop.await("a window to appear",
                  [this] { return std::ranges::count(client_.windows(), id_, &WindowInfo::id) > 0; });
}

ForeignWindow::~ForeignWindow()
{
    // Closing the connection would do, but only some time later.
    xcb_ungrab_key(client_.link(), XCB_GRAB_ANY, client_.root(), XCB_MOD_MASK_ANY);
    xcb_destroy_window(client_.link(), id_);
    client_.synchronize();
}

void ForeignWindow::describe(const Options& options)
{
    const QByteArray name = options.className.toUtf8();
    // WM_CLASS holds two strings, each ended by a zero byte: "Notebook" gives notebook, then
    // Notebook.
    client_.setText(id_, "WM_CLASS", XCB_ATOM_STRING, name.toLower() + '\0' + name + '\0');
    client_.setText(id_, "_NET_WM_NAME", client_.atom("UTF8_STRING"), options.title.toUtf8());
    client_.setNumbers(id_, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM,
                       {client_.atom("_NET_WM_WINDOW_TYPE_" + options.type)});

    // The content stays where it was asked for, and the frame goes around it.
    constexpr uint32_t userPosition = 1;
    constexpr uint32_t hasGravity = 1 << 9;
    constexpr int hintCount = 18;
    QList<uint32_t> hints(hintCount);
    // The flags come to 1 + 512 = 513. They fill the first field, and the gravity fills the last.
    hints.first() = userPosition | hasGravity;
    hints.last() = XCB_GRAVITY_STATIC;
    client_.setNumbers(id_, "WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS, hints);
}

QRect ForeignWindow::frameGeometry() const
{
    const QList<uint32_t> extents = readNumbers(id_, client_.atom("_NET_FRAME_EXTENTS"), client_.link());
    // i3 does not tell.
    if (extents.isEmpty())
        return client_.geometryOf(client_.topLevelOf(id_));
    const auto extent = [&](int index) { return int(extents.value(index)); };
    // The extents come as left, right, top, bottom, but adjusted() takes left, top, right, bottom.
    // With 1, 1, 20 and 4 around 400 by 300 at (100, 100), the frame is 402 by 324 at (99, 80).
    return geometry().adjusted(-extent(0), -extent(2), extent(1), extent(3));
}

void ForeignWindow::setPicture(const QImage& picture)
{
    // The server keeps the pixmap for as long as the window's background uses it, so the client's
    // own hold on it can go at once.
    xcb_free_pixmap(client_.link(), client_.setBackground(id_, picture));
    client_.synchronize();
}

void ForeignWindow::activate()
{
    // The source that EWMH gives to direct actions of the user, which window managers are less apt
    // to refuse than a program's own wish.
    constexpr uint32_t byTheUser = 2;
    client_.askWindowManager(id_, "_NET_ACTIVE_WINDOW", {byTheUser});
    EXPECT_TRUE(eventually([this] { return hasFocus(); }));
}

bool ForeignWindow::grabInput()
{
    xcb_connection_t* link = client_.link();
    constexpr uint8_t async = XCB_GRAB_MODE_ASYNC;
    const auto keyboard =
        reply(xcb_grab_keyboard_reply, xcb_grab_keyboard(link, false, id_, XCB_CURRENT_TIME, async, async), link);
    const auto pointer = reply(xcb_grab_pointer_reply,
                               xcb_grab_pointer(link, false, id_, XCB_EVENT_MASK_BUTTON_PRESS, async, async, XCB_NONE,
                                                XCB_NONE, XCB_CURRENT_TIME),
                               link);
    if (keyboard->status == XCB_GRAB_STATUS_SUCCESS && pointer->status == XCB_GRAB_STATUS_SUCCESS)
        return true;
    // One of the two grabs may have succeeded, and must not outlive the failure. Ungrabbing what
    // is not held does nothing.
    releaseInput();
    return false;
}

void ForeignWindow::releaseInput()
{
    xcb_ungrab_keyboard(client_.link(), XCB_CURRENT_TIME);
    xcb_ungrab_pointer(client_.link(), XCB_CURRENT_TIME);
    client_.synchronize();
}

bool ForeignWindow::grabKey(xcb_keycode_t keycode, uint16_t modifiers)
{
    // A grab on the root window works whichever window has the focus. The checked request turns a
    // refusal into false here, where it would otherwise turn up among the events. The modifiers
    // must match exactly, so with Num Lock on the key needs a grab of its own.
    return succeeded(xcb_grab_key_checked(client_.link(), false, client_.root(), modifiers, keycode,
                                          XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
                     client_.link());
}

QList<xcb_keycode_t> ForeignWindow::keysPressed()
{
    readEvents();
    return keys_;
}

int ForeignWindow::clickCount()
{
    readEvents();
    return clicks_;
}

bool ForeignWindow::believesItHasFocus()
{
    readEvents();
    return believesItHasFocus_;
}

void ForeignWindow::noteFocus(const xcb_focus_in_event_t& event)
{
    // The focus moving within the window, or the pointer's focus, changes nothing; and while a grab lasts, the grab
    // window is where the focus is taken to be.
    if (event.detail == XCB_NOTIFY_DETAIL_INFERIOR || event.detail == XCB_NOTIFY_DETAIL_POINTER
        || event.mode == XCB_NOTIFY_MODE_WHILE_GRABBED)
        return;
    // The modes of a grab's start and end do get here: another client's keyboard grab takes the
    // focus away with a focus-out, and its release brings it back with a focus-in.
    believesItHasFocus_ = eventType(reinterpret_cast<const xcb_generic_event_t&>(event)) == XCB_FOCUS_IN;
}

void ForeignWindow::readEvents()
{
    // Polling takes only what has arrived and does not wait for more, so this has to come first.
    client_.synchronize();
    while (const Owned<xcb_generic_event_t> event{xcb_poll_for_event(client_.link())}) {
        if (eventType(*event) == XCB_KEY_PRESS)
            keys_ << reinterpret_cast<const xcb_key_press_event_t&>(*event).detail;
        else if (eventType(*event) == XCB_BUTTON_PRESS)
            ++clicks_;
        else if (eventType(*event) == XCB_FOCUS_IN || eventType(*event) == XCB_FOCUS_OUT)
            noteFocus(reinterpret_cast<const xcb_focus_in_event_t&>(*event));
    }
}

} // namespace Testing
