#pragma once

#include "Platform/X11/Capture/PixelReader.h"

namespace Platform::X11 {

/// Whether the desktop names the picture that a compositor draws where no window lies, in a property of the root
/// window. Where it does not, the desktop's look is unknown: a compositor draws over the root window itself.
bool hasDesktopBackground(xcb_connection_t* link);
/// That picture, repeated from the desktop's top left corner where it is smaller. Null where it cannot be had.
QImage desktopBackground(PixelReader& reader, const QRect& rect, xcb_connection_t* link);

} // namespace Platform::X11
