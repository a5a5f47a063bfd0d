#pragma once

#include <QImage>

#include <xcb/xcb.h>

// What this machine can do at best, to measure the program's paths against.
namespace Bench {

/// Seconds for one `xcb_shm_get_image` of the whole root window into a segment made beforehand.
double secondsToReadScreen(xcb_connection_t* link, int repetitions);

/// Seconds for one read of the whole root window through the socket, as the program reads whatever has no shared
/// memory waiting, or as one reply when `inOneReply`.
double secondsToReadThroughSocket(xcb_connection_t* link, bool inOneReply, int repetitions);

/// Seconds for one deflate of the picture's rows, as a PNG has them, on one thread at the program's level.
double secondsToDeflate(const QImage& picture);

} // namespace Bench
