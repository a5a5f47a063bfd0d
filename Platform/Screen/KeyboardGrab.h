#pragma once

#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace Platform {

namespace X11 {
class ForeignFocus;
}

/// While it lives, every key goes to a visible window. Where another program's window has the input focus, it keeps
/// it, and is shot as the user saw it: focused. Another program's open menu holds the keyboard itself: then this keeps
/// asking until the menu lets go. Have one at a time.
class KeyboardGrab final : public QObject {
    Q_OBJECT

public:
    explicit KeyboardGrab(QWindow* window);
    ~KeyboardGrab() override;

    bool isHeld() const { return !retry_.isActive(); }
    /// Takes the keys back where something of ours (a menu) had them meanwhile.
    void renew();

signals:
    /// The wait is over. Not emitted when there was none.
    void obtained();

private:
    void tryAgain();
    bool tryToGrab();
    void activate();
    void followTheFocus();

    QPointer<QWindow> window_;
    QTimer retry_;
    /// Null where the focus has to come to the window itself.
    std::unique_ptr<X11::ForeignFocus> foreign_;
};

} // namespace Platform
