#pragma once

#include "Platform/X11/Capture/Link.h"

#include <QImage>

#include <xcb/shm.h>

#include <functional>
#include <memory>
#include <vector>

namespace Platform::X11 {

/// Reads pixels from the server, and hands out the very memory that they came into as an image. It keeps shared memory
/// for the sizes that it is told of, which the server fills many times quicker than it sends pixels through the
/// socket, and reads through the socket where none is free. Shared memory serves again only after the last copy of the
/// image is gone, which may be on any thread and after the reader. At rest its memory goes back to the system, while
/// the server keeps it attached, and is made again as it is next read into.
class PixelReader {
public:
    explicit PixelReader(std::shared_ptr<Link> link);

    /// From now on keeps one buffer for each of these sizes, and no other. Blocks while it makes those that are missing
    /// and has the server fill each once from the drawable: the first fill costs several times what the later ones do.
    void keepBuffersFor(const QList<QSize>& sizes, xcb_drawable_t filledFrom);

    /// Gives back the pages of its buffers, which stay for the next reads, until `wake()` or a read into each.
    void rest();
    /// Starts making those pages again on other threads, in time for the next read.
    void wake();

    /// `Format_ARGB32_Premultiplied` from a drawable with alpha, else `Format_RGB32`. Null when the drawable is gone or
    /// does not hold the whole rectangle.
    QImage read(xcb_drawable_t drawable, int depth, const QRect& rect);
    /// Asks for all the rectangles at once, and hands each image on to `each` as it comes, in their order: the server
    /// fills the next one while `each` runs.
    void readEach(xcb_drawable_t drawable, int depth, const QList<QRect>& rects,
                  const std::function<void(qsizetype index, QImage image)>& each);

private:
    class Segment;
    class Pool;
    struct Request;

    QImage receive(Request request, const QRect& rect, QImage::Format format);
    /// Asks the server to fill a segment whose pages are being made again, each band of rows as soon as its pages are
    /// there.
    std::vector<xcb_shm_get_image_cookie_t> askAsPagesAreMade(Segment& segment, xcb_drawable_t drawable,
                                                              const QRect& rect, int depth);

    std::shared_ptr<Link> link_;
    std::shared_ptr<Pool> pool_;
};

} // namespace Platform::X11
