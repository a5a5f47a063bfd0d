/*
 * Connects to an X server as a client of its own, to inspect and drive windows from outside the
 * program that owns them. The constructor sets the connection and the first screen, which the
 * other methods share. Requests without an answer may wait in xcb's buffer until something flushes
 * it, so synchronize() is what makes sure that they took effect. Queries wait for their reply and
 * mostly turn a failed one into an empty value, since a window can vanish at any time. windows()
 * joins the window manager's list with the server's own tree.
 */
#include "tests/desktop/XClient.h"

#include "Platform/X11/Properties.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/res.h>

#include <span>

namespace Testing {
namespace {

using namespace Platform::X11;

/// The server notes the process that connected a socket, so a short-lived child does that for us.
int socketOfAnotherProcess(int displayNumber)
{
    sockaddr_un address{.sun_family = AF_UNIX};
    // The leading zero byte puts the name in Linux's abstract namespace, where the address's
    // length decides where the name ends. For display 99 the name has 18 characters, so the size
    // is 2 + 1 + 18 = 21; counting the rest of the array would name another socket.
    const int length = snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "/tmp/.X11-unix/X%d", displayNumber);
    const auto size = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + length);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return descriptor;
    // Parent and child share the open socket, so the child's connect() also connects the parent's
    // descriptor, while the server records the child's process id. _exit() keeps the child from
    // running the parent's exit handlers or flushing its copied buffers.
    const pid_t child = fork();
    if (child == 0)
        _exit(connect(descriptor, reinterpret_cast<const sockaddr*>(&address), size));
    // The socket must be connected before xcb writes to it. A signal can interrupt the wait, which
    // then starts again. The child's exit status is not looked at: a failed connection shows up as
    // xcb's error in the constructor.
    while (waitpid(child, nullptr, 0) < 0 && errno == EINTR)
        continue;
    return descriptor;
}

} // namespace

XClient::XClient(int displayNumber)
    : link_(xcb_connect_to_fd(socketOfAnotherProcess(displayNumber), nullptr))
{
    if (xcb_connection_has_error(link_))
        qFatal("Cannot connect to display :%d", displayNumber);
    // Points into the setup data that belongs to the connection, so it is valid only until
    // xcb_disconnect().
    screen_ = xcb_setup_roots_iterator(xcb_get_setup(link_)).data;
}

XClient::~XClient()
{
    // Closes the socket as well, which xcb took over with xcb_connect_to_fd().
    xcb_disconnect(link_);
}

xcb_atom_t XClient::atom(const QByteArray& name) const
{
    // With false, the server creates an atom that does not exist yet, so XCB_NONE means that the
    // request failed, not that the name is unknown.
    const auto cookie = xcb_intern_atom(link_, false, uint16_t(name.size()), name.constData());
    const auto answer = reply(xcb_intern_atom_reply, cookie, link_);
    return answer ? answer->atom : xcb_atom_t{XCB_NONE};
}

xcb_window_t XClient::ownerOf(const QByteArray& selection) const
{
    return selectionOwner(atom(selection), link_);
}

void XClient::synchronize() const
{
    Platform::X11::synchronize(link_);
}

