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
/// the server keeps it attached, and is made again as it is next read into. Copies share the buffers.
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
    /// fills the next one while `each` runs. With `eachRows`, an image that comes into shared memory without alpha
    /// comes in bands of rows, and each band, opaque, goes to `eachRows` on a thread of its own while the server fills
    /// the next: a view of the image's memory from row `top`, good during the call. All have returned before `each`.
    void readEach(xcb_drawable_t drawable, int depth, const QList<QRect>& rects,
                  const std::function<void(qsizetype index, QImage image)>& each,
                  const std::function<void(qsizetype index, const QImage& rows, int top)>& eachRows = {});

private:
    class Segment;
    class Pool;
    struct Request;

    /// Where the request is worked on in bands, makes each band opaque and hands it to `eachBand` on a thread of its
    /// own as soon as its reply comes.
    QImage receive(Request request, const QRect& rect, QImage::Format format,
                   const std::function<void(const QImage& rows, int top)>& eachBand = {});
    /// Asks the server to fill a segment whose pages are being made again, each band of rows as soon as its pages are
    /// there.
    std::vector<xcb_shm_get_image_cookie_t> askAsPagesAreMade(Segment& segment, xcb_drawable_t drawable,
                                                              const QRect& rect, int depth);

    std::shared_ptr<Link> link_;
    std::shared_ptr<Pool> pool_;
};

} // namespace Platform::X11
