/*
 * Reads and moves the pointer and reads the mouse buttons through the X server, falling back to
 * what Qt knows where there is no connection or no reply. Positions come in root pixels and are
 * converted by the display they lie on. Button questions go over a second connection where one can
 * be opened, so they need not wait behind the program's drawing; they can be asked and collected
 * in separate steps.
 */
#include "Platform/Screen/Pointer.h"

#include "Platform/Screen/Display.h"
#include "Platform/X11/Connection.h"

#include <QCursor>
#include <QGuiApplication>

#include <xcb/xcbext.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace Platform {
namespace {

X11::Owned<xcb_query_pointer_reply_t> queryPointer(xcb_connection_t* link = X11::connection())
{
    if (!link)
        return nullptr;
    return X11::reply(xcb_query_pointer_reply, xcb_query_pointer(link, X11::rootWindow()), link);
}

struct Disconnect {
    void operator()(xcb_connection_t* link) const { xcb_disconnect(link); }
};

/// A connection for questions whose answer does not depend on what the program sent before. On Qt's own, the server
/// answers only once it has carried that out, such as the frames of every display right after a capture.
xcb_connection_t* asideLink()
{
    if (!X11::connection())
        return nullptr;
    static const std::unique_ptr<xcb_connection_t, Disconnect> link = [] {
        std::unique_ptr<xcb_connection_t, Disconnect> opened(xcb_connect(nullptr, nullptr));
        // xcb_connect returns an object even when it fails, and that object still has to be
        // disconnected, which the deleter does. The attempt is made once; its result stays for the
        // life of the program.
        if (xcb_connection_has_error(opened.get()))
            opened.reset();
        return opened;
    }();
    // The second connection can also break later, so it is tested at each use and Qt's own takes
    // over.
    return link && !xcb_connection_has_error(link.get()) ? link.get() : X11::connection();
}

std::optional<Display> displayAt(QPointF point)
{
    for (const Display& display : displays()) {
        const QRectF& frame = display.frame;
        // QRectF counts its right and bottom edges as inside. Of two displays side by side that
        // meet at x = 1920, the point 1920 must belong only to the right one.
        if (frame.contains(point) && point.x() < frame.right() && point.y() < frame.bottom())
            return display;
    }
    return std::nullopt;
}

constexpr uint16_t heldMask = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;

int16_t pixelAt(double coordinate)
{
    // At scales such as 1.75, pixel / scale * scale can fall just short of the pixel.
    constexpr double tolerance = 1e-6;
    // A result of 48.9999999999 becomes pixel 49 instead of 48, while 48.6 still becomes 48.
    return static_cast<int16_t>(std::floor(coordinate + tolerance));
}

} // namespace

QPointF pointerPosition()
{
    const auto pointer = queryPointer();
    if (!pointer)
        return QCursor::pos();
    const QPoint pixel(pointer->root_x, pointer->root_y);
    // Both corners are inclusive, so this rectangle is one pixel in size and the display that
    // contains the pointer is the only one to overlap it, unless displays mirror each other.
    const auto display = displayShowing(QRect(pixel, pixel), displays());
    return display ? display->toPoints(pixel) : QPointF(pixel);
}

void movePointer(QPointF position)
{
    xcb_connection_t* link = X11::connection();
    if (!link) {
        QCursor::setPos(position.toPoint());
        return;
    }
    // A point on no display, such as one in the gap beside a scaled display, leaves the pointer
    // where it is.
    if (const auto display = displayAt(position)) {
        const QPointF pixel = display->toPixels(position);
        xcb_warp_pointer(link, XCB_NONE, X11::rootWindow(), 0, 0, 0, 0, pixelAt(pixel.x()), pixelAt(pixel.y()));
        xcb_flush(link);
    }
}

bool isMouseButtonDown()
{
    if (const auto pointer = queryPointer(asideLink()))
        return (pointer->mask & heldMask) != 0;
    return QGuiApplication::mouseButtons() != Qt::NoButton;
}

HeldButtons HeldButtons::ask()
{
    HeldButtons asked;
    if (xcb_connection_t* link = asideLink()) {
        // The sequence number is all that is needed to collect the reply later. The flush sends
        // the question now; left in the buffer, it would be answered for a later moment.
        asked.sequence_ = xcb_query_pointer(link, X11::rootWindow()).sequence;
        xcb_flush(link);
    } else {
        asked.answer_ = QGuiApplication::mouseButtons() != Qt::NoButton;
    }
    return asked;
}

bool HeldButtons::areAnyDown()
{
    // A reply can be fetched only once, so it is kept as an answer that later calls return.
    // Ownership of the reply passes to take().
    if (!answer_)
        take(X11::reply(xcb_query_pointer_reply, xcb_query_pointer_cookie_t{sequence_}, asideLink()).release());
    return *answer_;
}

bool HeldButtons::hasAnswer()
{
    if (!answer_) {
        void* reply = nullptr;
        xcb_generic_error_t* error = nullptr;
        // Does not block. A result other than 0 means the question is settled, possibly with a
        // null reply after an error, which take() accepts.
        if (xcb_poll_for_reply(asideLink(), sequence_, &reply, &error) != 0)
            take(static_cast<xcb_query_pointer_reply_t*>(reply));
        std::free(error);
    }
    return answer_.has_value();
}

void HeldButtons::take(xcb_query_pointer_reply_t* reply)
{
    const X11::Owned<xcb_query_pointer_reply_t> owned(reply);
    // Sets an answer in either case, which is why areAnyDown() can dereference it without a test.
    answer_ = owned ? (owned->mask & heldMask) != 0 : QGuiApplication::mouseButtons() != Qt::NoButton;
}

QScreen* screenUnderPointer()
{
    const auto display = displayAt(pointerPosition());
    return display ? screenWithID(display->id) : QGuiApplication::primaryScreen();
}

} // namespace Platform
