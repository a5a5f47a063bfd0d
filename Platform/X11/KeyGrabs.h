#pragma once

#include "Platform/Keys/Keeper/Protocol.h"
#include "Platform/Keys/Shortcut.h"
#include "Platform/X11/Events.h"
#include "Platform/X11/Keymap.h"

#include <QObject>
#include <QProcess>

#include <map>

namespace Platform::X11 {

/// Holds shortcuts as passive grabs on the root window, through the key keeper: a process of its own with its own
/// connection (`Keeper::KeyKeeper`), started once the first shortcut is held.
///
/// A hot key's grab stops the keyboard and the pointer, so that the keys and clicks right after it wait in the server,
/// in order, until it is clear who should have them. Only the keeper lets them go, so however long this program is
/// busy or stopped, they wait `Keeper::longestHold` at most.
class KeyGrabs : public QObject {
    Q_OBJECT

public:
    struct Wanted {
        Shortcut shortcut;
        /// Its keys wait for `handOver` or `release`.
        bool holds = false;
    };

    KeyGrabs();
    ~KeyGrabs() override;

    /// Makes these the only grabs; those that stay are not interrupted. One that is taken is left out whole.
    void hold(const std::vector<Wanted>& wanted);
    bool holds(const Shortcut& shortcut) const;
    bool isOnKeyboard(const Shortcut& shortcut) const;
    bool isFree(const Shortcut& shortcut) const;

    /// The keys and clicks after the last hot key still wait.
    bool isHolding() const { return holding_.has_value(); }
    /// They go to the window, which gets the input focus; then `handedOver`.
    void handOver(xcb_window_t window);
    /// They go on to the window with the input focus, where a grab of ours waits for them; then `handedOver`.
    void passOn();
    /// They go on where the user sent them.
    void release();

signals:
    void pressed(const Platform::Shortcut& shortcut);
    /// The keys that waited have gone to the window of `handOver`, or on, and it may grab the keyboard now.
    void handedOver();
    /// The shortcuts may be on other keys now: hold them again.
    void layoutChanged();

private:
    std::vector<Keeper::Chord> chordsOf(const Shortcut& shortcut, bool holds) const;
    bool startKeeper();
    /// Answers for each chord whether the keeper holds it now.
    std::vector<uint8_t> askToGrab(const std::vector<std::pair<Keeper::Chord, Shortcut>>& chords);
    void send(const Keeper::Request& request, const std::vector<Keeper::Chord>& chords = {});
    /// Reads what the keeper has told; with `grabAnswer`, waits for the answer to a grab and gives its results.
    void readReports(std::vector<uint8_t>* grabAnswer = nullptr);
    void take(const std::vector<std::pair<Keeper::Report, std::vector<uint8_t>>>& reports, size_t index);

    bool filter(const xcb_generic_event_t& event);
    void reloadKeymapSoon();

    Keymap keymap_;
    bool isKeymapStale_ = false;
    QProcess keeper_;
    int restarts_ = 0;
    QByteArray unread_;
    bool isAwaitingGrab_ = false;
    /// In the order the keeper was told of them.
    std::vector<std::pair<Keeper::Chord, Shortcut>> held_;
    std::optional<Keeper::KeyStroke> stroke_;
    std::optional<uint32_t> holding_;
    EventFilter filter_;
};

} // namespace Platform::X11
