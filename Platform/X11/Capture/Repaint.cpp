#include "Platform/X11/Capture/Repaint.h"

#include "Platform/X11/Windows.h"

#include <QElapsedTimer>

#include <xcb/composite.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <list>

using namespace std::chrono_literals;

namespace Platform::X11 {

/// A window above all others that the pointer does not notice. Without a colour it paints nothing.
class Probe {
public:
    Probe(Link& link, const QRegion& region, std::optional<uint32_t> colour)
        : link_(link.get())
        , id_(xcb_generate_id(link_))
    {
        mapped_.start();
        const QRect bounds = region.boundingRect();
        const auto [x, y, width, height] = fromRect(bounds);
        const std::array<uint32_t, 2> values{colour.value_or(XCB_BACK_PIXMAP_NONE), true};
        xcb_create_window(link_, XCB_COPY_FROM_PARENT, id_, rootWindow(), x, y, width, height, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                          (colour ? XCB_CW_BACK_PIXEL : XCB_CW_BACK_PIXMAP) | XCB_CW_OVERRIDE_REDIRECT, values.data());
        const uint32_t none = 0;
        xcb_change_property(link_, XCB_PROP_MODE_REPLACE, id_, atom("_COMPTON_SHADOW"), XCB_ATOM_CARDINAL, 32, 1,
                            &none);
        setShape(id_, XCB_SHAPE_SK_BOUNDING, region.translated(-bounds.topLeft()), link_);
        setShape(id_, XCB_SHAPE_SK_INPUT, QRegion(), link_);
        xcb_map_window(link_, id_);
    }

    ~Probe()
    {
        xcb_destroy_window(link_, id_);
        xcb_flush(link_);
    }

    Q_DISABLE_COPY_MOVE(Probe)

    /// Longer than a compositor fades a window in or out.
    static constexpr std::chrono::milliseconds longestFade{1000};

    /// As our windows close.
    void hide() { xcb_unmap_window(link_, id_); }

    /// Whether a compositor has long finished fading it in.
    bool hasSettled() const { return mapped_.hasExpired(longestFade.count()); }

    /// Unlike a window that opens or closes, one that moves is not faded in or out.
    void leave()
    {
        const int32_t farOutside = -16384;
        xcb_configure_window(link_, id_, XCB_CONFIG_WINDOW_X, &farOutside);
    }

    /// Moves a probe of one pixel to the top of the stack at this place, in this colour.
    void showAt(QPoint place, uint32_t colour)
    {
        xcb_change_window_attributes(link_, id_, XCB_CW_BACK_PIXEL, &colour);
        const std::array<uint32_t, 3> values{static_cast<uint32_t>(place.x()), static_cast<uint32_t>(place.y()),
                                             XCB_STACK_MODE_ABOVE};
        xcb_configure_window(link_, id_, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_STACK_MODE,
                             values.data());
        xcb_clear_area(link_, false, id_, 0, 0, 0, 0);
    }

