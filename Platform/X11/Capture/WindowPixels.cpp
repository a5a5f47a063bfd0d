#include "Platform/X11/Capture/WindowPixels.h"

#include "Platform/X11/Capture/Repaint.h"

#include <xcb/composite.h>

namespace Platform::X11 {
namespace {

/// The pixmap in which the server keeps a redirected window at its present size.
class WindowPixmap {
public:
    WindowPixmap(xcb_connection_t* link, xcb_window_t window)
        : link_(link)
        , id_(xcb_generate_id(link))
        , exists_(succeeded(xcb_composite_name_window_pixmap_checked(link, window, id_), link))
    {}

    ~WindowPixmap()
    {
        if (exists_)
            xcb_free_pixmap(link_, id_);
    }

    Q_DISABLE_COPY_MOVE(WindowPixmap)

    bool exists() const { return exists_; }
    xcb_pixmap_t id() const { return id_; }

private:
    xcb_connection_t* link_;
    xcb_pixmap_t id_;
    bool exists_;
};

/// Whether some program repaints the window when it is uncovered, rather than leave it to the server's background.
bool isRepainted(xcb_window_t window, xcb_connection_t* link)
{
    const auto attributes = reply(xcb_get_window_attributes_reply, xcb_get_window_attributes(link, window), link);
    return attributes && (attributes->all_event_masks & XCB_EVENT_MASK_EXPOSURE) != 0;
}

} // namespace

WindowPixels::WindowPixels(Link& link, const TopLevel& window, const QRegion& covered, xcb_window_t client,
                           const QRegion& knows)
    : link_(link)
    , id_(window.id)
    , wereKept_(WindowPixmap(link.get(), id_).exists())
{
    const auto redirect = [this] {
        xcb_composite_redirect_window(link_.get(), id_, XCB_COMPOSITE_REDIRECT_AUTOMATIC);
        // The server paints the border of a window that it has just redirected only once it next waits for requests,
        // which would be taken for the program's painting after the uncovering.
        synchronize(link_.get());
    };
    const QRegion needed = covered - knows;
    if (needed.isEmpty() || wereKept_) {
        redirect();
        isComplete_ = true;
        return;
    }
    const QPoint origin = window.rect.topLeft() + QPoint(window.border, window.border);
    const QRegion inWindow = needed.translated(-origin);
    QList<Uncovered> parts{{id_, inWindow}};
    if (client == id_) {
        parts.first().isPainted = isRepainted(client, link.get());
    } else if (client != XCB_NONE && isRepainted(client, link.get())) {
        const QRegion ofClient = inWindow & desktopRect(client, link.get()).translated(-origin);
        parts = {{id_, inWindow - ofClient}, {client, ofClient, true}};
    }
    isComplete_ = uncoverAndAwaitRepaint(link, id_, parts, redirect).isEmpty();
}

WindowPixels::~WindowPixels()
{
    ignore(xcb_composite_unredirect_window_checked(link_.get(), id_, XCB_COMPOSITE_REDIRECT_AUTOMATIC), link_.get());
    xcb_flush(link_.get());
}

QImage WindowPixels::read(PixelReader& reader, const TopLevel& window, const QRect& rect) const
{
    const WindowPixmap pixmap(link_.get(), id_);
    return pixmap.exists() ? reader.read(pixmap.id(), window.depth, rect.translated(-window.rect.topLeft())) : QImage();
}

} // namespace Platform::X11
