#include "Platform/Keys/Keeper/KeyKeeper.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace Platform::Keeper {
namespace {

constexpr uint16_t chordMask = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

/// A window that our program mapped a moment ago may not be viewable yet for the server: ask again this often.
constexpr std::chrono::milliseconds handOverRetry(5);

bool succeeded(xcb_connection_t* link, xcb_void_cookie_t cookie)
{
    xcb_generic_error_t* error = xcb_request_check(link, cookie);
    std::free(error);
    return error == nullptr;
}

uint8_t typeOf(const xcb_generic_event_t& event)
{
    constexpr uint8_t sentBit = 0x80;
    return event.response_type & ~sentBit;
}

} // namespace

KeyKeeper::KeyKeeper(xcb_connection_t* link, xcb_window_t root, int input, int output)
    : link_(link)
    , root_(root)
    , input_(input)
    , output_(output)
{
    // A program that is stopped stops reading: a report that finds no room is dropped, and the keeper goes on.
    fcntl(output_, F_SETFL, fcntl(output_, F_GETFL) | O_NONBLOCK);
}

KeyKeeper::~KeyKeeper()
{
    letGo();
    for (const Chord& chord : std::exchange(held_, {}))
        ungrab(chord);
    xcb_flush(link_);
}

int KeyKeeper::run()
{
    while (!isStopped_) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(link_)) {
            if (typeOf(*event) == XCB_KEY_PRESS)
                keyPressed(*reinterpret_cast<xcb_key_press_event_t*>(event));
            else if (typeOf(*event) == XCB_KEY_RELEASE)
                keyReleased(*reinterpret_cast<xcb_key_release_event_t*>(event));
            std::free(event);
        }
        if (xcb_connection_has_error(link_))
            return EXIT_FAILURE;
        xcb_flush(link_);

        pollfd watched[] = {{xcb_get_file_descriptor(link_), POLLIN, 0}, {input_, POLLIN, 0}};
        if (poll(watched, std::size(watched), msUntilDue()) < 0 && errno != EINTR)
            return EXIT_FAILURE;
        if (watched[1].revents != 0 && !readRequests())
            return EXIT_SUCCESS;
        if (stroke_ && stroke_->handOverTo != XCB_NONE)
            tryToHandOver();
        expireIfDue();
    }
    return EXIT_SUCCESS;
}

bool KeyKeeper::readRequests()
{
    constexpr size_t chunk = 4096;
    char buffer[chunk];
    const ssize_t count = read(input_, buffer, chunk);
    if (count <= 0)
        return count < 0 && (errno == EINTR || errno == EAGAIN);
    pending_.insert(pending_.end(), buffer, buffer + count);

    size_t used = 0;
    while (pending_.size() - used >= sizeof(Request)) {
        Request request;
        std::memcpy(&request, pending_.data() + used, sizeof request);
        const size_t chordBytes = size_t(request.count) * sizeof(Chord);
        if (pending_.size() - used - sizeof request < chordBytes)
            break;
        std::vector<Chord> chords(request.count);
        if (chordBytes > 0)
            std::memcpy(chords.data(), pending_.data() + used + sizeof request, chordBytes);
        used += sizeof request + chordBytes;
        carryOut(request, chords);
    }
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
    return true;
}

void KeyKeeper::carryOut(const Request& request, const std::vector<Chord>& chords)
{
    const bool isCurrent = stroke_ && stroke_->serial == request.stroke && stroke_->holdsUntil;
    switch (request.kind) {
    case Request::Kind::grab:
        grab(chords);
        break;
    case Request::Kind::release:
        if (isCurrent)
            letGo();
        break;
    case Request::Kind::handOver:
        if (!isCurrent) {
            send({.kind = Report::Kind::handedOver, .stroke = request.stroke, .count = 0});
            break;
        }
        stroke_->handOverTo = request.window;
        tryToHandOver();
        break;
    case Request::Kind::passOn:
        if (isCurrent)
            letGo();
        send({.kind = Report::Kind::handedOver, .stroke = request.stroke, .count = isCurrent ? 1u : 0u});
        break;
    }
}

