/*
 * Opens a second connection to the X server and lets one thread block on it while others can wake
 * that thread. Waits poll the connection's socket together with an eventfd, so an interruption
 * ends them as surely as an event does. Damage reports are picked out of the event queue by one
 * shared filter, and what does not match is freed on the way.
 */
#include "Platform/X11/Capture/Link.h"

#include "Platform/X11/Events.h"
#include "Platform/X11/Windows.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/composite.h>
#include <xcb/shm.h>

#include <array>

namespace Platform::X11 {
namespace {

bool has(xcb_connection_t* link, xcb_extension_t& extension)
{
    const xcb_query_extension_reply_t* data = xcb_get_extension_data(link, &extension);
    return data && data->present;
}

// An extension serves only clients that have told it their version.
bool startCompositing(xcb_connection_t* link)
{
    return has(link, xcb_composite_id) && has(link, xcb_damage_id)
           && reply(xcb_composite_query_version_reply, xcb_composite_query_version(link, 0, 4), link)
           && reply(xcb_damage_query_version_reply, xcb_damage_query_version(link, 1, 1), link);
}

bool canPassMemory(xcb_connection_t* link)
{
    sockaddr address{};
    socklen_t length = sizeof address;
    if (!has(link, xcb_shm_id) || getsockname(xcb_get_file_descriptor(link), &address, &length) != 0)
        return false;
    const auto version = reply(xcb_shm_query_version_reply, xcb_shm_query_version(link), link);
    return address.sa_family == AF_UNIX && version && (version->major_version > 1 || version->minor_version >= 2);
}

} // namespace

// A failed `xcb_connect()` still returns an object, for which xcb has no extension data, so both
// abilities come out false. They are asked for last because they need `connection_`.
Link::Link()
    : connection_(xcb_connect(nullptr, nullptr))
    , interruption_(eventfd(0, EFD_CLOEXEC))
    , nudges_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , canComposite_(startCompositing(connection_))
    , canShareMemory_(canPassMemory(connection_))
{}

Link::~Link()
{
    xcb_disconnect(connection_);
    close(interruption_);
    close(nudges_);
}

bool Link::isUsable() const
{
    return !isInterrupted_ && xcb_connection_has_error(connection_) == 0;
}

// A deadline that has already passed yields nothing, even if a report is queued.
std::optional<Link::Damage> Link::nextDamage(xcb_damage_damage_t damage, QDeadlineTimer deadline)
{
    xcb_flush(connection_);
    while (isUsable() && !deadline.hasExpired()) {
        const Owned<xcb_generic_event_t> event(xcb_poll_for_event(connection_));
        if (!event) {
            wait(true, deadline);
            continue;
        }
        if (auto report = damageIn(*event, damage))
            return report;
    }
    return std::nullopt;
}

QList<Link::Damage> Link::arrivedDamage(xcb_damage_damage_t damage)
{
    xcb_flush(connection_);
    QList<Damage> reports;
    while (const Owned<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        if (auto report = damageIn(*event, damage))
            reports.append(*report);
    }
    return reports;
}

std::optional<Link::Damage> Link::damageIn(const xcb_generic_event_t& event, xcb_damage_damage_t damage) const
{
    if (eventType(event) != xcb_get_extension_data(connection_, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY)
        return std::nullopt;
    const auto& report = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
    if (report.damage != damage)
        return std::nullopt;
    // The wire carries 16 bits of the sequence number; xcb widens it to 32.
    return Damage{toRect(report.area), event.full_sequence};
}

void Link::dropEvents()
{
    while (Owned<xcb_generic_event_t>(xcb_poll_for_event(connection_))) {
    }
}

void Link::sleepUntil(QDeadlineTimer deadline)
{
    // `poll()` may return early, as on a signal, hence the loop.
    while (isUsable() && !deadline.hasExpired())
        wait(false, deadline);
}

void Link::awaitEvents(QDeadlineTimer deadline)
{
    xcb_flush(connection_);
    std::array<pollfd, 3> sources{
        {{interruption_, POLLIN}, {nudges_, POLLIN}, {xcb_get_file_descriptor(connection_), POLLIN}}};
    if (isUsable() && !deadline.hasExpired())
        poll(sources.data(), sources.size(), static_cast<int>(deadline.remainingTime()));
    eventfd_t count = 0;
    // Reading resets the count, so several nudges end one wait. Being non-blocking, it returns at
    // once when there was none.
    eventfd_read(nudges_, &count);
}

void Link::nudge()
{
    eventfd_write(nudges_, 1);
}

void Link::interrupt()
{
    // The flag is set first, so that a thread woken by the write finds it. Nothing reads
    // `interruption_`, which thus stays readable and ends later polls too.
    isInterrupted_ = true;
    eventfd_write(interruption_, 1);
}

void Link::wait(bool forEvents, QDeadlineTimer deadline)
{
    std::array<pollfd, 2> sources{{{interruption_, POLLIN}, {xcb_get_file_descriptor(connection_), POLLIN}}};
    // A count of 1 leaves out the connection, so the interruption must stay first. A deadline that
    // never expires gives -1, which `poll()` takes as no limit.
    poll(sources.data(), forEvents ? 2 : 1, static_cast<int>(deadline.remainingTime()));
}

} // namespace Platform::X11
