#pragma once

#include <QImage>

#include <xcb/xcb.h>

namespace Platform::X11 {

/// Reads pixels from the server through the socket, into memory of the image's own that goes back to the system the
/// moment the image is gone. Null when the drawable is gone or does not hold the whole rectangle.
///
/// One reply of a whole display would be a block large enough to get fresh pages of its own each time, and faulting
/// those in took longer than the read itself, more so the larger the display. So it asks for bands of rows small
/// enough to come from the heap again and again, a few at a time, and copies each into pages that another thread
/// faults in meanwhile.
QImage readThroughSocket(xcb_connection_t* link, xcb_drawable_t drawable, const QRect& rect, QImage::Format format);

} // namespace Platform::X11
