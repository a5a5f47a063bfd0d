#include "Platform/X11/Capture/RepaintWatch.h"

#include "Platform/X11/Windows.h"

#include <QScopeGuard>

using namespace std::chrono_literals;

namespace Platform::X11 {

namespace {

qint64 areaOf(const QRegion& region)
{
    qint64 area = 0;
    for (const QRect& rect : region)
        area += qint64(rect.width()) * rect.height();
    return area;
}

} // namespace

RepaintWatch::RepaintWatch() = default;

RepaintWatch::~RepaintWatch() = default;

void RepaintWatch::windowGone(xcb_window_t window, const QRect& place)
{
    const std::lock_guard lock(mutex_);
    if (damage_ == XCB_NONE) {
        damage_ = xcb_generate_id(link_.get());
        xcb_damage_create(link_.get(), damage_, rootWindow(), XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    }
    // Until it has gone, which a window manager may take a while to see to under load.
    constexpr std::chrono::milliseconds longestLeave(1500);
    uncoverings_.push_back({.window = window, .place = place, .repaintBy = QDeadlineTimer(longestLeave)});
    markGone();
}

bool RepaintWatch::update()
{
    const std::lock_guard lock(mutex_);
    markGone();
    takeDamage();
    // A wait holds on to them.
    if (!isAwaiting_)
        uncoverings_.remove_if([](const Uncovering& uncovering) { return uncovering.repaintBy.hasExpired(); });
    if (uncoverings_.empty() && damage_ != XCB_NONE) {
        xcb_damage_destroy(link_.get(), std::exchange(damage_, XCB_NONE));
        xcb_flush(link_.get());
        link_.dropEvents();
    }
    return !uncoverings_.empty();
}

QRegion RepaintWatch::awaitRepaint(const QRegion& region)
{
    constexpr auto pause = 1ms;
    std::unique_lock lock(mutex_);
    isAwaiting_ = true;
    const auto done = qScopeGuard([this] { isAwaiting_ = false; });
    const auto concerns = [&region](const Uncovering& uncovering) {
        return !uncovering.repaintBy.hasExpired() && region.intersects(uncovering.place);
    };
    const auto wait = [&] {
        lock.unlock();
        link_.sleepUntil(QDeadlineTimer(pause, Qt::PreciseTimer));
        lock.lock();
        markGone();
        takeDamage();
        return link_.isUsable();
    };

    // A window manager takes its frame away only some time after the window has gone.
    while (std::ranges::any_of(
        uncoverings_, [&](const Uncovering& uncovering) { return concerns(uncovering) && !uncovering.goneBefore; })) {
        if (!wait())
            return {};
    }

    struct Part {
        xcb_window_t window;
        QRegion region;
        const Uncovering* uncovering;
        bool isQuiet;
    };
    std::vector<Part> parts;
    QRegion above;
    const QList<TopLevel> stack = topLevels(link_.get());
    std::erase_if(quiet_, [&](xcb_window_t id) { return std::ranges::find(stack, id, &TopLevel::id) == stack.end(); });
    for (auto window = stack.rbegin(); window != stack.rend(); ++window) {
        const QRegion shape = outline(*window, link_.get());
        const QRegion shows = (shape - above) & region;
        above += shape;
        // The server keeps the pixels of a window that is deeper than the screen.
        if (shows.isEmpty() || window->isOwnPanel() || window->depth != screen().root_depth)
            continue;
        for (const Uncovering& uncovering : uncoverings_) {
            if (const QRegion part = shows & uncovering.place; concerns(uncovering) && !part.isEmpty())
                parts.push_back({window->id, part, &uncovering, quiet_.contains(window->id)});
        }
    }

    // Most of it, so that a cursor that blinks or a clock that ticks there does not count as the whole.
    const auto isPainted = [](const Part& part) {
        return 4 * areaOf(part.uncovering->painted & part.region) >= 3 * areaOf(part.region);
    };
    const auto isAwaited = [&](const Part& part) {
        return !part.isQuiet && !isPainted(part) && !part.uncovering->repaintBy.hasExpired();
    };
    while (std::ranges::any_of(parts, isAwaited) && wait()) {
    }

    QRegion unpainted;
    for (const Part& part : parts) {
        if (isPainted(part)) {
            quiet_.erase(part.window);
        } else if (!part.isQuiet && part.uncovering->repaintBy.hasExpired()) {
            quiet_.insert(part.window);
            unpainted += part.region;
        }
    }
    return unpainted;
}

void RepaintWatch::markGone()
{
    for (Uncovering& uncovering : uncoverings_) {
        if (uncovering.goneBefore)
            continue;
        const auto cookie = xcb_get_window_attributes(link_.get(), uncovering.window);
        const auto attributes = reply(xcb_get_window_attributes_reply, cookie, link_.get());
        if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) {
            uncovering.goneBefore = cookie.sequence;
            uncovering.repaintBy = QDeadlineTimer(lateRepaint);
        }
    }
}

void RepaintWatch::takeDamage()
{
    if (damage_ == XCB_NONE)
        return;
    for (const Link::Damage& report : link_.arrivedDamage(damage_)) {
        for (Uncovering& uncovering : uncoverings_) {
            if (uncovering.goneBefore && report.afterRequest >= *uncovering.goneBefore
                && uncovering.place.intersects(report.rect))
                uncovering.painted += report.rect & uncovering.place;
        }
    }
}

} // namespace Platform::X11
