/*
 * Describes each Qt screen as a Display whose size comes from the pixels that RandR reports, where
 * a monitor matches, because Qt's own size is rounded. The monitors are read once per listing and
 * compared with every screen. Conversions between points and pixels then work outward from the
 * display's own origin, which is the same in both.
 */
#include "Platform/Screen/Display.h"

#include "Platform/X11/Connection.h"

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QScreen>
#include <QtEndian>

#include <xcb/randr.h>

#include <algorithm>

namespace Platform {
namespace {

QList<QRect> monitors()
{
    xcb_connection_t* link = X11::connection();
    if (!link || !xcb_get_extension_data(link, &xcb_randr_id)->present)
        return {};
    const auto answer = X11::reply(xcb_randr_get_monitors_reply, xcb_randr_get_monitors(link, X11::rootWindow(), true));
    if (!answer)
        return {};

    QList<QRect> result;
    for (auto each = xcb_randr_get_monitors_monitors_iterator(answer.get()); each.rem > 0;
         xcb_randr_monitor_info_next(&each))
        result.append({each.data->x, each.data->y, each.data->width, each.data->height});
    return result;
}

// Qt rounds a screen's size to whole points, from which the size in pixels cannot be worked out again.
Display describe(const QScreen* screen, const QList<QRect>& monitors)
{
    const double scale = screen->devicePixelRatio();
    const QRect rounded = screen->geometry();
    QSize pixels = rounded.size() * scale;
    for (const QRect& monitor : monitors) {
        // With a scale of 1.5, a monitor 1366 pixels wide is 911 points to Qt, and 911 * 1.5 would
        // round to 1367. The monitor's width divided by the scale also rounds to 911, so it
        // matches and the true 1366 is used.
        if (monitor.topLeft() == rounded.topLeft() && monitor.size() / scale == rounded.size())
            pixels = monitor.size();
    }
    return {displayID(screen), QRectF(rounded.topLeft(), QSizeF(pixels) / scale), scale};
}

} // namespace

QRect Display::pixels() const
{
    return {frame.topLeft().toPoint(), (frame.size() * scale).toSize()};
}

QPointF Display::toPixels(QPointF point) const
{
    // Only the distance from the origin is scaled: on a display at x = 1920 with scale 2, point
    // 2020 is pixel 1920 + 100 * 2 = 2120.
    return frame.topLeft() + (point - frame.topLeft()) * scale;
}

QPointF Display::toPoints(QPointF pixel) const
{
    return frame.topLeft() + (pixel - frame.topLeft()) / scale;
}

QRectF Display::toPoints(const QRect& pixels) const
{
    return {toPoints(pixels.topLeft()), QSizeF(pixels.size()) / scale};
}

QList<Display> displays()
{
    const QList<QRect> known = monitors();
    QList<Display> result;
    for (const QScreen* screen : QGuiApplication::screens()) {
        // While no monitor is connected, Qt keeps a placeholder.
        if (!screen->geometry().isEmpty())
            result.append(describe(screen, known));
    }
    return result;
}

std::optional<Display> displayShowing(const QRect& pixels, const QList<Display>& displays)
{
    const auto best = std::ranges::max_element(displays, {}, [&pixels](const Display& display) {
        const QRect shown = display.pixels() & pixels;
        // Displays that show none of the pixels count 0, and the first of equals wins, so without
        // any overlap the first display is chosen. The product is 64 bits wide so that large areas
        // cannot overflow.
        return qint64{shown.width()} * shown.height();
    });
    return best == displays.end() ? std::nullopt : std::optional(*best);
}

quint32 displayID(const QScreen* screen)
{
    if (!screen)
        return 0;
    // Hashing the name gives the same number in every run, which a seeded hash would not; reading
    // the bytes as big-endian makes it independent of the machine.
    const QByteArray digest = QCryptographicHash::hash(screen->name().toUtf8(), QCryptographicHash::Sha1);
    return qFromBigEndian<quint32>(digest.constData());
}

QScreen* screenWithID(quint32 id)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // A hash cannot be turned back into a name, so each current screen's id is computed and
    // compared.
    const auto found = std::ranges::find(screens, id, displayID);
    return found == screens.end() ? nullptr : *found;
}

} // namespace Platform
