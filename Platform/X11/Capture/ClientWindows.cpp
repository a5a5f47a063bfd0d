/*
 * Turns the stacked top-level windows of the X server into the list of program windows a user can
 * pick, and finds the visible outline of one. pickableWindows() pairs each frame with its client,
 * and describe() drops those too small, unseen or part of the desktop. Nothing is cached: each
 * call reads the window properties anew, so two calls may differ.
 */
#include "Platform/X11/Capture/ClientWindows.h"

#include "Platform/X11/Properties.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <limits>

namespace Platform::X11 {
namespace {

std::optional<QMargins> readExtents(xcb_window_t window, const QByteArray& property, xcb_connection_t* link)
{
    const QList<uint32_t> numbers = readNumbers(window, atom(property), link);
    // The size is tested before the maximum is taken, which an empty list does not have. The bound
    // keeps the casts to int, and the sums made with the margins, from overflowing.
    constexpr uint32_t largest = std::numeric_limits<int16_t>::max();
    if (numbers.size() != 4 || std::ranges::max(numbers) > largest)
        return std::nullopt;
    const auto side = [&numbers](int index) { return static_cast<int>(numbers[index]); };
    // QMargins takes left, top, right, bottom, hence the swapped order: 1, 2, 30, 4 gives left 1,
    // top 30, right 2, bottom 4.
    return QMargins(side(0), side(2), side(1), side(3)); // Stored as left, right, top, bottom.
}

QHash<xcb_window_t, xcb_window_t> clientsByFrame(xcb_connection_t* link)
{
    // Where two clients share a top-level window, the later one in the list replaces the earlier.
    QHash<xcb_window_t, xcb_window_t> result;
    for (const xcb_window_t client : readNumbers(rootWindow(), atom("_NET_CLIENT_LIST"), link))
        result.insert(topLevelOf(client, link), client);
    return result;
}

bool isPartOfDesktop(xcb_window_t client)
{
    static constexpr std::array kinds{"DESKTOP", "DOCK",         "DROPDOWN_MENU", "POPUP_MENU",
                                      "TOOLTIP", "NOTIFICATION", "COMBO",         "DND"};
    const QList<uint32_t> types = readNumbers(client, atom("_NET_WM_WINDOW_TYPE"));
    return std::ranges::any_of(
        kinds, [&types](const char* kind) { return types.contains(atom(QByteArray("_NET_WM_WINDOW_TYPE_") + kind)); });
}

bool isInvisible(xcb_window_t client)
{
    constexpr double faintest = 0.01;
    const auto opacity = readNumber(client, atom("_NET_WM_WINDOW_OPACITY"));
    // A missing opacity counts as opaque. The limit is 1 % of the 32-bit range, about 42.9
    // million.
    return (opacity && *opacity <= faintest * std::numeric_limits<uint32_t>::max())
           || readNumbers(client, atom("_NET_WM_STATE")).contains(atom("_NET_WM_STATE_HIDDEN"));
}

QString applicationOf(xcb_window_t client)
{
    // The name of the instance, then that of the class.
    return QString::fromUtf8(readBytes(client, XCB_ATOM_WM_CLASS).split('\0').value(1));
}

QString titleOf(xcb_window_t client)
{
    const QByteArray title = readBytes(client, atom("_NET_WM_NAME"));
    return title.isEmpty() ? QString::fromLatin1(readBytes(client, XCB_ATOM_WM_NAME)) : QString::fromUtf8(title);
}

std::optional<WindowOnScreen> describe(xcb_window_t client, const TopLevel& frame, const QList<Display>& displays)
{
    constexpr QSizeF smallest(40, 24);

    const QRect pixels = visibleFrame(client, frame);
    const auto display = displayShowing(pixels, displays);
    if (!display || !display->pixels().intersects(pixels))
        return std::nullopt;
    const QRectF points = display->toPoints(pixels);
    // Sizes are compared in points, so the limit does not depend on the display's scale. These
    // tests come before those that ask the server for more properties.
    if (points.width() < smallest.width() || points.height() < smallest.height() || isPartOfDesktop(client)
        || isInvisible(client))
        return std::nullopt;
    return WindowOnScreen{client, applicationOf(client), titleOf(client), points, pixels};
}

} // namespace

QList<WindowOnScreen> pickableWindows(const QList<Display>& displays)
{
    const auto clientInFrame = clientsByFrame(connection());
    const bool isManaged = readNumber(rootWindow(), atom("_NET_SUPPORTING_WM_CHECK")).has_value();

    QList<WindowOnScreen> result;
    for (const TopLevel& frame : topLevels()) {
        // With a manager, a frame without a listed client yields XCB_NONE and is skipped. Without
        // one, an ordinary top-level window counts as its own client.
        const xcb_window_t client = isManaged || frame.bypassesManager ? clientInFrame.value(frame.id) : frame.id;
        if (client == XCB_NONE)
            continue;
        // Prepending reverses the order of topLevels().
        if (auto window = describe(client, frame, displays))
            result.prepend(std::move(*window));
    }
    return result;
}

std::optional<QString> activeApplication()
{
    const xcb_window_t active = readNumber(rootWindow(), atom("_NET_ACTIVE_WINDOW")).value_or(XCB_NONE);
    const QString name = active == XCB_NONE ? QString() : applicationOf(active);
    return name.isEmpty() ? std::nullopt : std::optional(name);
}

QRect visibleFrame(xcb_window_t client, const TopLevel& frame, xcb_connection_t* link)
{
    // Extents of all zeros mean no shadow of its own, so the frame's decoration is tried next.
    // Shadows are cut off, decorations added, and neither result may reach beyond the top-level
    // window.
    if (const auto shadow = readExtents(client, "_GTK_FRAME_EXTENTS", link); shadow && !shadow->isNull())
        return (desktopRect(client, link) - *shadow) & frame.rect;
    if (const auto decoration = readExtents(client, "_NET_FRAME_EXTENTS", link))
        return (desktopRect(client, link) + *decoration) & frame.rect;
    return frame.rect;
}

QRect visibleFrameOf(const TopLevel& frame, xcb_connection_t* link)
{
    return visibleFrame(frame.bypassesManager ? frame.id : clientsByFrame(link).value(frame.id, frame.id), frame, link);
}

} // namespace Platform::X11
