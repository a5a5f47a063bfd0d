#pragma once

#include <QImage>
#include <QList>

#include <xcb/xcb.h>

#include <span>

namespace Testing {

/// A window that is on the screen.
struct WindowInfo {
    xcb_window_t id = XCB_NONE;
    QString title;
    /// The second name in `WM_CLASS`.
    QString className;
    /// From `_NET_WM_PID`; 0 without it.
    qint64 pid = 0;
    /// In pixels, without the window manager's frame.
    QRect geometry;
    /// False for menus, overlays and the like, which bypass the window manager.
    bool isManaged = false;
};

/// A connection to the X server that the server takes for another program's, process id included.
class XClient {
public:
    explicit XClient(int displayNumber);
    ~XClient();
    Q_DISABLE_COPY_MOVE(XClient)

    xcb_connection_t* link() const { return link_; }
    xcb_window_t root() const { return screen_->root; }
    QRect bounds() const { return {0, 0, screen_->width_in_pixels, screen_->height_in_pixels}; }

    xcb_atom_t atom(const QByteArray& name) const;
    xcb_window_t ownerOf(const QByteArray& selection) const;
    /// Returns once the server has carried out everything that was sent.
    void synchronize() const;

    /// Not mapped yet.
    xcb_window_t createWindow(const QRect& geometry) const;
    void setNumbers(xcb_window_t window, const QByteArray& property, xcb_atom_t type,
                    const QList<uint32_t>& numbers) const;
    void setText(xcb_window_t window, const QByteArray& property, xcb_atom_t type, const QByteArray& text) const;
    /// The server then paints the window by itself, tiling the picture. The caller frees the pixmap.
    xcb_pixmap_t setBackground(xcb_window_t window, const QImage& picture) const;
    void askWindowManager(xcb_window_t window, const QByteArray& request, const QList<uint32_t>& arguments = {}) const;

    QRect geometryOf(xcb_window_t window) const;
    bool isViewable(xcb_window_t window) const;
    /// Whether a connection of the process holds a resource of this kind, such as "DamageExt".
    bool holdsResource(qint64 pid, const QByteArray& kind) const;
    /// The window manager's frame, or the window itself when it has none.
    xcb_window_t topLevelOf(xcb_window_t window) const;
    xcb_window_t focusWindow() const;
    /// The window that the window manager counts as active (`_NET_ACTIVE_WINDOW`).
    xcb_window_t activeWindow() const;
    /// Bottom first, the managed ones before the others.
    QList<WindowInfo> windows() const;
    QImage screenshot(const QRect& area) const;

private:
    /// Bottom first.
    QList<xcb_window_t> managedWindows(std::span<const xcb_window_t> topLevels) const;
    WindowInfo describe(xcb_window_t window, bool isManaged) const;

    xcb_connection_t* link_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
};

} // namespace Testing