    xcb_window_t id() const { return id_; }

private:
    xcb_connection_t* link_;
    xcb_window_t id_;
    QElapsedTimer mapped_;
};

namespace {

constexpr auto longestWait = Beacons::longestWait;

uint32_t withinDepth(uint32_t pixel)
{
    constexpr int colourBits = 24;
    return pixel & ((1U << std::min<int>(screen().root_depth, colourBits)) - 1);
}

uint32_t pixelAt(Link& link, QPoint place)
{
    const auto [x, y, width, height] = fromRect(QRect(place, place));
    const auto cookie = xcb_get_image(link.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, rootWindow(), x, y, width, height, ~0U);
    uint32_t pixel = 0;
    if (const auto answer = reply(xcb_get_image_reply, cookie, link.get()))
        std::memcpy(&pixel, xcb_get_image_data(answer.get()), sizeof pixel);
    return withinDepth(pixel);
}

/// Returns whether the condition came to hold in time.
bool waitUntil(Link& link, const std::function<bool()>& condition, std::chrono::milliseconds within = longestWait)
{
    const QDeadlineTimer deadline(within, Qt::PreciseTimer);
    while (!deadline.hasExpired() && link.isUsable()) {
        if (condition())
            return true;
        link.sleepUntil(QDeadlineTimer(500us, Qt::PreciseTimer));
    }
    return condition();
}

} // namespace

QRegion uncoverAndAwaitRepaint(Link& link, xcb_window_t shows, const QList<Uncovered>& parts,
                               const std::function<void()>& uncover, QuietWindows* quiet)
{
    // The server fills in a window's background itself, and then its program may or may not draw on that.
    constexpr auto graceAfterBackground = 100ms;

    QRegion region;
    for (const Uncovered& part : parts)
        region += part.region;
    const auto isQuiet = [quiet](const Uncovered& part) { return quiet && quiet->contains(part.window); };

    const xcb_damage_damage_t damage = xcb_generate_id(link.get());
    xcb_damage_create(link.get(), damage, shows, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // A new damage object first reports all that shows of the window.
    const uint32_t begun = xcb_no_operation(link.get()).sequence;
    xcb_grab_server(link.get());
    uncover();
    const uint32_t uncovered = xcb_ungrab_server(link.get()).sequence;

    // A busy browser paints what was uncovered more than once, first without its content: a part that is painted is
    // done once its program has stopped painting there for a while.
    constexpr auto settling = 150ms;

    QRegion stale = region;
    QRegion drawn;
    QDeadlineTimer settled(0);
    const auto isDone = [&](const Uncovered& part) {
        const bool isDrawn = (part.region - drawn).isEmpty() && (!part.isPainted || settled.hasExpired());
        return isDrawn || (isQuiet(part) && !stale.intersects(part.region));
    };
    const QDeadlineTimer longest(longestWait);
    QDeadlineTimer deadline = longest;
    bool hadGrace = false;
    while (!std::ranges::all_of(parts, isDone)) {
        const bool awaitsPainting =
            std::ranges::any_of(parts, [&](const Uncovered& part) { return part.isPainted && !isDone(part); });
        const QDeadlineTimer painting = settled.hasExpired() ? longest : std::min(longest, settled);
        const auto report = link.nextDamage(damage, awaitsPainting ? painting : deadline);
        if (!report && awaitsPainting && !longest.hasExpired() && link.isUsable())
            continue;
        if (!report)
            break;
        if (report->afterRequest < begun)
            continue;
        stale -= report->rect;
        if (report->afterRequest >= uncovered) {
            drawn += report->rect;
            const bool paintsPart = std::ranges::any_of(
                parts, [&](const Uncovered& part) { return part.isPainted && part.region.intersects(report->rect); });
            if (paintsPart)
                settled = QDeadlineTimer(settling);
        }
        if (stale.isEmpty() && !hadGrace) {
            deadline = std::min(deadline, QDeadlineTimer(graceAfterBackground));
            hadGrace = true;
        }
    }
    xcb_damage_destroy(link.get(), damage);

    if (quiet && link.isUsable()) {
        for (const Uncovered& part : parts) {
            if (drawn.intersects(part.region))
                quiet->erase(part.window);
            else if (hadGrace && deadline.hasExpired())
                quiet->insert(part.window);
        }
    }
    return stale;
}

QRegion awaitRepaintOfDesktop(Link& link, const QRegion& region, QuietWindows* quiet)
{
    // The server itself has painted the bare desktop, and the windows whose pixels it keeps.
    QList<Uncovered> parts;
    QRegion above;
    const QList<TopLevel> stack = topLevels(link.get());
    for (auto window = stack.rbegin(); window != stack.rend(); ++window) {
        if (!region.intersects(window->rect))
            continue;
        const QRegion shape = outline(*window, link.get());
        const QRegion part = (shape - above) & region;
        above += shape;
        if (!part.isEmpty() && !window->isOwnPanel() && window->depth == screen().root_depth)
            parts.append({window->id, part});
    }
    if (parts.isEmpty() || !link.canComposite())
        return {};
    QRegion ofPrograms;
    for (const Uncovered& part : parts)
        ofPrograms += part.region;
    // The windows may have painted already, unseen by us: uncovering them once more makes them do it again.
    return uncoverAndAwaitRepaint(link, rootWindow(), parts, [&] { const Probe cover(link, ofPrograms, {}); }, quiet);
}

Beacons::Beacons(Link& link)
    : link_(link)
{}

Beacons::~Beacons() = default;

void Beacons::prepare(qsizetype count)
{
    constexpr QPoint farOutside(-16384, -16384);
    while (probes_.size() < static_cast<size_t>(count))
        probes_.emplace_back(link_, QRect(farOutside, farOutside), 0);
    xcb_flush(link_.get());
}

bool Beacons::areRedirected()
{
    prepare(1);
    xcb_connection_t* link = link_.get();
    const xcb_pixmap_t pixmap = xcb_generate_id(link);
    const bool isNamed =
        link_.canComposite()
        && succeeded(xcb_composite_name_window_pixmap_checked(link, probes_.front().id(), pixmap), link);
    if (isNamed)
        xcb_free_pixmap(link, pixmap);
    return isNamed;
}

bool Beacons::awaitCompositor(const QList<QPoint>& places, std::chrono::milliseconds within)
{
    // A compositor handles events in order: once it shows a dot that came later, it has drawn what came before.
    // The colour is one that the screen is unlikely to have there now, or to have after a panel has gone.
    constexpr uint32_t scramble = 0x35c96b;
    struct Dot {
        QPoint place;
        uint32_t colour;
    };
    prepare(places.size());
    QList<Dot> dots;
    auto probe = probes_.begin();
    for (const QPoint place : places) {
        dots.append({place, withinDepth(pixelAt(link_, place) ^ scramble)});
        (probe++)->showAt(place, dots.last().colour);
    }

    const auto shows = [this](const Dot& dot) { return pixelAt(link_, dot.place) == dot.colour; };
    const bool shown = waitUntil(link_, [&] { return std::ranges::all_of(dots, shows); }, within);
    for (Probe& each : probes_)
        each.leave();
    waitUntil(link_, [&] { return std::ranges::none_of(dots, shows); });
    return shown;
}

std::optional<bool> Beacons::fadesOut(QPoint place)
{
    // Far from what the screen shows there, so that a dot that fades out differs from it until the very end.
    constexpr uint32_t opposite = 0x808080;
    constexpr uint32_t another = 0x404040;
    // A frame or two of any compositor, however busy the desktop.
    constexpr auto firstLook = 100ms;

    const auto count = std::max<qsizetype>(qsizetype(probes_.size()), 2);
    prepare(count);
    const bool hasSettled = canTellFades();
    const auto shows = [this, place](uint32_t colour) { return pixelAt(link_, place) == colour; };
    // Shows a dot that moves in and out, and tells whether the compositor drew it in a frame or two.
    const auto flashes = [&](Probe& probe, uint32_t colour) {
        probe.showAt(place, colour);
        if (!waitUntil(link_, [&] { return shows(colour); }, firstLook))
            return false;
        probe.leave();
        return waitUntil(link_, [&] { return !shows(colour); });
    };
    const auto fades = [&]() -> std::optional<bool> {
        // A compositor that fades out a window of ours that has just closed there may draw the dot below it. Once the
        // dot has gone, the screen shows what the compositor draws there now.
        if (!flashes(probes_.front(), withinDepth(pixelAt(link_, place) ^ another)))
            return true;
        // picom closes a window at once while it has not finished fading it in: such a dot would tell nothing.
        if (!hasSettled)
            return std::nullopt;
        const uint32_t now = pixelAt(link_, place);
        const uint32_t colour = withinDepth(now ^ opposite);
        probes_.front().showAt(place, colour);
        if (!waitUntil(link_, [&] { return shows(colour); }, firstLook))
            return true;
        // It closes, unlike a dot that moves away, and another dot above it tells when the compositor has drawn that.
        // Where the desktop changes there meanwhile, it seems to fade, and the still puts the place together: sound.
        probes_.front().hide();
        const bool fades = !flashes(*std::next(probes_.begin()), withinDepth(now ^ another)) || !shows(now);
        probes_.pop_front();
        if (fades) {
            fading_ = QDeadlineTimer(Probe::longestFade);
            fadingAt_ = place;
        }
        return fades;
    }();
    for (Probe& each : probes_)
        each.leave();
    prepare(count);
    return fades;
}

void Beacons::renew()
{
    const auto count = qsizetype(probes_.size());
    probes_.clear();
    prepare(count);
}

bool Beacons::canTellFades() const
{
    return !probes_.empty() && probes_.front().hasSettled();
}

QRegion Beacons::fading() const
{
    return fading_.hasExpired() ? QRegion() : QRegion(QRect(fadingAt_, QSize(1, 1)));
}

} // namespace Platform::X11
