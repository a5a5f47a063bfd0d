#include "Platform/X11/Capture/RepaintWatch.h"

#include "Platform/X11/Events.h"
#include "Platform/X11/Windows.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>

using namespace std::chrono_literals;

namespace Platform::X11 {
namespace {

// Until it has left, which a window manager may take a while to see to under load.
constexpr std::chrono::milliseconds longestLeave(1500);

qint64 areaOf(const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& rect : region)
        area += qint64(rect.width()) * rect.height();
    return area;
}

xcb_window_t parentOf(xcb_window_t window, xcb_connection_t* link)
{
    const auto tree = reply(xcb_query_tree_reply, xcb_query_tree(link, window), link);
    return tree ? tree->parent : XCB_NONE;
}

void selectStructureEvents(xcb_connection_t* link, xcb_window_t window, bool selects)
{
    const uint32_t mask = selects ? XCB_EVENT_MASK_STRUCTURE_NOTIFY : XCB_EVENT_MASK_NO_EVENT;
    xcb_change_window_attributes(link, window, XCB_CW_EVENT_MASK, &mask);
}

} // namespace

bool RepaintWatch::Part::isPainted() const
{
    // Most of it, so that a cursor that blinks or a clock that ticks there does not count as the whole.
    return 4 * areaOf(uncovering->painted & region) >= 3 * areaOf(region);
}

RepaintWatch::RepaintWatch()
    : stopping_(eventfd(0, EFD_CLOEXEC))
    , arrivals_([this] { takeArrivals(); })
{
    forgetting_.setSingleShot(true);
    connect(&forgetting_, &QTimer::timeout, this, &RepaintWatch::forgetOld);
}

RepaintWatch::~RepaintWatch()
{
    eventfd_write(stopping_, 1);
    arrivals_.join();
    close(stopping_);
}

void RepaintWatch::interrupt()
{
    link_.interrupt();
    eventfd_write(stopping_, 1);
}

/// On a thread of its own, which sleeps until they come: a window's leaving is taken, and the request that marks what
/// comes after it is sent, at once, however busy the other threads are.
void RepaintWatch::takeArrivals()
{
    std::array<pollfd, 2> sources{{{stopping_, POLLIN}, {xcb_get_file_descriptor(link_.get()), POLLIN}}};
    while (link_.isUsable()) {
        poll(sources.data(), sources.size(), -1);
        if (sources[0].revents != 0)
            return;
        const std::lock_guard lock(mutex_);
        takeEvents();
        // A wait on another thread may have looked for them in vain.
        link_.nudge();
    }
}

