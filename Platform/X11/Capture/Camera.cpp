#include "Platform/X11/Capture/Camera.h"

#include "Platform/Screen/CaptureError.h"
#include "Platform/X11/Capture/AreaComposer.h"
#include "Platform/X11/Capture/ClientWindows.h"
#include "Platform/X11/Capture/DesktopBackground.h"
#include "Platform/X11/Capture/FrameAlpha.h"
#include "Platform/X11/Capture/Repaint.h"
#include "Platform/X11/Capture/SeenFrame.h"
#include "Platform/X11/Capture/WindowPixels.h"
#include "Platform/X11/Properties.h"

#include <QPainter>

#include <algorithm>

namespace Platform::X11 {
namespace {

/// Wider than the shadow that a compositor draws around a window of ours.
constexpr int shadowReach = 40;

QRegion withShadows(const QRegion& region)
{
    QRegion result;
    for (const QRect& rect : region)
        result += rect.adjusted(-shadowReach, -shadowReach, shadowReach, shadowReach);
    return result;
}

/// The part of the image that shows this rectangle of the desktop, in the image's own memory.
QImage partOf(QImage& image, QPoint origin, const QRect& rect)
{
    const QPoint at = rect.topLeft() - origin;
    uchar* first = image.bits() + (at.y() * image.bytesPerLine()) + (at.x() * image.depth() / 8);
    return {first, rect.width(), rect.height(), image.bytesPerLine(), image.format()};
}

/// One place in the region on each display that it touches.
QList<QPoint> placesIn(const QList<Display>& displays, const QRegion& region)
{
    QList<QPoint> places;
    for (const Display& display : displays) {
        if (const QRegion part = region & display.pixels(); !part.isEmpty())
            places.append(part.begin()->center());
    }
    return places;
}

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
    // A place put together lies on one display.
    if (std::ranges::none_of(sizes,
                             [this](QSize size) { return largestComposed_.boundedTo(size) == largestComposed_; })) {
        composingReader_.keepBuffersFor({}, rootWindow());
        largestComposed_ = {};
    }
    // One more tells whether the compositor fades.
    if (selectionOwner(compositorSelection(), link_->get()) != XCB_NONE)
        beacons_.prepare(displays.size() + 1);
}

void Camera::rest()
{
    displayReader_.rest();
    composingReader_.rest();
}

bool Camera::fadesOut(const QRegion& ofClosed, xcb_window_t compositor)
{
    using Verdict = CompositorFades::Verdict;
    // The server hands the identifiers of a client that has gone to the next one, so a compositor that replaces another
    // may own the selection through a window of the same number: a mark on the window tells them apart. picom does
    // not fade out a window that was mapped before it started, so the dots are mapped anew for it.
    const xcb_atom_t mark = atom("_GLIMRA_COMPOSITOR_KNOWN");
    if (!readNumber(compositor, mark, link_->get())) {
        fades_.learn(compositor, Verdict::unknown);
        beacons_.renew();
        const uint32_t known = 1;
        xcb_change_property(link_->get(), XCB_PROP_MODE_REPLACE, compositor, mark, XCB_ATOM_CARDINAL, 32, 1, &known);
    }
    if (fades_.of(compositor) == Verdict::unknown) {
        if (const auto fades = beacons_.fadesOut(ofClosed.begin()->center()))
            fades_.learn(compositor, *fades ? Verdict::fades : Verdict::doesNotFade);
    }
    // Until it is known, it may.
    return fades_.of(compositor) != Verdict::doesNotFade;
}

Camera::Outcome<QList<DisplayStill>>
Camera::stills(const QList<Display>& displays, const Traces& traces,
               const std::function<void(const DisplayStill&)>& read,
               const std::function<void(const DisplayStill& rows, int top)>& rowsRead)
{
    // After a rest, the buffers' pages are made again while the compositor and the windows are waited for.
    displayReader_.wake();
    composingReader_.wake();
    QRegion stale;
    QRegion unseen;
    if (const xcb_window_t compositor = selectionOwner(compositorSelection(), link_->get());
        compositor != XCB_NONE && beacons_.areRedirected())
        unseen = awaitCompositor(displays, traces, compositor);
    else
        stale = awaitTracesGone(displays, traces);
    const QRect desktop = desktopRect(rootWindow(), link_->get());

    QList<Display> shown;
    QList<QRect> readables;
    QList<bool> isAsRead; ///< Whether the still is the server's pixels alone, which its bands show as they come.
    for (const Display& display : displays) {
        if (desktop.intersects(display.pixels())) {
            shown.append(display);
            readables.append(display.pixels() & desktop);
            isAsRead.append(readables.last() == display.pixels() && (unseen & display.pixels()).isEmpty()
                            && (stale & display.pixels()).isEmpty());
        }
    }
    std::function<void(qsizetype, const QImage&, int)> eachRows;
    if (rowsRead) {
        eachRows = [&](qsizetype index, const QImage& rows, int top) {
            if (const Display& display = shown[index]; isAsRead[index])
                rowsRead({display.id, display.frame, display.scale, rows}, top);
        };
    }

    QList<DisplayStill> result;
    bool isUnreadable = false;
    displayReader_.readEach(
        rootWindow(), screen().root_depth, readables,
        [&](qsizetype index, QImage image) {
            const Display& display = shown[index];
            const QRect pixels = display.pixels();
            const QRect& readable = readables[index];
            isUnreadable = isUnreadable || image.isNull();
            if (isUnreadable)
                return;
            if (readable != pixels)
                image = image.copy(pixels.translated(-readable.topLeft())).convertToFormat(QImage::Format_RGB32);
            if (const QRegion part = unseen & readable; !part.isEmpty())
                composeUnseen(image, pixels.topLeft(), part);
            if (const QRegion unknown = (stale & pixels) + (QRegion(pixels) - readable); !unknown.isEmpty())
                erase(image, unknown.translated(-pixels.topLeft()), Qt::black);
            result.append({display.id, display.frame, display.scale, std::move(image)});
            if (read)
                read(result.last());
        },
        eachRows);
    if (isUnreadable)
        return {CaptureError::unreadable};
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

void Camera::composeUnseen(QImage& image, QPoint origin, const QRegion& region)
{
    const QRect bounds = region.boundingRect();
    QImage part = partOf(image, origin, bounds);
    largestComposed_ = largestComposed_.expandedTo(bounds.size());
    composingReader_.keepBuffersFor({largestComposed_}, rootWindow());
    if (AreaComposer(link_, region, composingReader_).compose(part))
        return;
    // The screen as it is, then, however much it still shows of ours.
    const QImage shown = displayReader_.read(rootWindow(), screen().root_depth, bounds);
    QPainter painter(&part);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(region.translated(-bounds.topLeft()));
    if (shown.isNull())
        painter.fillRect(part.rect(), Qt::black);
    else
        painter.drawImage(0, 0, shown);
}

QRegion Camera::awaitCompositor(const QList<Display>& displays, const Traces& traces, xcb_window_t compositor)
{
    QRegion onDisplays;
    for (const Display& display : displays)
        onDisplays += display.pixels();
    // The dot that showed whether the compositor fades may be fading out yet, as a window of ours that closed.
    const QRegion ofClosed = (traces.ofClosed + beacons_.fading()) & onDisplays;
    // Our window shows in its frame until the window manager takes that away.
    repaints_.awaitLeft(traces.ofClosed & onDisplays);
    // Without the bare desktop, the still cannot put a place together, and waits for the dot there however long a fade
    // takes. Where the compositor does not fade out what closes, the screen shows the right thing once it has drawn.
    if (ofClosed.isEmpty() || !hasDesktopBackground(link_->get()) || !fadesOut(ofClosed, compositor)) {
        awaitDots(displays, traces.ofPanels + ofClosed);
        return {};
    }
    // It may go on fading it out for longer than a still could wait, and shows it meanwhile: that place, with room for
    // the shadow, is put together from what lies there, and the dots go elsewhere. So is the place of a dot that has
    // just shown that it fades.
    const QRegion unseen = withShadows(ofClosed + beacons_.fading());
    awaitDots(displays, traces.ofPanels - unseen);
    return unseen;
}

void Camera::awaitDots(const QList<Display>& displays, const QRegion& region)
{
    if (const QList<QPoint> places = placesIn(displays, region); !places.isEmpty())
        beacons_.awaitCompositor(places);
}

/// Without a compositor. Returns the part that may show a window of ours even now.
QRegion Camera::awaitTracesGone(const QList<Display>& displays, const Traces& traces)
{
    QRegion onDisplays;
    for (const Display& display : displays)
        onDisplays += display.pixels();
    const QRegion ofPanels = traces.ofPanels & onDisplays;
    const QRegion ofClosed = (traces.ofClosed & onDisplays) - ofPanels;
    if (ofPanels.isEmpty() && ofClosed.isEmpty())
        return {};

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
