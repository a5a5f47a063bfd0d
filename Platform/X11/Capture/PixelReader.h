#pragma once

#include "Platform/X11/Capture/Link.h"

#include <QImage>

#include <memory>

namespace Platform::X11 {

/// Reads pixels from the server into shared memory, and hands that very memory out as an image. The memory is used
/// again only after the last copy of the image is gone, which may be on any thread and after the reader.
class PixelReader {
public:
    explicit PixelReader(std::shared_ptr<Link> link);

    /// From now on keeps one buffer for each of these sizes, and no other.
    void keepBuffersFor(const QList<QSize>& sizes);

    /// `Format_ARGB32_Premultiplied` from a drawable with alpha, else `Format_RGB32`. Null when the drawable is gone or
    /// does not hold the whole rectangle.
    QImage read(xcb_drawable_t drawable, int depth, const QRect& rect);

private:
    class Segment;
    class Pool;

    QImage readShared(xcb_drawable_t drawable, const QRect& rect, QImage::Format format);
    QImage readThroughSocket(xcb_drawable_t drawable, const QRect& rect, QImage::Format format);

    std::shared_ptr<Link> link_;
    std::shared_ptr<Pool> pool_;
};

} // namespace Platform::X11
