#pragma once

#include "Platform/Keys/Keeper/Protocol.h"

#include <xcb/xcb.h>

#include <optional>
#include <vector>

namespace Platform::Keeper {

/// Holds the hot keys in a process of its own, so that their grabs stop the keyboard and the pointer only as long as
/// this small loop says: a busy, hung or stopped program can keep the desktop's input for `longestHold` at most.
///
/// A hot key's grab stops the keyboard and the pointer in the server. A chord that holds leaves them stopped until
/// the program hands them to a window of its own or releases them, or `longestHold` passes; every other chord lets
/// them go at once. Letting go ends the grab, so that the keys typed meanwhile reach the window with the input focus.
class KeyKeeper {
public:
    /// Reads requests from `input` and writes reports to `output` until `input` ends.
    KeyKeeper(xcb_connection_t* link, xcb_window_t root, int input, int output);
    ~KeyKeeper();

    /// Until the program goes or the display does. Returns the exit code.
    int run();

private:
    using Clock = std::chrono::steady_clock;

    /// The last hot key, and what becomes of the keys after it.
    struct Stroke {
        uint32_t serial = 0;
        KeyStroke key;
        /// The keys are stopped for it until then.
        std::optional<Clock::time_point> holdsUntil;
        /// A window to hand them to, once it can have the focus.
        xcb_window_t handOverTo = XCB_NONE;
    };

    bool readRequests();
    void carryOut(const Request& request, const std::vector<Chord>& chords);
    void grab(const std::vector<Chord>& chords);
    void ungrab(const Chord& chord) const;
    void keyPressed(const xcb_key_press_event_t& event);
    void keyReleased(const xcb_key_release_event_t& event);
    bool tryToHandOver();
    void expireIfDue();
    void letGo();
    void send(const Report& report, const std::vector<uint8_t>& results = {});
    int msUntilDue() const;

    xcb_connection_t* link_;
    xcb_window_t root_;
    int input_;
    int output_;
    std::vector<char> pending_;
    std::vector<Chord> held_;
    std::optional<Stroke> stroke_;
    uint32_t lastSerial_ = 0;
    bool isStopped_ = false;
};

} // namespace Platform::Keeper