void KeyKeeper::grab(const std::vector<Chord>& chords)
{
    // Those that stay are not let go of, so that a stroke of theirs is not cut short.
    for (const Chord& chord : held_) {
        if (std::ranges::none_of(chords, [&](const Chord& wanted) {
                return wanted.keycode == chord.keycode && wanted.mask == chord.mask;
            }))
            ungrab(chord);
    }
    std::vector<Chord> nowHeld;
    std::vector<uint8_t> results;
    for (const Chord& chord : chords) {
        std::vector<xcb_void_cookie_t> requests;
        for (const uint16_t locks : lockStates) {
            requests.push_back(xcb_grab_key_checked(link_, false, root_, chord.mask | locks, chord.keycode,
                                                    XCB_GRAB_MODE_SYNC, XCB_GRAB_MODE_SYNC));
        }
        const bool isGrabbed =
            std::ranges::count_if(requests, [&](xcb_void_cookie_t request) { return !succeeded(link_, request); }) == 0;
        results.push_back(isGrabbed ? 1 : 0);
        if (isGrabbed)
            nowHeld.push_back(chord);
        else if (std::ranges::none_of(nowHeld, [&](const Chord& other) {
                     return other.keycode == chord.keycode && other.mask == chord.mask;
                 }))
            ungrab(chord);
    }
    held_ = std::move(nowHeld);
    send({.kind = Report::Kind::grabbed, .count = static_cast<uint32_t>(results.size())}, results);
}

void KeyKeeper::ungrab(const Chord& chord) const
{
    for (const uint16_t locks : lockStates)
        xcb_ungrab_key(link_, chord.keycode, root_, chord.mask | locks);
}

void KeyKeeper::keyPressed(const xcb_key_press_event_t& event)
{
    // Only our grabs bring keys here, and each has stopped the keyboard and the pointer.
    if (stroke_ && stroke_->key.isRepeatedBy(event)) {
        // Kept from the window that the hot key opened, where a held 4 would choose a mode.
        stroke_->key.releasedAt.reset();
        if (!stroke_->holdsUntil)
            letGo();
        return;
    }
    const auto found = std::ranges::find_if(held_, [&](const Chord& chord) {
        return chord.keycode == event.detail && chord.mask == (event.state & chordMask);
    });
    if (found == held_.end()) {
        letGo();
        return;
    }
    // The keys of the stroke before, if still stopped, now belong to this one.
    stroke_ = Stroke{.serial = ++lastSerial_, .key = {.keycode = event.detail, .pressedAt = event.time}};
    xcb_window_t focus = XCB_NONE;
    if (xcb_get_input_focus_reply_t* answer = xcb_get_input_focus_reply(link_, xcb_get_input_focus(link_), nullptr)) {
        focus = answer->focus;
        std::free(answer);
    }
    send({.kind = Report::Kind::pressed,
          .stroke = stroke_->serial,
          .chord = *found,
          .focus = focus,
          .time = event.time,
          .pressedAt = monotonicNow()});
    if (found->holds)
        stroke_->holdsUntil = Clock::now() + longestHold;
    else
        letGo();
}

void KeyKeeper::keyReleased(const xcb_key_release_event_t& event)
{
    if (stroke_ && stroke_->key.keycode == event.detail)
        stroke_->key.releasedAt = event.time;
}

bool KeyKeeper::tryToHandOver()
{
    const xcb_window_t window = stroke_->handOverTo;
    if (!succeeded(link_, xcb_set_input_focus_checked(link_, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME)))
        return false;
    letGo();
    send({.kind = Report::Kind::handedOver, .stroke = stroke_->serial, .count = 1});
    return true;
}

void KeyKeeper::expireIfDue()
{
    if (!stroke_ || !stroke_->holdsUntil || Clock::now() < *stroke_->holdsUntil)
        return;
    letGo();
    send({.kind = Report::Kind::expired, .stroke = stroke_->serial});
}

void KeyKeeper::letGo()
{
    if (stroke_) {
        stroke_->holdsUntil.reset();
        stroke_->handOverTo = XCB_NONE;
    }
    // Ending the grab, rather than only setting the keyboard going, sends the keys typed while the hot key is still
    // down to the window with the focus too. The pointer goes first, to be certain that it does not stay stopped.
    xcb_allow_events(link_, XCB_ALLOW_ASYNC_POINTER, XCB_CURRENT_TIME);
    xcb_ungrab_keyboard(link_, XCB_CURRENT_TIME);
    xcb_flush(link_);
}

void KeyKeeper::send(const Report& report, const std::vector<uint8_t>& results)
{
    std::vector<char> bytes(sizeof report + results.size());
    std::memcpy(bytes.data(), &report, sizeof report);
    std::ranges::copy(results, bytes.begin() + sizeof report);
    // Reports are far smaller than a pipe's buffer, so one either fits whole or finds the program not reading.
    if (write(output_, bytes.data(), bytes.size()) < 0 && errno == EPIPE)
        isStopped_ = true;
}

int KeyKeeper::msUntilDue() const
{
    if (!stroke_ || !stroke_->holdsUntil)
        return -1;
    if (stroke_->handOverTo != XCB_NONE)
        return static_cast<int>(handOverRetry.count());
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*stroke_->holdsUntil - Clock::now());
    return static_cast<int>(std::max<int64_t>(0, left.count()));
}

} // namespace Platform::Keeper