xcb_window_t XClient::createWindow(const QRect& geometry) const
{
    const xcb_window_t window = xcb_generate_id(link_);
    // No attributes are set, override-redirect included, so a window manager gets to handle the
    // window once it is mapped.
    xcb_create_window(link_, XCB_COPY_FROM_PARENT, window, root(), int16_t(geometry.x()), int16_t(geometry.y()),
                      uint16_t(geometry.width()), uint16_t(geometry.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    return window;
}

void XClient::setNumbers(xcb_window_t window, const QByteArray& property, xcb_atom_t type,
                         const QList<uint32_t>& numbers) const
{
    // The format of 32 makes the length a count of numbers, not of bytes.
    xcb_change_property(link_, XCB_PROP_MODE_REPLACE, window, atom(property), type, 32, uint32_t(numbers.size()),
                        numbers.constData());
}

void XClient::setText(xcb_window_t window, const QByteArray& property, xcb_atom_t type, const QByteArray& text) const
{
    xcb_change_property(link_, XCB_PROP_MODE_REPLACE, window, atom(property), type, 8, uint32_t(text.size()),
                        text.constData());
}

xcb_pixmap_t XClient::setBackground(xcb_window_t window, const QImage& picture) const
{
    // Gives four bytes per pixel, which is how servers usually lay out a root of depth 24. The
    // rows are sent as they are, so the two layouts must agree.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const auto width = uint16_t(pixels.width());
    const xcb_pixmap_t pixmap = xcb_generate_id(link_);
    xcb_create_pixmap(link_, screen_->root_depth, pixmap, root(), width, uint16_t(pixels.height()));
    const xcb_gcontext_t context = xcb_generate_id(link_);
    xcb_create_gc(link_, context, pixmap, 0, nullptr);
    // A whole screen is more than one request can carry.
    for (int y = 0; y < pixels.height(); ++y) {
        // One row per request stays small: 1920 pixels take 7680 bytes.
        xcb_put_image(link_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context, width, 1, 0, int16_t(y), 0,
                      screen_->root_depth, uint32_t(width * sizeof(QRgb)), pixels.constScanLine(y));
    }
    xcb_free_gc(link_, context);
    xcb_change_window_attributes(link_, window, XCB_CW_BACK_PIXMAP, &pixmap);
    // A new background is not painted until the window is cleared. Zero width and height reach to
    // the window's edges, and true also sends the window expose events.
    xcb_clear_area(link_, true, window, 0, 0, 0, 0);
    return pixmap;
}

void XClient::askWindowManager(xcb_window_t window, const QByteArray& request, const QList<uint32_t>& arguments) const
{
    // The message has room for five numbers, so there must be no more arguments than that; those
    // not given stay 0.
    xcb_client_message_event_t message{
        .response_type = XCB_CLIENT_MESSAGE, .format = 32, .window = window, .type = atom(request)};
    std::ranges::copy(arguments, message.data.data32);
    // Window managers listen on the root window with these masks, so the event goes there and
    // names its subject in the window field. The synchronize() after it ensures that the server
    // has passed the event on, not that the window manager has acted on it.
    xcb_send_event(link_, false, root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    synchronize();
}

QRect XClient::geometryOf(xcb_window_t window) const
{
    const auto size = reply(xcb_get_geometry_reply, xcb_get_geometry(link_, window), link_);
    // A window's own position is relative to its parent, often a frame. Translating its corner
    // gives the place on the screen: at (4, 24) in a frame without border at (100, 50), it is
    // (104, 74).
    const auto origin =
        reply(xcb_translate_coordinates_reply, xcb_translate_coordinates(link_, window, root(), 0, 0), link_);
    return size && origin ? QRect(origin->dst_x, origin->dst_y, size->width, size->height) : QRect();
}

bool XClient::isViewable(xcb_window_t window) const
{
    // Viewable requires all ancestors to be mapped too, so a mapped window in a hidden frame does
    // not count.
    const auto attributes = reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(link_, window), link_);
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool XClient::holdsResource(qint64 pid, const QByteArray& kind) const
{
    // Asking for the process ids of clients needs version 1.2 of the resource extension.
    constexpr uint32_t resourceVersion[] = {1, 2};
    reply(xcb_res_query_version_reply, xcb_res_query_version(link_, resourceVersion[0], resourceVersion[1]), link_);
    // Client 0 stands for all clients, and the mask asks for the process ids that the server knows
    // of local ones.
    const xcb_res_client_id_spec_t everyClient{.client = 0, .mask = XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
    const auto ids = reply(xcb_res_query_client_ids_reply, xcb_res_query_client_ids(link_, 1, &everyClient), link_);
    if (!ids)
        return false;
    const xcb_atom_t type = atom(kind);
    for (auto id = xcb_res_query_client_ids_ids_iterator(ids.get()); id.rem > 0; xcb_res_client_id_value_next(&id)) {
        // A process can have several connections, so the search goes on after one that lacks the
        // resource.
        if (xcb_res_client_id_value_value_length(id.data) != 1 || *xcb_res_client_id_value_value(id.data) != pid)
            continue;
        const auto& [connection, length] = *id.data;
        const auto held = reply(xcb_res_query_client_resources_reply,
                                xcb_res_query_client_resources(link_, connection.client), link_);
        // The connection may have closed since the list was made.
        if (!held)
            continue;
        for (auto each = xcb_res_query_client_resources_types_iterator(held.get()); each.rem > 0;
             xcb_res_type_next(&each)) {
            if (each.data->resource_type == type && each.data->count > 0)
                return true;
        }
    }
    return false;
}

xcb_window_t XClient::focusWindow() const
{
    // Besides a window, the server can report XCB_NONE or the special value for focus that follows
    // the pointer.
    const auto answer = reply(xcb_get_input_focus_reply, xcb_get_input_focus(link_), link_);
    return answer ? answer->focus : xcb_window_t{XCB_NONE};
}

xcb_window_t XClient::activeWindow() const
{
    return readNumbers(root(), atom("_NET_ACTIVE_WINDOW"), link_).value(0, XCB_NONE);
}

QList<WindowInfo> XClient::windows() const
{
    QList<WindowInfo> found;
    const auto tree = reply(xcb_query_tree_reply, xcb_query_tree(link_, root()), link_);
    // The span looks into the reply's memory, so tree must live as long as it is used. The server
    // lists children bottom first, which gives the order of the second loop and the heights in
    // managedWindows().
    const std::span<const xcb_window_t> topLevels(xcb_query_tree_children(tree.get()), tree->children_len);
    for (const xcb_window_t window : managedWindows(topLevels)) {
        // The window manager's list can also hold windows that are not shown, such as minimized
        // ones.
        if (isViewable(window))
            found << describe(window, true);
    }
    for (const xcb_window_t window : topLevels) {
        // The window manager's frames and helpers have no class.
        if (isViewable(window) && !readBytes(window, XCB_ATOM_WM_CLASS, link_).isEmpty())
            found << describe(window, false);
    }
    return found;
}

QList<xcb_window_t> XClient::managedWindows(std::span<const xcb_window_t> topLevels) const
{
    if (QList<uint32_t> stacked = readNumbers(root(), atom("_NET_CLIENT_LIST_STACKING"), link_); !stacked.isEmpty())
        return stacked;
    // xfwm4 keeps only the list in the order of mapping: sort it by the stacking of the frames.
    QList<uint32_t> windows = readNumbers(root(), atom("_NET_CLIENT_LIST"), link_);
    // The height is the index of the window's frame among the top levels, 0 being the bottom. A
    // window whose frame is not among them gets the length of the list and so sorts to the top.
    const auto height = [&](xcb_window_t window) {
        return std::ranges::find(topLevels, topLevelOf(window)) - topLevels.begin();
    };
    std::ranges::stable_sort(windows, {}, height);
    return windows;
}

// Climbs from parent to parent until the next one would be the root. If a window vanishes on the
// way, the last one reached is returned; the root itself has no parent and comes back unchanged.
xcb_window_t XClient::topLevelOf(xcb_window_t window) const
{
    while (true) {
        const auto tree = reply(xcb_query_tree_reply, xcb_query_tree(link_, window), link_);
        if (!tree || tree->parent == root() || tree->parent == XCB_NONE)
            return window;
        window = tree->parent;
    }
}

WindowInfo XClient::describe(xcb_window_t window, bool isManaged) const
{
    // WM_CLASS holds two names, each ended by a zero byte: "xterm\0XTerm\0" splits into "xterm",
    // "XTerm" and an empty rest, and value(1) takes "XTerm". Without the property it gives an
    // empty name.
    return {.id = window,
            .title = QString::fromUtf8(readBytes(window, atom("_NET_WM_NAME"), link_)),
            .className = QString::fromUtf8(readBytes(window, XCB_ATOM_WM_CLASS, link_).split('\0').value(1)),
            .pid = readNumber(window, atom("_NET_WM_PID"), link_).value_or(0),
            .geometry = geometryOf(window),
            .isManaged = isManaged};
}

QImage XClient::screenshot(const QRect& area) const
{
    // The area must lie within the screen, or the server refuses and the result is a null image.
    // ~0U asks for all bits of each pixel.
    const auto cookie = xcb_get_image(link_, XCB_IMAGE_FORMAT_Z_PIXMAP, root(), int16_t(area.x()), int16_t(area.y()),
                                      uint16_t(area.width()), uint16_t(area.height()), ~0U);
    const auto answer = reply(xcb_get_image_reply, cookie, link_);
    if (!answer)
        return {};
    QImage picture(area.size(), QImage::Format_RGB32);
    const auto* pixels = reinterpret_cast<const QRgb*>(xcb_get_image_data(answer.get()));
    // At depth 24 the top byte carries no colour and may be 0, while Format_RGB32 expects 0xFF
    // there: 0x00336699 becomes 0xFF336699. The straight copy relies on four bytes per pixel and
    // no padding between rows.
    std::transform(pixels, pixels + qsizetype(area.width()) * area.height(), reinterpret_cast<QRgb*>(picture.bits()),
                   [](QRgb pixel) { return pixel | qRgb(0, 0, 0); });
    return picture;
}

} // namespace Testing