QRect RepaintWatch::windowGone(xcb_window_t window, const QRect& place, xcb_window_t frame)
{
    xcb_connection_t* link = link_.get();
    const auto [leaving, rect] = leavingWindowOf(window, frame, place);
    if (rect.isEmpty())
        return {};

    const std::lock_guard lock(mutex_);
    if (damage_ == XCB_NONE) {
        damage_ = xcb_generate_id(link);
        xcb_damage_create(link, damage_, rootWindow(), XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    }
    auto uncovering = std::make_shared<Uncovering>(
        Uncovering{.leaving = leaving, .place = rect, .repaintBy = QDeadlineTimer(longestLeave)});
    // From here on its leaving comes as an event; until then, it may have left already.
    selectStructureEvents(link, leaving, true);
    const auto cookie = xcb_get_window_attributes(link, leaving);
    const auto attributes = reply(xcb_get_window_attributes_reply, cookie, link);
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
        hasLeft(*uncovering, cookie.sequence);
    uncoverings_.push_back(std::move(uncovering));
    takeEvents();
    // A wait on another thread may be for the events just taken.
    link_.nudge();
    forgetting_.start(longestLeave + lateRepaint);
    return rect;
}

QRegion RepaintWatch::awaitRepaint(const QRegion& region)
{
    std::unique_lock lock(mutex_);
    takeEvents();
    const Uncoverings uncoverings = concerning(region);
    if (uncoverings.empty() || !awaitLeaving(uncoverings, lock))
        return {};
    lock.unlock();
    const QList<Part> parts = partsShowing(region, uncoverings);
    lock.lock();
    // Those that arrived meanwhile wake no wait.
    takeEvents();
    awaitPainting(parts, lock);
    return unpaintedOf(parts);
}

void RepaintWatch::awaitLeft(const QRegion& region)
{
    std::unique_lock lock(mutex_);
    takeEvents();
    awaitLeaving(concerning(region), lock);
}

/// The window manager's frame that holds it, or held it until a moment ago and may still show: not the desktop of a
/// manager that puts the frames into a window of its own.
RepaintWatch::Leaving RepaintWatch::leavingWindowOf(xcb_window_t window, xcb_window_t frame, const QRect& place) const
{
    // A frame that tells nothing of its size is still no more than a title bar larger than its window.
    constexpr int frameRoom = 64;
    xcb_connection_t* link = link_.get();
    const QRect room = place.marginsAdded({frameRoom, frameRoom, frameRoom, frameRoom});
    Leaving leaving{window, place};
    // A holder that is gone already has no place.
    for (xcb_window_t holder = frame; holder != XCB_NONE && holder != rootWindow(); holder = parentOf(holder, link)) {
        const QRect rect = desktopRect(holder, link);
        if (!room.contains(rect))
            break;
        leaving = {holder, rect};
    }
    return leaving;
}

void RepaintWatch::takeEvents()
{
    while (const Owned<xcb_generic_event_t> event{xcb_poll_for_event(link_.get())})
        take(*event);
}

void RepaintWatch::take(const xcb_generic_event_t& event)
{
    const uint8_t type = eventType(event);
    xcb_window_t left = XCB_NONE;
    if (type == XCB_UNMAP_NOTIFY)
        left = reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window;
    else if (type == XCB_DESTROY_NOTIFY)
        left = reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window;
    if (left != XCB_NONE) {
        std::optional<uint32_t> next;
        for (const auto& uncovering : uncoverings_) {
            if (uncovering->leaving != left || uncovering->leftBefore)
                continue;
            // The server fills in what the window uncovers in the very request that takes it away, before any program
            // can paint there, and so reports that damage before it begins our next request.
            if (!next) {
                next = xcb_no_operation(link_.get()).sequence;
                xcb_flush(link_.get());
            }
            hasLeft(*uncovering, *next);
        }
        return;
    }

    if (damage_ == XCB_NONE
        || type != xcb_get_extension_data(link_.get(), &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY)
        return;
    const auto& report = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
    if (report.damage != damage_)
        return;
    const QRect rect = toRect(report.area);
    for (const auto& uncovering : uncoverings_) {
        if (uncovering->leftBefore && event.full_sequence >= *uncovering->leftBefore
            && uncovering->place.intersects(rect))
            uncovering->painted += rect & uncovering->place;
    }
}

void RepaintWatch::hasLeft(Uncovering& uncovering, uint32_t before)
{
    uncovering.leftBefore = before;
    uncovering.repaintBy = QDeadlineTimer(lateRepaint);
}

void RepaintWatch::forgetOld()
{
    const std::lock_guard lock(mutex_);
    takeEvents();
    const auto old = std::ranges::partition(uncoverings_, &Uncovering::isWatched,
                                            [](const auto& uncovering) { return *uncovering; });
    for (const auto& uncovering : old) {
        const auto isLeaving = [&](const auto& other) { return other->leaving == uncovering->leaving; };
        if (std::ranges::none_of(uncoverings_.begin(), old.begin(), isLeaving))
            selectStructureEvents(link_.get(), uncovering->leaving, false);
    }
    uncoverings_.erase(old.begin(), old.end());

    if (!uncoverings_.empty()) {
        const auto soonest =
            std::ranges::min(uncoverings_, {}, [](const auto& uncovering) { return uncovering->repaintBy.deadline(); });
        forgetting_.start(std::chrono::milliseconds(soonest->repaintBy.remainingTime() + 1));
    } else if (damage_ != XCB_NONE) {
        xcb_damage_destroy(link_.get(), std::exchange(damage_, XCB_NONE));
        xcb_flush(link_.get());
        link_.dropEvents();
    }
}

RepaintWatch::Uncoverings RepaintWatch::concerning(const QRegion& region)
{
    Uncoverings concerned;
    std::ranges::copy_if(uncoverings_, std::back_inserter(concerned), [&region](const auto& uncovering) {
        return uncovering->isWatched() && region.intersects(uncovering->place);
    });
    return concerned;
}

/// A window manager takes its frame away only some time after the window has gone. False once the link is no more.
bool RepaintWatch::awaitLeaving(const Uncoverings& uncoverings, std::unique_lock<std::mutex>& lock)
{
    const auto isLeaving = [](const auto& uncovering) { return uncovering->isWatched() && !uncovering->leftBefore; };
    while (std::ranges::any_of(uncoverings, isLeaving)) {
        const auto soonest =
            std::ranges::min(uncoverings, {}, [](const auto& uncovering) { return uncovering->repaintBy.deadline(); });
        if (!awaitEvents(lock, soonest->repaintBy))
            return false;
    }
    return true;
}

/// From the top of the stack down, where each program window shows in each uncovering's place. The server keeps the
/// pixels of a window that is deeper than the screen, and our panels are left out anyway.
QList<RepaintWatch::Part> RepaintWatch::partsShowing(const QRegion& region, const Uncoverings& uncoverings)
{
    QList<Part> parts;
    QRegion above;
    const QList<TopLevel> stack = topLevels(link_.get());
    for (auto window = stack.rbegin(); window != stack.rend(); ++window) {
        const QRegion shape = outline(*window, link_.get());
        const QRegion shows = (shape - above) & region;
        above += shape;
        if (shows.isEmpty() || window->isOwnPanel() || window->depth != screen().root_depth)
            continue;
        for (const auto& uncovering : uncoverings) {
            if (const QRegion part = shows & uncovering->place; !part.isEmpty())
                parts.append({window->id, part, uncovering, quiet_.contains(window->id)});
        }
    }
    return parts;
}

void RepaintWatch::awaitPainting(const QList<Part>& parts, std::unique_lock<std::mutex>& lock)
{
    while (std::ranges::any_of(parts, &Part::isAwaited)) {
        QDeadlineTimer soonest = QDeadlineTimer::Forever;
        for (const Part& part : parts) {
            if (part.isAwaited())
                soonest = std::min(soonest, part.uncovering->repaintBy);
        }
        if (!awaitEvents(lock, soonest))
            return;
    }
}

/// Learns which windows leave their painting to the server.
QRegion RepaintWatch::unpaintedOf(const QList<Part>& parts)
{
    QRegion unpainted;
    for (const Part& part : parts) {
        if (part.isPainted()) {
            quiet_.erase(part.window);
        } else if (!part.isQuiet && !part.uncovering->isWatched()) {
            quiet_.insert(part.window);
            unpainted += part.region;
        }
    }
    return unpainted;
}

/// Lets the events come, and takes them in. False once the link is no more.
bool RepaintWatch::awaitEvents(std::unique_lock<std::mutex>& lock, QDeadlineTimer deadline)
{
    lock.unlock();
    link_.awaitEvents(deadline);
    lock.lock();
    takeEvents();
    return link_.isUsable();
}

} // namespace Platform::X11
