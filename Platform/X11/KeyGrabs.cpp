#include "Platform/X11/KeyGrabs.h"

namespace Platform::X11 {
namespace {

constexpr uint16_t altMask = XCB_MOD_MASK_1;
constexpr uint16_t numLockMask = XCB_MOD_MASK_2;
constexpr uint16_t superMask = XCB_MOD_MASK_4;
constexpr uint16_t chordMask = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | altMask | superMask;

/// Longer than a still takes to come, short enough that a typist who meets a stuck capture is not locked out for long.
constexpr std::chrono::milliseconds longestHold(2000);

// The server matches modifiers exactly, so each state of the lock keys needs a grab of its own.
constexpr uint16_t lockStates[] = {0, XCB_MOD_MASK_LOCK, numLockMask, XCB_MOD_MASK_LOCK | numLockMask};

uint16_t maskOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers.testFlag(Qt::ShiftModifier) ? XCB_MOD_MASK_SHIFT : 0)
           | (modifiers.testFlag(Qt::ControlModifier) ? XCB_MOD_MASK_CONTROL : 0)
           | (modifiers.testFlag(Qt::AltModifier) ? altMask : 0)
           | (modifiers.testFlag(Qt::MetaModifier) ? superMask : 0);
}

} // namespace

KeyGrabs::KeyGrabs()
    : filter_([this](const xcb_generic_event_t& event) { return filter(event); })
{
    holdLimit_.setSingleShot(true);
    holdLimit_.setInterval(longestHold);
    connect(&holdLimit_, &QTimer::timeout, this, &KeyGrabs::releaseKeys);
}

KeyGrabs::~KeyGrabs()
{
    releaseKeys();
    hold({});
}

void KeyGrabs::hold(const std::vector<Shortcut>& shortcuts)
{
    const auto before = std::exchange(held_, {});
    for (const Shortcut& shortcut : shortcuts) {
        const std::vector<Chord> chords = chordsOf(shortcut);
        const bool isGrabbed = grab(chords);
        for (const Chord& chord : chords) {
            if (isGrabbed)
                held_.emplace(chord, shortcut);
            else
                releaseUnlessHeld(chord);
        }
    }
    for (const auto& [chord, shortcut] : before)
        releaseUnlessHeld(chord);
    synchronize();
}

bool KeyGrabs::holds(const Shortcut& shortcut) const
{
    return std::ranges::any_of(held_, [&](const auto& entry) { return entry.second == shortcut; });
}

bool KeyGrabs::isOnKeyboard(const Shortcut& shortcut) const
{
    return !chordsOf(shortcut).empty();
}

bool KeyGrabs::isFree(const Shortcut& shortcut) const
{
    const std::vector<Chord> chords = chordsOf(shortcut);
    const bool isGrabbed = grab(chords);
    for (const Chord& chord : chords)
        releaseUnlessHeld(chord);
    synchronize();
    return isGrabbed;
}

void KeyGrabs::holdKeys()
{
    isHoldWanted_ = isDispatching_;
}

void KeyGrabs::releaseKeys()
{
    holdLimit_.stop();
    // Without effect once a grab of ours has set them going again. The pointer goes first: once the keyboard has
    // let go of the hot key, its grab is over, and the server would leave the pointer stopped.
    xcb_allow_events(connection(), XCB_ALLOW_ASYNC_POINTER, XCB_CURRENT_TIME);
    xcb_allow_events(connection(), XCB_ALLOW_ASYNC_KEYBOARD, XCB_CURRENT_TIME);
    xcb_flush(connection());
}

std::vector<KeyGrabs::Chord> KeyGrabs::chordsOf(const Shortcut& shortcut) const
{
    std::vector<Chord> chords;
    for (const xcb_keycode_t keycode : keymap_.keycodesOf(shortcut.key))
        chords.emplace_back(keycode, maskOf(shortcut.modifiers));
    return chords;
}

bool KeyGrabs::grab(const std::vector<Chord>& chords) const
{
    std::vector<xcb_void_cookie_t> requests;
    for (const auto& [keycode, mask] : chords) {
        for (const uint16_t locks : lockStates) {
            requests.push_back(xcb_grab_key_checked(connection(), false, rootWindow(), mask | locks, keycode,
                                                    XCB_GRAB_MODE_SYNC, XCB_GRAB_MODE_SYNC));
        }
    }
    return std::ranges::count_if(requests, [](xcb_void_cookie_t request) { return !succeeded(request); }) == 0;
}

void KeyGrabs::releaseUnlessHeld(const Chord& chord) const
{
    if (held_.contains(chord))
        return;
    for (const uint16_t locks : lockStates)
        xcb_ungrab_key(connection(), chord.first, rootWindow(), chord.second | locks);
}

bool KeyGrabs::filter(const xcb_generic_event_t& event)
{
    if (eventType(event) == XCB_KEY_PRESS)
        return keyPressed(reinterpret_cast<const xcb_key_press_event_t&>(event));
    if (eventType(event) == XCB_KEY_RELEASE)
        return keyReleased(reinterpret_cast<const xcb_key_release_event_t&>(event));
    if (Keymap::isChange(event))
        reloadKeymapSoon();
    return false;
}

bool KeyGrabs::Stroke::isRepeatedBy(const xcb_key_press_event_t& press) const
{
    // A repeat is a release and a press with one time stamp; so are two strokes that a program sends in one go.
    constexpr xcb_timestamp_t shortestRepeatDelay = 50;
    return press.detail == keycode && releasedAt == press.time && press.time - pressedAt >= shortestRepeatDelay;
}

bool KeyGrabs::keyPressed(const xcb_key_press_event_t& event)
{
    // Only our grabs bring keys of the root window, and each stops the keyboard until it is set going again.
    const bool isGrabbed = event.event == rootWindow();
    // Also kept from the window that the hot key opened, where a held 4 would choose a mode.
    if (stroke_ && stroke_->isRepeatedBy(event)) {
        if (isGrabbed)
            releaseKeys();
        return true;
    }
    stroke_.reset();
    if (!isGrabbed)
        return false;

    const auto found = held_.find({event.detail, event.state & chordMask});
    if (found == held_.end()) {
        // A grab that was let go of as the key went down.
        releaseKeys();
        return false;
    }
    stroke_ = Stroke{event.detail, event.time};
    isDispatching_ = true;
    isHoldWanted_ = false;
    // The receiver may change the grabs.
    emit pressed(Shortcut(found->second));
    isDispatching_ = false;
    if (std::exchange(isHoldWanted_, false))
        holdLimit_.start();
    else
        releaseKeys();
    return true;
}

bool KeyGrabs::keyReleased(const xcb_key_release_event_t& event)
{
    if (!stroke_ || stroke_->keycode != event.detail)
        return false;
    stroke_->releasedAt = event.time;
    return true;
}

void KeyGrabs::reloadKeymapSoon()
{
    // One change arrives as a burst of events.
    if (std::exchange(isKeymapStale_, true))
        return;
    const auto reload = [this] {
        isKeymapStale_ = false;
        keymap_ = Keymap();
        emit layoutChanged();
    };
    QMetaObject::invokeMethod(this, reload, Qt::QueuedConnection);
}

} // namespace Platform::X11
