#pragma once

// What the program and its key keeper say to each other through the keeper's standard input and output: fixed-size
// records in the machine's own byte order, since both ends are built together; and what both know of a hot key's
// repeats. The keeper has no Qt.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <optional>

namespace Platform::Keeper {

/// A hot key that holds the keys keeps them stopped for this long at most, whatever the program does meanwhile.
constexpr std::chrono::milliseconds longestHold(2000);

// The server matches modifiers exactly, so each state of Caps Lock and Num Lock needs a grab of its own.
constexpr uint16_t numLockMask = XCB_MOD_MASK_2;
constexpr uint16_t lockStates[] = {0, XCB_MOD_MASK_LOCK, numLockMask, XCB_MOD_MASK_LOCK | numLockMask};

/// A key code and a modifier mask without the locks, as the server matches them.
struct Chord {
    uint16_t mask = 0;
    uint8_t keycode = 0;
    /// Its press keeps the keys and clicks that follow stopped until the program takes or releases them.
    uint8_t holds = 0;

    friend bool operator==(const Chord&, const Chord&) = default;
};

/// The program asks.
struct Request {
    enum class Kind : uint8_t {
        /// Makes the `count` chords that follow the only grabs, and answers with `Report::Kind::grabbed`.
        grab,
        /// The stroke's keys and clicks go on where the user sent them.
        release,
        /// The stroke's keys and clicks go to `window`, which then has the input focus; answered with
        /// `Report::Kind::handedOver`.
        handOver,
        /// The stroke's keys and clicks go on to the window with the input focus, where a grab of the program's waits
        /// for them; answered with `Report::Kind::handedOver`.
        passOn,
    };

    Kind kind = Kind::grab;
    uint32_t stroke = 0;
    uint32_t window = 0;
    uint32_t count = 0;
};

/// The keeper tells.
struct Report {
    enum class Kind : uint8_t {
        /// `count` bytes follow, one for each chord asked for: 1 where it is held, 0 where another program has it.
        grabbed,
        /// The chord was pressed; `focus` had the input focus, and `pressedAt` is on the monotonic clock.
        pressed,
        /// The stroke held the keys for the longest time, and they have gone on where the user sent them.
        expired,
        /// `count` is 1 where the stroke's keys went to the window, 0 where they had gone on already.
        handedOver,
    };

    Kind kind = Kind::grabbed;
    uint32_t stroke = 0;
    Chord chord;
    uint32_t focus = 0;
    uint32_t count = 0;
    /// The server's time of the press, to know its repeats by.
    uint32_t time = 0;
    int64_t pressedAt = 0;
};

/// The last hot key, which may still be down.
struct KeyStroke {
    xcb_keycode_t keycode = 0;
    xcb_timestamp_t pressedAt = 0;
    std::optional<xcb_timestamp_t> releasedAt;

    bool isRepeatedBy(const xcb_key_press_event_t& press) const
    {
        // A repeat is a release and a press with one time stamp; so are two strokes that a program sends in one go.
        constexpr xcb_timestamp_t shortestRepeatDelay = 50;
        return press.detail == keycode && releasedAt == press.time && press.time - pressedAt >= shortestRepeatDelay;
    }
};

/// The time of `Report::pressedAt`: the monotonic clock, which both processes share.
inline int64_t monotonicNow()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

/// The keeper's program, found beside the program that starts it or where it is installed.
constexpr const char* programName = "glimra-keys";

} // namespace Platform::Keeper
