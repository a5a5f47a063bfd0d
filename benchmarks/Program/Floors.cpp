/*
 * Measures how fast this machine reads the screen and compresses a picture, in seconds. The screen
 * reads, through shared memory or over the socket, are repeated and give a median, while the
 * deflate is timed in a single pass. The connection stays open for the caller. Failing to set up
 * the shared file or to deflate ends the process, as there would be no figure to return.
 */
#include "Floors.h"

#include "Dorravan/Pictures/Deflater.h"
#include "Dorravan/Pictures/Pixels.h"
#include "Platform/X11/Capture/SocketPixels.h"
#include "benchmarks/support/Timing.h"

#include <QElapsedTimer>

#include <sys/mman.h>
#include <unistd.h>
#include <xcb/shm.h>

#include <memory>
#include <vector>

namespace Bench {

double secondsToReadScreen(xcb_connection_t* link, int repetitions)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(link)).data;
    const auto width = screen->width_in_pixels;
    const auto height = screen->height_in_pixels;
    const size_t size = size_t(width) * height * sizeof(QRgb);
    const int file = memfd_create("bench-pixels", MFD_CLOEXEC);
    if (file < 0 || ftruncate(file, off_t(size)) != 0)
        qFatal("No memory to share");
    // Populating allocates the pages now, so that no read has to wait for them.
    void* memory = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, file, 0);
    const xcb_shm_seg_t segment = xcb_generate_id(link);
    // xcb closes the descriptor once it is sent, so it is not closed here; `false` lets the server
    // write to the segment.
    xcb_shm_attach_fd(link, segment, file, false);

    const auto readOnce = [&] {
        const auto cookie =
            xcb_shm_get_image(link, screen->root, 0, 0, width, height, ~0U, XCB_IMAGE_FORMAT_Z_PIXMAP, segment, 0);
        free(xcb_shm_get_image_reply(link, cookie, nullptr));
    };
    // Untimed, so that what only the first read costs stays out of the median.
    readOnce();
    const double seconds = Bench::medianSeconds(repetitions, readOnce);
    xcb_shm_detach(link, segment);
    // The detach has no reply to wait for, and without the flush it could stay in the output
    // buffer.
    xcb_flush(link);
    munmap(memory, size);
    return seconds;
}

double secondsToReadThroughSocket(xcb_connection_t* link, bool inOneReply, int repetitions)
{
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(link)).data;
    const QRect rect(0, 0, screen->width_in_pixels, screen->height_in_pixels);
    // What was read is let go of after the clock has stopped: wherever its last user does so, nobody waits for it.
    QImage image;
    std::unique_ptr<xcb_get_image_reply_t, decltype(&free)> reply(nullptr, &free);
    const auto readOnce = [&] {
        if (!inOneReply) {
            image = Platform::X11::readThroughSocket(link, screen->root, rect, QImage::Format_RGB32);
            return;
        }
        const auto cookie =
            xcb_get_image(link, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0, rect.width(), rect.height(), ~0U);
        reply.reset(xcb_get_image_reply(link, cookie, nullptr));
    };
    const auto letGo = [&] {
        image = {};
        reply.reset();
    };
    return Bench::medianSeconds(repetitions, readOnce, letGo);
}

double secondsToDeflate(const QImage& picture)
{
    constexpr uchar upFilter = 2;
    const bool withAlpha = Dorravan::Pixels::hasTransparency(picture);
    const size_t rowSize = size_t(picture.width()) * (withAlpha ? 4 : 3);
    // Starts as zeros, which is what PNG's Up filter takes for the row above the first.
    std::vector<uchar> above(rowSize);
    std::vector<uchar> row(rowSize);
    qint64 compressed = 0;

    QElapsedTimer timer;
    timer.start();
    Dorravan::Deflater deflater(Dorravan::Deflater::Place::last,
                                [&](QByteArrayView bytes) { compressed += bytes.size(); });
    for (int y = 0; y < picture.height(); ++y) {
        Dorravan::Pixels::packRow(picture, y, withAlpha, row.data());
        const std::span<uchar> line = deflater.append(1 + rowSize);
        line.front() = upFilter;
        // Differences wrap modulo 256: a 5 below a 10 is stored as 251.
        std::transform(row.begin(), row.end(), above.begin(), line.begin() + 1, std::minus());
        // The unfiltered row becomes the one above for the next pass, without a copy.
        row.swap(above);
    }
    if (!deflater.finish() || compressed == 0)
        qFatal("The deflate failed");
    return double(timer.nsecsElapsed()) / 1e9;
}

} // namespace Bench
