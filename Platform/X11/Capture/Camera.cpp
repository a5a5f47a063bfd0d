#include "Platform/X11/Capture/Camera.h"

#include "Platform/Screen/CaptureError.h"
#include "Platform/X11/Capture/ClientWindows.h"
#include "Platform/X11/Capture/FrameAlpha.h"
#include "Platform/X11/Capture/Repaint.h"
#include "Platform/X11/Capture/SeenFrame.h"
#include "Platform/X11/Capture/WindowPixels.h"

#include <QPainter>

namespace Platform::X11 {
namespace {

void erase(QImage& image, const QRegion& region, const QColor& colour)
{
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    for (const QRect& rect : region)
        painter.fillRect(rect, colour);
}

} // namespace

Camera::Camera(RepaintWatch& repaints)
    : repaints_(repaints)
{}

void Camera::prepare(const QList<Display>& displays)
{
    QList<QSize> sizes;
    for (const Display& display : displays)
        sizes.append(display.pixels().size());
    displayReader_.keepBuffersFor(sizes, rootWindow());
    if (selectionOwner(compositorSelection(), link_->get()) != XCB_NONE)
        beacons_.prepare(displays.size());
}

void Camera::rest()
{
    displayReader_.keepBuffersFor({}, XCB_NONE);
}

Camera::Outcome<QList<DisplayStill>> Camera::stills(const QList<Display>& displays, const Traces& traces)
{
    const QRegion stale = awaitTracesGone(displays, traces);
    const QRect desktop = desktopRect(rootWindow(), link_->get());

    QList<DisplayStill> result;
    for (const Display& display : displays) {
        const QRect pixels = display.pixels();
        if (!desktop.intersects(pixels))
            continue;
        const QRect readable = pixels & desktop;
        QImage image = displayReader_.read(rootWindow(), screen().root_depth, readable);
        if (image.isNull())
            return {CaptureError::unreadable};
        if (readable != pixels)
            image = image.copy(pixels.translated(-readable.topLeft())).convertToFormat(QImage::Format_RGB32);
        if (const QRegion unknown = (stale & pixels) + (QRegion(pixels) - readable); !unknown.isEmpty())
            erase(image, unknown.translated(-pixels.topLeft()), Qt::black);
        result.append({display.id, display.frame, display.scale, std::move(image)});
    }
    if (result.isEmpty())
        return {CaptureError::noDisplay};
    return {{}, std::move(result)};
}

Camera::Outcome<QImage> Camera::windowPicture(xcb_window_t client, const WindowSeen& seen)
{
    xcb_connection_t* link = link_->get();
    const QList<TopLevel> stack = topLevels(link);
    const auto frame = std::ranges::find(stack, topLevelOf(client, link), &TopLevel::id);
    if (frame == stack.end())
        return {CaptureError::windowGone};
    if (!link_->canComposite())
        return {CaptureError::unreadable};

    const QRect body = visibleFrame(client, *frame, link);
    const QRegion shape = outline(*frame, link) & body;
    QRegion covered = QRegion(body) - desktopRect(rootWindow(), link);
    for (auto above = frame + 1; above != stack.end(); ++above) {
        if (above->rect.intersects(body))
            covered += outline(*above, link);
    }

    // What the screen showed serves only for a window that has stayed where it was. Without a compositor the overlay
    // hides the window now, and a busy program paints it again in pieces and late: there the still shows what the
    // user saw of it, and only what other windows covered is waited for.
    const bool hasStayed = seen.pixels == body;
    const QRegion seenUncovered = hasStayed ? seen.uncovered.translated(body.topLeft()) : QRegion();
    const WindowPixels pixels(*link_, *frame, covered & shape, client, seenUncovered);
    PixelReader reader(link_);
    QImage image = pixels.read(reader, *frame, body);
    if (image.isNull())
        return {CaptureError::windowGone};
    if (!pixels.isComplete())
        return {CaptureError::unreadable};

    if (hasStayed && !pixels.wereKept())
        showAsSeen(image, seen.uncovered, seen);

    const QRegion decoration = (QRegion(body) - desktopRect(client, link)).translated(-body.topLeft());
    // A compositor shows a frame drawn without alpha over what lies behind it, which its corners do not tell from
    // rounding.
    const bool isDrawnWithoutAlpha = restoreAlphaOfFrame(image, decoration);
    if (hasStayed && drawsFramesOnlyAsItComposites(link))
        showAsSeen(image, decoration, seen);
    else if (hasStayed && !isDrawnWithoutAlpha)
        clearRoundedCorners(image, decoration, seen);

    if (const QRegion outside = QRegion(body) - shape; !outside.isEmpty()) {
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        erase(image, outside.translated(-body.topLeft()), Qt::transparent);
    }
    return {{}, std::move(image)};
}

/// Returns the part that may show a window of ours even now.
QRegion Camera::awaitTracesGone(const QList<Display>& displays, const Traces& traces)
{
    QRegion onDisplays;
    for (const Display& display : displays)
        onDisplays += display.pixels();
    const QRegion ofPanels = traces.ofPanels & onDisplays;
    const QRegion ofClosed = (traces.ofClosed & onDisplays) - ofPanels;
    if (ofPanels.isEmpty() && ofClosed.isEmpty())
        return {};

    if (selectionOwner(compositorSelection(), link_->get()) != XCB_NONE && beacons_.areRedirected()) {
        // Our window shows in its frame until the window manager takes that away.
        repaints_.awaitLeft(ofClosed);
        QList<QPoint> places;
        for (const Display& display : displays) {
            if (const QRegion part = (ofPanels + ofClosed) & display.pixels(); !part.isEmpty())
                places.append(part.begin()->center());
        }
        beacons_.awaitCompositor(places);
        return {};
    }
    // What a panel covered until now is uncovered now. What closed earlier has been watched since it closed, and only
    // a window that has not painted there yet is uncovered once more.
    QRegion stale;
    if (!ofPanels.isEmpty())
        stale += awaitRepaintOfDesktop(*link_, ofPanels, &repaints_.quietWindows());
    if (const QRegion unpainted = repaints_.awaitRepaint(ofClosed); !unpainted.isEmpty())
        stale += awaitRepaintOfDesktop(*link_, unpainted, &repaints_.quietWindows());
    return stale;
}

} // namespace Platform::X11
