/*
 * Finds the pixmap that the root window names as the desktop's picture and cuts out the part
 * behind a rectangle. Both public functions look the pixmap up afresh, so a change of background
 * is noticed at the next call.
 */
#include "Platform/X11/Capture/DesktopBackground.h"

#include "Platform/X11/Properties.h"
#include "Platform/X11/Windows.h"

#include <QPainter>

#include <array>

namespace Platform::X11 {
namespace {

struct Background {
    xcb_pixmap_t pixmap = XCB_NONE;
    QRect tile;
    int depth = 0;
};

std::optional<Background> namedBackground(xcb_connection_t* link)
{
    // Those that compositors read, in the order in which they read them. Programs that set the background set both.
    static constexpr std::array properties{"_XROOTPMAP_ID", "ESETROOT_PMAP_ID"};
    for (const char* property : properties) {
        const auto pixmap = readNumber(rootWindow(), atom(property), link);
        if (!pixmap || *pixmap == XCB_NONE)
            continue;
        // A property can outlive its pixmap. If the server gives no geometry, the next property is
        // tried.
        if (const auto geometry = reply(xcb_get_geometry_reply, xcb_get_geometry(link, *pixmap), link))
            return Background{*pixmap, QRect(0, 0, geometry->width, geometry->height), geometry->depth};
    }
    return std::nullopt;
}

} // namespace

bool hasDesktopBackground(xcb_connection_t* link)
{
    return namedBackground(link).has_value();
}

QImage desktopBackground(PixelReader& reader, const QRect& rect, xcb_connection_t* link)
{
    const auto background = namedBackground(link);
    if (!background)
        return {};
    // A rectangle within the pixmap needs no repeating, so just that part is read.
    if (background->tile.contains(rect))
        return reader.read(background->pixmap, background->depth, rect);

    const QImage tile = reader.read(background->pixmap, background->depth, background->tile);
    if (tile.isNull())
        return {};
    QImage picture(rect.size(), QImage::Format_RGB32);
    QPainter painter(&picture);
    QBrush brush(tile);
    // Aligns the tiles with the desktop's corner instead of the picture's: for x = 100 and a tile
    // 64 wide, the picture's first column shows tile column 36.
    brush.setTransform(QTransform::fromTranslate(-rect.x(), -rect.y()));
    painter.fillRect(picture.rect(), brush);
    return picture;
}

} // namespace Platform::X11
