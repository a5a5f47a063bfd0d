#pragma once

#include "Platform/Keys/Shortcut.h"

#include <QObject>
#include <QPointer>

#include <qwindowdefs.h>

#include <map>
#include <memory>

namespace Platform {

namespace X11 {
class KeyGrabs;
}

/// Named shortcuts that work whichever program has the keyboard. It stores nothing.
class HotKeys : public QObject {
    Q_OBJECT

public:
    enum class Status {
        unbound,
        active,
        /// Another program holds the keys. They are tried again at the end of each pause and with each new layout.
        taken,
        /// There is no X11 display, or the keyboard has no such key.
        unavailable,
    };

    /// While one lives, the hot keys arrive as ordinary keys, so that a recorder can read them.
    class Pause {
    public:
        Pause();
        ~Pause();
        Q_DISABLE_COPY_MOVE(Pause)

    private:
        QPointer<HotKeys> hotKeys_;
    };

    /// What becomes of the keys and clicks right after the hot key.
    enum class KeysAfter {
        goOn,
        /// They wait, in order, for the window that the command opens (`handKeysTo`) rather than going to the program
        /// that had them, until `releaseKeys()` or two seconds at most.
        waitForWindow,
    };

    HotKeys();
    ~HotKeys() override;
    static HotKeys& shared();

    /// Replaces the name's shortcut at once; none clears it.
    Status bind(const QString& name, const std::optional<Shortcut>& shortcut, KeysAfter after = KeysAfter::goOn);
    Status status(const QString& name) const;

    /// False when another program holds the keys. Our own hot keys count as free.
    bool isFree(const Shortcut& shortcut) const;

    /// The keys after a hot key of `KeysAfter::waitForWindow` are still waiting.
    bool isHoldingKeys() const;
    /// They go to the window, which gets the input focus, and then `keysHandedOver`.
    void handKeysTo(WId window);
    /// They go on to the window with the input focus, where a keyboard grab of ours waits for them; then
    /// `keysHandedOver`.
    void passKeysOn();
    /// They go on where the user sent them.
    void releaseKeys();

signals:
    /// Once for each press, however long the keys are held.
    void pressed(const QString& name);
    /// The name's status has become `taken`, in `bind` or later.
    void foundTaken(const QString& name, const Platform::Shortcut& shortcut);
    /// The keys that waited have gone where they belong, and a window may grab the keyboard now.
    void keysHandedOver();

private:
    struct Binding {
        Shortcut shortcut;
        KeysAfter after = KeysAfter::goOn;
        Status status = Status::unbound;
    };

    Status statusOf(const Shortcut& shortcut) const;
    void updateGrabs();
    void dispatch(const Shortcut& shortcut);

    std::map<QString, Binding> bindings_;
    int pauses_ = 0;
    std::unique_ptr<X11::KeyGrabs> grabs_; ///< Null without X11.
};

} // namespace Platform
