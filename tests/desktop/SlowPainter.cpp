/*
 * Paints a picture into a foreign window from a thread with an X connection of its own. The
 * constructor selects exposure events and then starts run(), which puts off drawing until the
 * delay has passed since the latest exposure. setPicture() hands over a new image under the mutex
 * and raises a flag that makes run() draw without the delay. The thread is the last member, so it
 * is stopped and joined before the connection and the image go.
 */
#include "tests/desktop/SlowPainter.h"

#include "Platform/X11/Events.h"

#include <poll.h>

namespace Testing {
namespace {

using Clock = std::chrono::steady_clock;

} // namespace

SlowPainter::SlowPainter(const TestDesktop& desktop, xcb_window_t window, std::chrono::milliseconds delay,
                         QImage picture)
    : client_(desktop.displayNumber())
    , window_(window)
    , delay_(delay)
    , picture_(std::move(picture))
{
    // Each client chooses its own events.
    const uint32_t exposure = XCB_EVENT_MASK_EXPOSURE;
    xcb_change_window_attributes(client_.link(), window_, XCB_CW_EVENT_MASK, &exposure);
    // The selection is in force before the constructor returns, so an exposure caused afterwards
    // isn't missed.
    client_.synchronize();
    thread_ = std::jthread([this](const std::stop_token& stop) { run(stop); });
}

void SlowPainter::setPicture(QImage picture)
{
    {
        const std::scoped_lock lock(mutex_);
        picture_ = std::move(picture);
    }
    // Set after the image is stored, so the thread that sees the flag finds the new picture.
    drawsNow_ = true;
}

void SlowPainter::run(const std::stop_token& stop)
{
    // Short enough for a prompt end and a prompt `setPicture`.
    constexpr std::chrono::milliseconds longestSleep(5);

    std::optional<Clock::time_point> due = Clock::now() + delay_;
    while (!stop.stop_requested()) {
        while (const Platform::X11::Owned<xcb_generic_event_t> event{xcb_poll_for_event(client_.link())}) {
            // Each exposure starts the delay afresh: with 200 ms, exposures at 0 and 50 ms lead to
            // one drawing at 250 ms.
            if (Platform::X11::eventType(*event) == XCB_EXPOSE)
                due = Clock::now() + delay_;
        }
        if (drawsNow_.exchange(false))
            due = Clock::now();
        if (due && Clock::now() >= *due) {
            draw();
            due.reset();
        }
        // Rounded up, because a remainder of 0.4 ms would otherwise become 0 and make the loop
        // spin until the drawing is due.
        const auto sleep = due ? std::chrono::ceil<std::chrono::milliseconds>(*due - Clock::now()) : longestSleep;
        pollfd source{xcb_get_file_descriptor(client_.link()), POLLIN, 0};
        poll(&source, 1, int(std::clamp(sleep, std::chrono::milliseconds(0), longestSleep).count()));
    }
}

void SlowPainter::draw()
{
    QImage picture;
    {
        const std::scoped_lock lock(mutex_);
        // Converted into a copy under the lock, so the slow upload below doesn't keep setPicture()
        // waiting.
        picture = picture_.convertToFormat(QImage::Format_RGB32);
    }
    xcb_connection_t* link = client_.link();
    const uint8_t depth = xcb_setup_roots_iterator(xcb_get_setup(link)).data->root_depth;
    const auto width = uint16_t(picture.width());
    const auto height = uint16_t(picture.height());
    // Drawn off the screen first and then shown in one piece, as most programs do.
    const xcb_pixmap_t pixmap = xcb_generate_id(link);
    xcb_create_pixmap(link, depth, pixmap, window_, width, height);
    const xcb_gcontext_t context = xcb_generate_id(link);
    xcb_create_gc(link, context, pixmap, 0, nullptr);
    // A whole window is more than one request can carry.
    constexpr int bytesPerRequest = 1 << 18;
    const auto rowBytes = uint32_t(picture.bytesPerLine());
    // A row of 1000 pixels takes 4000 bytes, so 65 rows go into one request. At least one row is
    // sent, or the loop would not advance.
    const int rowsPerRequest = std::max(1, bytesPerRequest / int(rowBytes));
    for (int y = 0; y < height; y += rowsPerRequest) {
        const int rows = std::min(rowsPerRequest, height - y);
        xcb_put_image(link, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, context, width, uint16_t(rows), 0, int16_t(y), 0, depth,
                      rowBytes * rows, picture.constScanLine(y));
    }
    xcb_copy_area(link, pixmap, window_, context, 0, 0, 0, 0, width, height);
    xcb_free_gc(link, context);
    xcb_free_pixmap(link, pixmap);
    xcb_flush(link);
}

} // namespace Testing
