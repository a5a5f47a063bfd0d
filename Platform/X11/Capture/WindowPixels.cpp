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

} // namespace

WindowPixels::WindowPixels(Link& link, const TopLevel& window, const QRegion& covered)
    : link_(link)
    , id_(window.id)
{
    const auto redirect = [this] { xcb_composite_redirect_window(link_.get(), id_, XCB_COMPOSITE_REDIRECT_AUTOMATIC); };
    if (covered.isEmpty() || WindowPixmap(link.get(), id_).exists()) {
        redirect();
        isComplete_ = true;
    } else {
        const QPoint origin = window.rect.topLeft() + QPoint(window.border, window.border);
        isComplete_ = uncoverAndAwaitRepaint(link, id_, {{id_, covered.translated(-origin)}}, redirect).isEmpty();
    }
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
