/*
 * Reads and replaces window properties. The readers all go through `read`, which yields a reply
 * only when its format is the one asked for, so each has a single empty case to handle and can
 * cast the value without another check.
 */
#include "Platform/X11/Properties.h"

namespace Platform::X11 {
namespace {

Owned<xcb_get_property_reply_t> read(xcb_window_t window, xcb_atom_t property, int format, xcb_connection_t* link)
{
    // The request counts in 32-bit units: 1 << 20 of them are 4 MiB, and a longer value is cut
    // there.
    constexpr uint32_t longestInWords = 1 << 20;
    const auto cookie = xcb_get_property(link, false, window, property, XCB_ATOM_ANY, 0, longestInWords);
    auto answer = reply(xcb_get_property_reply, cookie, link);
    return answer && answer->format == format ? std::move(answer) : nullptr;
}

} // namespace

QByteArray readBytes(xcb_window_t window, xcb_atom_t property, xcb_connection_t* link)
{
    const auto answer = read(window, property, 8, link);
    if (!answer)
        return {};
    return {static_cast<const char*>(xcb_get_property_value(answer.get())), answer->value_len};
}

QList<uint32_t> readNumbers(xcb_window_t window, xcb_atom_t property, xcb_connection_t* link)
{
    const auto answer = read(window, property, 32, link);
    if (!answer)
        return {};
    const auto* first = static_cast<const uint32_t*>(xcb_get_property_value(answer.get()));
    // `value_len` counts items of the format, not bytes: 8 bytes of 32-bit items give 2. They are
    // copied, as the reply ends with this function.
    return QList<uint32_t>(first, first + answer->value_len);
}

std::optional<uint32_t> readNumber(xcb_window_t window, xcb_atom_t property, xcb_connection_t* link)
{
    const QList<uint32_t> numbers = readNumbers(window, property, link);
    return numbers.isEmpty() ? std::nullopt : std::optional(numbers.first());
}

void writeNumbers(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const QList<uint32_t>& numbers)
{
    xcb_change_property(connection(), XCB_PROP_MODE_REPLACE, window, property, type, 32,
                        static_cast<uint32_t>(numbers.size()), numbers.constData());
}

} // namespace Platform::X11
