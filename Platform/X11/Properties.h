#pragma once

#include "Platform/X11/Connection.h"

#include <QList>

#include <optional>

namespace Platform::X11 {

// A property that is missing, has another format, or whose window is gone reads as empty.

/// A property of 8-bit items.
QByteArray readBytes(xcb_window_t window, xcb_atom_t property, xcb_connection_t* link = connection());
/// A property of 32-bit items: cardinals, atoms or windows.
QList<uint32_t> readNumbers(xcb_window_t window, xcb_atom_t property, xcb_connection_t* link = connection());
std::optional<uint32_t> readNumber(xcb_window_t window, xcb_atom_t property, xcb_connection_t* link = connection());

void writeNumbers(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const QList<uint32_t>& numbers);

} // namespace Platform::X11
